#pragma once
// The model of one window: caption, size, background and the controls it
// owns, plus the entry points through which views (and the scenario driver)
// deliver user input. Subclasses hold the rules.

#include "platform/controls.h"

#include <QSize>
#include <initializer_list>
#include <vector>

namespace mirel {

// Mouse buttons as the handlers receive them.
enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

class FormModel {
public:
    virtual ~FormModel() = default;

    QString name;
    QString caption;
    QSize clientSize;
    Color backColor{255, 255, 255};
    QString backgroundPicture;   // file name, drawn at (0, 0) when present
    QString cursorFile;          // mouse cursor over the picture views, if any
    QString fileFolder;          // where the views read relative picture and cursor names (empty: as given)
    bool visible = false;

    // Every control the window shows, in drawing order (later on top).
    const std::vector<Control*>& controls() const { return controls_; }
    Control* control(const QString& controlName) const;

    // Brings the controls' accessible descriptions up to date with what the
    // window shows; views call it before they refresh.
    virtual void describe() {}

    // User input. Each runs the window's handler for that event, if any.
    virtual void formClick() {}
    virtual void buttonClick(const QString& /*button*/) {}
    virtual void buttonMouseDown(const QString& /*button*/, int /*mouseButton*/) {}
    virtual void pictureMouseDown(const QString& /*picture*/, int /*mouseButton*/, int /*x*/, int /*y*/) {}
    // The list's `text` and `listIndex` already hold the chosen entry.
    virtual void listClick(const QString& /*list*/) {}
    // The file list's `fileName` already holds the chosen file.
    virtual void fileListClick(const QString& /*list*/) {}
    // The window manager's close box. A window that handles it stays open
    // and runs its handler, which decides whether and how it goes.
    virtual bool handlesCloseBox() const { return false; }
    virtual void closeBox() {}
    // A window like a dialog box: Escape does what its close box does.
    virtual bool closesOnEscape() const { return false; }

protected:
    void addControl(Control& c) { controls_.push_back(&c); }
    // Puts `added` in the drawing order just under `above`, which the window
    // already has (a derived window's own controls among its base's).
    void insertControls(std::initializer_list<Control*> added, const Control& above);

private:
    std::vector<Control*> controls_;
};

}   // namespace mirel
