#pragma once
// The humble view of one window: builds a widget per control model, forwards
// user input to the model's handlers, then asks the host to refresh every
// view from the models. No rule lives here.

#include "platform/font_substitutes.h"   // the programs set up the fonts with their views
#include "platform/form_model.h"
#include "platform/picture_motion.h"

#include <QWidget>

class QListWidget;
#include <functional>
#include <map>
#include <vector>

namespace mirel {

class FormView : public QWidget {
public:
    // `afterInput` runs after every handler the view called (the host
    // refreshes all views there).
    FormView(FormModel& model, std::function<void()> afterInput);

    // Shows the models' present state: texts, colours, items, values,
    // pictures, visibility of the window itself.
    void refresh();
    // Readies a window that does not show yet, so that it comes at once
    // when it does: its backdrop read, its controls up to date, its window
    // made on the screen's side and its widgets styled. Shows nothing.
    void prepare();
    FormModel& model() const { return model_; }
    // Shows the picture box `picture` moved by `motion` (nullptr: as it is);
    // each refresh repaints what the motion changed.
    void setPictureMotion(const QString& picture, PictureMotion* motion);
    // Repaints what the motions changed, and nothing else.
    void repaintMotion();

    // Runs with each new caption of an announced label, as the screen
    // reader is told of it.
    std::function<void(const QString&)> announced;

    // A tucked-away window stays hidden whatever its model says, until it
    // is brought back (the tray's "hide").
    void setTucked(bool tucked);
    bool tucked() const { return tucked_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void setKeyboardOrder();
    void deliver(const std::function<void()>& handler, bool byKey = false);
    void refreshControl(Control& control, QWidget& widget);
    void fitToItems(QListWidget& w, const ListBox& list);
    void bringUpToDate();
    std::vector<int> ownPainting() const;

    FormModel& model_;
    std::function<void()> afterInput_;
    std::map<Control*, QWidget*> widgets_;
    QString shownBackground_;
    QPixmap background_;
    std::vector<int> shownPainting_;   // ownPainting() as last painted
    bool refreshing_ = false;
    bool tucked_ = false;
    bool keyInput_ = false;   // a handler of a button pressed by a key runs
};

}   // namespace mirel
