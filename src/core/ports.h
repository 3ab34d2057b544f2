#pragma once
// What the windows need from the outside world, passed in at construction:
// real implementations in the programs, test doubles in tests and the
// scenario driver.

#include "platform/clock.h"
#include "platform/question_box.h"
#include "platform/sound_device.h"
#include "platform/timer.h"

#include <QString>
#include <functional>

namespace mirel {

struct Ports {
    TimerService& timers;
    const Clock& clock;
    SoundSystem& sound;
    QuestionBox& questions;
    QString programDir;           // pictures, sounds and *.csv live here
    std::function<void()> quit;   // ends the program at once
    QString userDir = {};         // the user's own *.csv, beside the program's (may be empty)
    int pictureDensity = 1;       // 2 on a dense screen: the picture boxes keep fine copies
};

}   // namespace mirel
