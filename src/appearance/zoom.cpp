// The zoom button cycles the three shots; the scroll bars move the view.

#include "appearance/zoom.h"

#include "content/view_texts.h"
#include "platform/form_model.h"

namespace mirel {

namespace {
// Puts a carriage return (character 13) between title and text, giving a two-line caption.
QString shotCaption(QStringView title, QStringView text) { return title.toString() + QChar(13) + text.toString(); }
}   // namespace

void Zoom::Command1_mousedown(int button)
{
    GameState& s = state_;
    // A right press first steps shotmode one place onward, wrapping Count back to Long. The switch
    // below then moves it on again, so the right button lands one shot further than the left.
    if (button == kRightButton) {
        s.shotmode += 1;
        if (s.shotmode == ShotMode::Count)
            s.shotmode = ShotMode::Long;
    }
    c_.Label1.fontSize = 16;
    c_.Label1.foreColor = {128, 0, 0};
    auto enableMenus = [this](bool on) {
        for (CommandButton* button : c_.menuButtons)
            button->enabled = on;
    };
    // Each case sets the next shot together with its menus, scroll bars, caption and idle timer.
    // Only the move into the middle shot enables the menus and starts the timer.
    switch (s.shotmode) {
    case ShotMode::Long:   // to the middle shot
        enableMenus(true);
        c_.VScroll1.enabled = true;
        c_.HScroll1.enabled = true;
        c_.Label1.caption = shotCaption(content::kMiddleShotTitle, content::kMiddleShotText);
        s.shotmode = ShotMode::Middle;
        s.viewy = 0;
        s.viewx = 0;
        c_.Timer1.setEnabled(true);
        break;
    case ShotMode::Middle:   // to the bust-up
        enableMenus(false);
        c_.VScroll1.enabled = true;
        c_.HScroll1.enabled = true;
        c_.Label1.caption = shotCaption(content::kBustUpTitle, content::kBustUpText);
        s.shotmode = ShotMode::BustUp;
        c_.Timer1.setEnabled(false);
        break;
    case ShotMode::BustUp:   // to the long shot
        enableMenus(false);
        c_.VScroll1.enabled = false;
        c_.HScroll1.enabled = false;
        c_.Label1.caption = shotCaption(content::kLongShotTitle, content::kLongShotText);
        s.shotmode = ShotMode::Long;
        c_.Timer1.setEnabled(false);
        // Going back to the long shot zeroes both the offsets and the scroll bar values, so a
        // later scroll starts from the origin.
        s.viewy = 0;
        s.viewx = 0;
        c_.VScroll1.setValue(0);
        c_.HScroll1.setValue(0);
        break;
    // An out-of-range shotmode changes no controls, but the view is still recomposed below.
    default: break;
    }
    reactions_.camera();
}

void Zoom::VScroll1_Change()
{
    // Any scroll returns the menu to talk mode, then recomposes the view at the new offset.
    state_.menumode = MenuMode::Talk;
    state_.viewy = static_cast<int16>(c_.VScroll1.value());
    reactions_.camera();
}

void Zoom::HScroll1_Change()
{
    state_.menumode = MenuMode::Talk;
    state_.viewx = static_cast<int16>(c_.HScroll1.value());
    reactions_.camera();
}

}   // namespace mirel
