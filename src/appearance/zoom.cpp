// The zoom button cycles the three shots; the scroll bars move the view.

#include "content/view_texts.h"
#include "core/edition.h"
#include "core/form1.h"
#include "platform/form_model.h"

namespace mirel {

namespace {
QString shotCaption(QStringView title, QStringView text)
{
    return title.toString() + QChar(13) + text.toString();
}
} // namespace

void Form1::Command1_mousedown(int button)
{
    GameState& s = state_;
    if (button == kRightButton) {
        s.shotmode += 1;
        if (s.shotmode == 3)
            s.shotmode = 0;
    }
    Label1.fontSize = 16;
    Label1.foreColor = {128, 0, 0};
    auto enableMenus = [this](bool on) {
        Command2.enabled = on;
        Command3.enabled = on;
        if constexpr (kFullEdition) {
            Command5.enabled = on;
            Command6.enabled = on;
        }
    };
    switch (s.shotmode) {
    case 0:   // to the middle shot
        enableMenus(true);
        VScroll1.enabled = true;
        HScroll1.enabled = true;
        Label1.caption = shotCaption(content::kMiddleShotTitle, content::kMiddleShotText);
        s.shotmode = 1;
        s.viewy = 0;
        s.viewx = 0;
        Timer1.setEnabled(true);
        break;
    case 1:   // to the bust-up
        enableMenus(false);
        VScroll1.enabled = true;
        HScroll1.enabled = true;
        Label1.caption = shotCaption(content::kBustUpTitle, content::kBustUpText);
        s.shotmode = 2;
        Timer1.setEnabled(false);
        break;
    case 2:   // to the long shot
        enableMenus(false);
        VScroll1.enabled = false;
        HScroll1.enabled = false;
        Label1.caption = shotCaption(content::kLongShotTitle, content::kLongShotText);
        s.shotmode = 0;
        Timer1.setEnabled(false);
        s.viewy = 0;
        s.viewx = 0;
        VScroll1.setValue(0);
        HScroll1.setValue(0);
        break;
    default:
        break;
    }
    camera();
}

void Form1::VScroll1_Change()
{
    state_.menumode = 1;
    state_.viewy = static_cast<int16>(VScroll1.value());
    camera();
}

void Form1::HScroll1_Change()
{
    state_.menumode = 1;
    state_.viewx = static_cast<int16>(HScroll1.value());
    camera();
}

} // namespace mirel
