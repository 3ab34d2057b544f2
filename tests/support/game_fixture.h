#pragma once
// A whole program on test doubles: virtual time and clock, recording sound
// devices, scripted answers. The program directory is the build's own, or a
// temporary one that a test fills.

#include "forms/program.h"
#include "platform/question_box.h"
#include "platform/recording_sound.h"
#include "platform/virtual_time.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace mirel::test {

class GameFixture {
public:
    explicit GameFixture(QString programDir = QStringLiteral(MIREL_PROGRAM_DIR), QString userDir = {})
        : previousDir_(QDir::currentPath()), programDir_(std::move(programDir))
    {
        program_ = std::make_unique<Program>(
            Ports{time, time, sound, questions, programDir_, [this] { ++quitCalls; }, std::move(userDir)});
    }
    ~GameFixture() { QDir::setCurrent(previousDir_); }

    // Start-up through the opening window, as a user does it.
    void startAndOpenMain()
    {
        program_->start();
        program_->form3().formClick();
        for (auto& [name, device] : sound.devices())
            device->takeLog();
    }

    Program& program() { return *program_; }
    Form1& form() { return program_->form1(); }
    GameState& state() { return program_->state; }
    RecordingDevice& device(const char* name) { return *sound.device(QString::fromLatin1(name)); }

    VirtualTime time;
    RecordingSoundSystem sound;
    ScriptedQuestion questions;
    int quitCalls = 0;

private:
    QString previousDir_;
    QString programDir_;
    std::unique_ptr<Program> program_;
};

}   // namespace mirel::test
