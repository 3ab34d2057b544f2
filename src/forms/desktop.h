#pragma once
// The program's windows on the screen: a view for each window, brought up
// to date after every input and timer tick and before a question box opens,
// and never shown again once the program has ended.

#include "forms/program.h"
#include "platform/form_view.h"
#include "platform/question_box.h"

#include <functional>
#include <memory>
#include <vector>

namespace mirel {

// A window that shows in the place of a window's view (her figure on the
// desktop, in the main window's place).
class StandIn {
public:
    virtual ~StandIn() = default;
    // Brings the window up to date, shown or hidden.
    virtual void refresh(bool shown) = 0;
    virtual void raise() = 0;
};

class Desktop {
public:
    // Questions go to `asker` once every view shows what the handler has
    // done so far (she shows her face before she asks).
    explicit Desktop(QuestionBox& asker);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    QuestionBox& questions() { return questions_; }

    // Makes the views of the program's windows that show (the others when
    // they first show, or at `prepareViews`) and follows the event window's
    // coming and going. The program has started already.
    void show(Program& program);
    // Makes the views of the windows that do not show yet, so that they
    // come at once when they do (after the first window is on the screen).
    void prepareViews();
    // Brings every view up to date with its window.
    void refresh();
    // The program has ended: every window goes, and none shows again
    // before the process is gone.
    void end();
    // Brings the windows that show to the front (a second start of the
    // program asks for it).
    void raiseShown();
    // Keeps a view for a window of the program's surroundings (the
    // settings window), made when it first shows.
    void keep(FormModel& form);
    // Tucks every window away, or brings them back as the windows say.
    void setTucked(bool tucked);
    bool tucked() const { return tucked_; }
    // While set, the view of `form` stays hidden and `standIn` shows,
    // hides and comes to the front in its place; nullptr: the view again.
    void setStandIn(const FormModel* form, StandIn* standIn);
    // The view of `form`, or nullptr before it has one.
    FormView* viewOf(const FormModel& form) const;
    // Drops every view; the windows they showed may go after this.
    void discardViews() { views_.clear(); }

    const std::vector<std::unique_ptr<FormView>>& views() const { return views_; }
    // Runs for every view made, e.g. to watch its close box.
    std::function<void(FormModel&, FormView&)> viewCreated;

private:
    class RefreshFirst : public QuestionBox {
    public:
        RefreshFirst(Desktop& desktop, QuestionBox& asker) : desktop_(desktop), asker_(asker) {}
        bool askYesNo(const QString& text, const QString& title) override;

    private:
        Desktop& desktop_;
        QuestionBox& asker_;
    };

    void addView(FormModel& form);

    RefreshFirst questions_;
    std::vector<std::unique_ptr<FormView>> views_;
    std::vector<FormModel*> withoutView_;   // windows not shown yet, their views not made
    bool ended_ = false;
    bool tucked_ = false;
    const FormModel* standInFor_ = nullptr;
    StandIn* standIn_ = nullptr;
};

}   // namespace mirel
