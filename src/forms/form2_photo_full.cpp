// The photo session's path through the event window: her greeting in the
// park, a shot chosen from the list, and the shutter a moment later.

#include "content/photo_session.h"
#include "core/draw.h"
#include "core/speak.h"
#include "forms/form2.h"

#include <utility>

namespace mirel {

bool Form2::inPhotoSession() const
{
    return state_.eventno == content::kPhotoSessionEvent || state_.eventno == content::kPhotoShootEvent;
}

void Form2::photoevent()
{
    const content::Say& greeting = content::kPhotoGreetings[drawIndex(ports_.clock, 3)];
    eventline = greeting.line.toString();
    loadWindowPicture(content::kPhotoParkPicture.toString());
    state_.voiceno = static_cast<int16>(greeting.voice);
    voice();
    eventserihu();
    List1.clear();
    eventmenu();
}

const content::PhotoShot* Form2::chosenShot() const
{
    if (!inPhotoSession())
        return nullptr;
    for (const content::PhotoShot& s : content::kPhotoShots)
        if (List1.text == s.label)
            return &s;
    return nullptr;
}

// She poses; the list is empty until the shutter.
void Form2::photoaction()
{
    const content::PhotoShot* shot = chosenShot();
    if (!shot)
        return;
    if (state_.musicno != content::kPhotoSessionMusic) {
        state_.musicno = content::kPhotoSessionMusic;
        music();   // the session's own tune, from the first shot on
    }
    state_.eventno = content::kPhotoShootEvent;
    loadWindowPicture(shot->picture.toString());
    eventline = shot->poseLine.toString();
    state_.voiceno = content::kPoseVoice;
    voice();
    eventserihu();
    List1.clear();
    shutterShot_ = shot;
    Timer2.setInterval(content::kShutterMs);
    Timer2.setEnabled(true);
}

// The shutter: what she thinks of the photo, and the list again.
void Form2::Timer2_Timer()
{
    Timer2.setEnabled(false);
    const content::PhotoShot* shot = std::exchange(shutterShot_, nullptr);
    if (!shot)
        return;
    const content::Say& said = shot->afterShutter[drawIndex(ports_.clock, 2)];
    eventline = said.line.toString();
    state_.voiceno = static_cast<int16>(said.voice);
    voice();
    eventserihu();
    apply(state_, content::kPerShot);
    List1.clear();
    eventmenu();
}

}   // namespace mirel
