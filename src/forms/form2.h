#pragma once
// The event window (full edition): an outing's picture over the whole
// window, her line drawn twice with an offset copy, the power gauge, a
// backdrop behind the text and a list that holds the way back. It is
// created anew for every outing and hidden, not destroyed, when it returns.

#include "core/game_state.h"
#include "core/ports.h"
#include "platform/form_model.h"
#include "platform/sound_device.h"
#include "platform/timer.h"

#include <memory>

namespace mirel {

class Form1;
namespace content {
struct PhotoShot;
}

class Form2 : public FormModel {
public:
    Form2(GameState& state, Ports& ports, Form1& mainWindow);
    ~Form2() override;

    // The window's own picture with what is drawn on it; the backdrop and
    // the gauge are painted over it, the labels and the list lie above.
    PictureBox Picture;
    Shape Shape1;      // backdrop behind the text
    LineShape Line4;   // power gauge: right end 56 + 3 × power
    Label Label2;      // the offset copy of the line (red)
    Label Label1;      // the line (white)
    Label Label3;      // "ＰＯＷＥＲ"
    ListBox List1;
    Timer Timer1;                              // the wipe's delay
    Timer Timer2;                              // the photo session's shutter
    std::unique_ptr<SoundDevice> MMControl2;   // voice
    std::unique_ptr<SoundDevice> MMControl3;   // music

    QString eventline;   // the line the window shows

    // Handlers.
    void Form_load();
    void Form_click();
    void List1_Click();
    void Timer1_Timer();
    void Timer2_Timer();   // the photo session's shutter
    // The window manager's close box: the way back without the wipe.
    void closeBox() override;
    bool handlesCloseBox() const override { return true; }

    // Procedures.
    void mireluevent();   // starts the outing `eventno`
    void photoevent();    // starts the photo session
    void photoaction();   // the shot chosen in the list
    void eventmenu();     // the gauge and the list
    void eventwipe();     // black stripes, then Timer1
    void eventaction();   // handles the chosen entry
    void leaveevent();    // back to the main window
    void eventserihu();   // shows `eventline`
    void voice();
    void music();

    void describe() override;   // the place she is at

    // Input from the view and the scenario driver.
    void formClick() override;
    void pictureMouseDown(const QString& picture, int mouseButton, int x, int y) override;
    void listClick(const QString& list) override;

private:
    bool inPhotoSession() const;
    const content::PhotoShot* chosenShot() const;   // the shot chosen in the list, if any
    void loadWindowPicture(const QString& fileName);
    void setGauge();
    void repaint();

    GameState& state_;
    Ports& ports_;
    Form1& main_;
    PictureBox surface_;   // the window picture and the stripes drawn on it (never shown itself)
    const content::PhotoShot* shutterShot_ = nullptr;   // the shot whose shutter is still to come
};

// Creates the event window, runs its load handler and shows it.
std::unique_ptr<FormModel> openEventWindow(GameState& state, Ports& ports, Form1& mainWindow);

}   // namespace mirel
