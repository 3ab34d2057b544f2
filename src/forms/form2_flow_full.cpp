// The outings' path through the event window: load, the outing itself, the
// wipe and the way back to the main window.

#include "content/event_lines.h"
#include "content/menu_labels.h"
#include "content/photo_session.h"
#include "content/sound_tables.h"
#include "core/draw.h"
#include "core/idle_intervals.h"
#include "forms/form1.h"
#include "forms/form2.h"

#include <QPainter>

namespace mirel {

namespace {

bool isOuting(int eventno) { return eventno == content::kDogWalk.eventno || eventno == content::kLunch.eventno; }

const content::Outing& outing(int eventno)
{
    return eventno == content::kLunch.eventno ? content::kLunch : content::kDogWalk;
}

// The one event whose entries leave the picture unstriped.
constexpr int kUnwipedEvent = content::kPhotoShootEvent;

}   // namespace

void Form2::Form_load()
{
    MMControl3->setNotify(false);
    MMControl3->setWait(true);
    MMControl3->setShareable(false);
    MMControl3->setDeviceType(QStringLiteral("sequencer"));
    music();
    state_.musicloop = 1;
    eventmenu();
    if (isOuting(state_.eventno))
        mireluevent();
    else if (state_.eventno == content::kPhotoSessionEvent)
        photoevent();
    setGauge();
    repaint();
    music();   // the piece starts over
}

void Form2::mireluevent()
{
    const content::Outing& o = outing(state_.eventno);
    state_.eventflag = static_cast<byte>(draw(ports_.clock, 3));
    eventline = o.lines[0].toString();
    if (state_.eventflag == 2)
        eventline = o.lines[1].toString();
    if (state_.eventflag == 3)
        eventline = o.lines[2].toString();
    loadWindowPicture(content::outingPicture(o, main_.Picture1.loadedFile).toString());
    state_.voiceno = static_cast<int16>(o.voiceno);
    voice();
    eventserihu();
    List1.clear();
    eventmenu();
}

void Form2::eventmenu()
{
    setGauge();
    if (inPhotoSession())
        for (const content::PhotoShot& shot : content::kPhotoShots)
            List1.addItem(shot.label.toString());
    List1.addItem(content::label::kBack.toString());
    setGauge();
    repaint();
}

void Form2::List1_Click()
{
    if (List1.text.isEmpty())
        return;
    eventwipe();
}

// 51 black stripes, 5 units apart, over the picture; the return follows
// when Timer1 fires, so the stripes are seen for a moment.
void Form2::eventwipe()
{
    Timer1.setEnabled(true);
    Timer1.setInterval(100);
    // A shot is not a change of place: the first one too, chosen while the
    // session is still the way in, leaves the picture unstriped.
    if (state_.eventno != kUnwipedEvent && !chosenShot()) {
        surface_.paint([](QPainter& p) {
            for (int i = 0; i <= 50; ++i)
                p.fillRect(QRect(QPoint(0, 10 * i), QPoint(640, 10 * i + 5)), Qt::black);
        });
    }
    repaint();
}

void Form2::Timer1_Timer()
{
    Timer1.setEnabled(false);
    eventaction();
}

void Form2::eventaction()
{
    state_.musicloop = 0;
    if (List1.text == content::label::kBack)
        leaveevent();
    else if (inPhotoSession())
        photoaction();
}

void Form2::closeBox()
{
    if (!visible || state_.ineventwindow == 0)
        return;
    Timer1.setEnabled(false);
    state_.musicloop = 0;
    leaveevent();
}

void Form2::leaveevent()
{
    Timer2.setEnabled(false);   // a shutter still to come stays unheard
    state_.musicno = 0;
    state_.voiceno = 0;
    voice();
    main_.MMControl1->setFileName(content::mainMusicFile(0));
    visible = false;   // its devices stay open for the steps below
    main_.visible = true;
    main_.MMControl2->command(DeviceCommand::Close);
    main_.music();
    MMControl3->command(DeviceCommand::Close);
    MMControl2->command(DeviceCommand::Close);
    main_.para();
    state_.linetext = content::kBackFromOutingLine.toString();
    state_.faceno = content::kBackFromOutingFace;
    state_.voiceno = content::kBackFromOutingVoice;
    voice();
    state_.ineventwindow = 0;
    main_.Timer1.setEnabled(false);
    main_.Timer1.setInterval(kIdleWaitMs);
    main_.face();
    main_.camera();
    main_.serihu();
}

}   // namespace mirel
