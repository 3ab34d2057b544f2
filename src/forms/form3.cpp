/*
 * Shows the opening window: the constructor takes its caption and picture from the edition
 * profile, Form_load plays the opening music once, and a click hides it and calls the callback
 * that opens the main window.
 */
#include "forms/form3.h"

#include "content/system_texts.h"

namespace mirel {

Form3::Form3(Ports& ports, const EditionProfile& profile, std::function<void()> openMainWindow)
    : openMainWindow_(std::move(openMainWindow))
{
    using namespace content;
    name = QStringLiteral("Form3");
    fileFolder = ports.programDir;
    caption = profile.openingCaption.toString();
    clientSize = QSize(640, 476);
    backgroundPicture = profile.openingPicture.toString();
    MMControl1 = ports.sound.createDevice(QStringLiteral("Form3.MMControl1"));
}

void Form3::Form_load()
{
    MMControl1->setNotify(false);
    MMControl1->setWait(true);
    MMControl1->setShareable(false);
    MMControl1->setDeviceType(QStringLiteral("sequencer"));
    MMControl1->setFileName(content::kOpeningMusic.toString());
    MMControl1->command(DeviceCommand::Open);
    MMControl1->command(DeviceCommand::Stop);
    MMControl1->command(DeviceCommand::Play);
}

void Form3::Form_click()
{
    // Clicks after hiding do nothing, so the main window is opened once.
    if (!visible)
        return;
    MMControl1->command(DeviceCommand::Close);
    visible = false;
    if (openMainWindow_)
        openMainWindow_();
}

}   // namespace mirel
