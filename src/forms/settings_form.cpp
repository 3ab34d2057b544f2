/*
 * Builds the settings window's controls and ties each check box and slider to the user settings,
 * autostart or sound system, with optional callbacks for the host. The reading_ flag tells the
 * user's changes apart from read(), which refills every control from the kept values. Change
 * handlers wrapped by onUserTick and onUserSlide act only while reading_ is false. open() calls
 * read(), so the window shows the current values each time it opens, and showFigures() keeps the
 * percentage and height labels beside the sliders up to date.
 */
#include "forms/settings_form.h"

#include "content/comfort_texts.h"

#include <algorithm>

namespace mirel {

namespace {
constexpr Color kBack{240, 240, 240};

void plainLabel(Label& label, QStringView caption)
{
    label.caption = caption.toString();
    label.backColor = kBack;
    label.fontSize = 10;
}
}   // namespace

SettingsForm::SettingsForm(UserSettings& settings, Autostart& autostart, SoundSystem& sound,
                           std::function<void(bool)> stayInFrontChanged)
    : Check1("Check1", {16, 16, 328, 24}), Check2("Check2", {16, 48, 328, 24}), Check3("Check3", {16, 216, 328, 24}),
      Label1("Label1", {16, 92, 96, 20}), Label2("Label2", {16, 128, 96, 20}), Label3("Label3", {296, 92, 48, 20}),
      Label4("Label4", {296, 128, 48, 20}), Slider1("Slider1", {112, 88, 176, 28}),
      Slider2("Slider2", {112, 124, 176, 28}), Command1("Command1", {256, 172, 88, 32}),
      Check4("Check4", {16, 256, 328, 24}), Check5("Check5", {16, 288, 328, 24}), Label5("Label5", {16, 324, 96, 20}),
      Label6("Label6", {268, 324, 76, 20}), Slider3("Slider3", {112, 320, 148, 28}), settings_(settings),
      autostart_(autostart), sound_(sound), stayInFrontChanged_(std::move(stayInFrontChanged))
{
    name = QStringLiteral("Settings");
    caption = content::kSettingsCaption.toString();
    // Her motion's box last, below the close button: Tab reaches it after
    // every control that was there before it; the desktop mode's boxes and
    // her height there come after the close button, below it.
    clientSize = {360, 360};
    backColor = kBack;
    Check1.caption = content::kStayInFront.toString();
    Check2.caption = content::kStartAtLogin.toString();
    Check3.caption = content::kMotion.toString();
    plainLabel(Label1, content::kVoiceVolume);
    plainLabel(Label2, content::kMusicVolume);
    plainLabel(Label3, {});
    plainLabel(Label4, {});
    Slider1.accessibleDescription = content::kVoiceVolume.toString();
    Slider2.accessibleDescription = content::kMusicVolume.toString();
    Command1.caption = content::kCloseSettings.toString();
    Check4.caption = content::kDesktopMode.toString();
    Check5.caption = content::kBalloonFades.toString();
    plainLabel(Label5, content::kFigureHeight);
    plainLabel(Label6, {});
    // Slider3 has three steps, 0 to 2, one for each height name that showFigures indexes. A page
    // step moves one size.
    Slider3.max = 2;
    Slider3.largeChange = 1;
    Slider3.accessibleDescription = content::kFigureHeight.toString();
    // Each label is added next to the slider it names or measures, so the list does not follow the
    // member order.
    for (Control* c :
         std::initializer_list<Control*>{&Check1, &Check2, &Label1, &Slider1, &Label3, &Label2, &Slider2, &Label4,
                                         &Check3, &Command1, &Check4, &Check5, &Label5, &Slider3, &Label6})
        addControl(*c);

    onUserTick(Check1, [this](bool on) {
        settings_.setStayInFront(on);
        if (stayInFrontChanged_)
            stayInFrontChanged_(on);
    });
    onUserTick(Check2, [this](bool on) {
        autostart_.setEnabled(on);
        // The box shows what is on the disk, also when it could not be written.
        reading_ = true;
        Check2.setChecked(autostart_.enabled());
        reading_ = false;
    });
    onUserTick(Check3, [this](bool on) {
        settings_.setMotion(on);
        // applyMotion reads the value back from settings_, so the callback gets what was stored.
        applyMotion();
    });
    onUserTick(Check4, [this](bool on) {
        settings_.setDesktopMode(on);
        if (desktopChanged)
            desktopChanged(on);
    });
    onUserTick(Check5, [this](bool on) {
        settings_.setBalloonFades(on);
        if (desktopLookChanged)
            desktopLookChanged();
    });
    onUserSlide(Slider3, [this](int value) {
        settings_.setFigureHeight(value);
        if (desktopLookChanged)
            desktopLookChanged();
    });
    onUserSlide(Slider1, [this](int value) {
        settings_.setVoiceVolume(value);
        // The value is stored and then passed straight to the sound system, so the loudness
        // changes while the slider moves.
        sound_.setVolume(SoundKind::Voice, value);
    });
    onUserSlide(Slider2, [this](int value) {
        settings_.setMusicVolume(value);
        sound_.setVolume(SoundKind::Music, value);
    });
    read();
}

// A control's change acts only when the user made it: `read` sets every
// control from the kept settings, and that is not a change to act on.
void SettingsForm::onUserTick(CheckBox& box, std::function<void(bool)> act)
{
    // Captures the box by reference. The box is a member of this form and the handler is a member
    // of the box.
    box.change = [this, &box, act = std::move(act)] {
        if (!reading_)
            act(box.checked());
    };
}

// A slider's figure beside it follows every change, the user's or `read`'s.
void SettingsForm::onUserSlide(Slider& slider, std::function<void(int)> act)
{
    slider.change = [this, &slider, act = std::move(act)] {
        // This runs before the reading_ check, so the labels follow the sliders during read() as
        // well.
        showFigures();
        if (!reading_)
            act(slider.value());
    };
}

void SettingsForm::applyVolumes()
{
    sound_.setVolume(SoundKind::Voice, settings_.voiceVolume());
    sound_.setVolume(SoundKind::Music, settings_.musicVolume());
}

void SettingsForm::applyMotion()
{
    if (motionChanged)
        motionChanged(settings_.motion());
}

void SettingsForm::read()
{
    // Every setter below may fire a change callback. While reading_ is true those callbacks only
    // refresh labels, so opening the window writes nothing back and calls no host callback.
    reading_ = true;
    Check3.setChecked(settings_.motion());
    Check1.setChecked(settings_.stayInFront());
    Check2.setChecked(autostart_.enabled());
    Slider1.setValue(settings_.voiceVolume());
    Slider2.setValue(settings_.musicVolume());
    Check4.setChecked(settings_.desktopMode());
    Check5.setChecked(settings_.balloonFades());
    Slider3.setValue(settings_.figureHeight());
    reading_ = false;
    // This call comes after the flag is lowered, so every read ends with the labels set, whatever
    // the sliders' callbacks did.
    showFigures();
}

void SettingsForm::showFigures()
{
    // Example: Slider1 at 75 shows "75%".
    Label3.caption = QString::number(Slider1.value()) + '%';
    Label4.caption = QString::number(Slider2.value()) + '%';
    static constexpr QStringView kHeights[] = {content::kHeightSmall, content::kHeightAsDrawn, content::kHeightLarge};
    // The clamp keeps the index inside the three names. Example: a value of 5 clamps to 2 and
    // shows the large name, and -1 shows the small one.
    Label6.caption = kHeights[std::clamp(Slider3.value(), 0, 2)].toString();
}

void SettingsForm::open()
{
    read();
    visible = true;
}

void SettingsForm::buttonClick(const QString& button)
{
    // Only the close button is handled. Any other button name is ignored.
    if (button == QLatin1String("Command1"))
        close();
}

}   // namespace mirel
