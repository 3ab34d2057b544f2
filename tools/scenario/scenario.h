#pragma once
// The scenario driver: runs the real windows headless, with virtual time, a
// settable clock, recording sound devices and scripted answers, one command
// line at a time. Its vocabulary and its dump format stay stable.

#include "forms/comforts.h"
#include "forms/desktop_figure.h"
#include "forms/motion.h"
#include "forms/program.h"
#include "platform/question_box.h"
#include "platform/recording_sound.h"
#include "platform/virtual_time.h"
#include "platform/voice_watch.h"

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <stdexcept>

namespace mirel {

class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Scenario {
public:
    explicit Scenario(QString programDir);
    ~Scenario();   // the pack it set is taken away again

    // Runs one command line. Output goes to `out`, notes to `notes`.
    // Throws ScenarioError for an unknown command or a bad argument.
    void run(const QString& line, QTextStream& out, QTextStream& notes);
    // Runs a whole script; returns 0, or 2 after printing the failing line.
    int runScript(QTextStream& in, QTextStream& out, QTextStream& notes);

    QJsonObject dump();
    Program* program() { return program_.get(); }
    VirtualTime& time() { return time_; }
    RecordingSoundSystem& sound() { return sound_; }
    // Her motion over the view, once the program has started.
    HerMotion* motion() { return motion_.get(); }
    // The settings window, once a script has opened it; its settings live
    // in a folder of its own that goes with the driver.
    SettingsForm* settings() { return settings_ ? &settings_->comforts.form : nullptr; }
    // Her figure on the desktop, once the program has started.
    DesktopFigure* figure() { return figure_.get(); }

private:
    Program& requireProgram();
    FormModel& requireVisible(FormModel& form, QTextStream& notes, bool& ok);
    SettingsForm& openSettings();
    void runSettingsCommand(const QString& command, const QStringList& args, QTextStream& notes);
    void runDesktopCommand(const QStringList& args, QTextStream& notes);
    void followDesktop();

    struct SettingsHome {
        explicit SettingsHome(SoundSystem& sound);
        QTemporaryDir home;
        Comforts comforts;
    };

    QString programDir_;
    QString packDir_;   // the user's pack folder; empty: none
    VirtualTime time_;
    RecordingSoundSystem sound_;
    VoiceWatch voiceWatch_{sound_, QStringLiteral("Form1.MMControl2")};
    ScriptedQuestion questions_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<SettingsHome> settings_;
    std::unique_ptr<HerMotion> motion_;   // goes before the program
    std::unique_ptr<DesktopFigure> figure_;
};

}   // namespace mirel
