#pragma once
// A whole program for the outings: virtual time, one sound log shared by
// every device in the order the commands were given, and a program folder
// with synthetic pictures (the outing pictures are tagged 61 and 62 in
// their blue channel, the photo session's 63 to 65).

#include "core/draw.h"
#include "forms/program.h"
#include "forms/form2.h"
#include "platform/question_box.h"
#include "platform/virtual_time.h"
#include "support/draw_pin.h"
#include "support/pictures.h"
#include "support/sound_log.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mirel::test {

class OutingGame {
public:
    static constexpr int kDogWalkTag = 61;
    static constexpr int kLunchTag = 62;

    // `lunchSize`: the lunch picture's size (smaller than the window to see
    // it stretched); `density`: the screen's (2 keeps fine copies).
    explicit OutingGame(QSize lunchSize = {637, 479}, int density = 1) : previousDir_(QDir::currentPath())
    {
        const QDir d(dir_.path());
        writeTestPictures(d);
        writePicture(d, "i01.vzp", codedPicture({637, 479}, kDogWalkTag));
        writePicture(d, "i02.vzp", codedPicture(lunchSize, kLunchTag));
        for (int n : {3, 4, 5})   // the photo session's: tagged 63, 64, 65
            writePicture(d, QStringLiteral("i0%1.vzp").arg(n), codedPicture({637, 479}, 60 + n));
        program = std::make_unique<Program>(Ports{time, time, sound, questions, dir_.path(), {}, {}, density});
        program->start();
        program->form3().formClick();
        sound.take();
    }
    ~OutingGame()
    {
        program.reset();
        QDir::setCurrent(previousDir_);
    }

    Form1& form1() { return program->form1(); }
    Form2* form2() { return static_cast<Form2*>(program->form2()); }
    GameState& state() { return program->state; }

    // Chooses an entry of the main window's list, offered or not.
    void choose(QStringView entry)
    {
        form1().List1.select(entry.toString());
        form1().List1_Click();
    }
    // Chooses "戻る" in the event window and lets the wipe run out.
    void goBack()
    {
        form2()->List1.select(QStringLiteral("戻る"));
        form2()->List1_Click();
        time.advance(100);
    }

    // Writes one more coded picture into the program folder.
    void addPicture(QStringView name, QSize size, int tag)
    {
        writePicture(QDir(dir_.path()), name.toString(), codedPicture(size, tag));
    }

    VirtualTime time;
    SharedLogSound sound;
    ScriptedQuestion questions;
    std::unique_ptr<Program> program;

private:
    QString previousDir_;
    QTemporaryDir dir_;
};

}   // namespace mirel::test
