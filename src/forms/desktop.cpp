#include "forms/desktop.h"

#include <algorithm>
#include <utility>

namespace mirel {

Desktop::Desktop(QuestionBox& asker) : questions_(*this, asker) {}

Desktop::~Desktop() = default;

bool Desktop::RefreshFirst::askYesNo(const QString& text, const QString& title)
{
    // The box blocks until answered, so views are brought up to date first to show what the
    // handler has done.
    desktop_.refresh();
    return asker_.askYesNo(text, title);
}

void Desktop::show(Program& program)
{
    program.windowCreated = [this](FormModel& form) { addView(form); };
    program.windowDiscarded = [this](FormModel& form) {
        // A discarded window leaves both lists, so no pointer to it stays behind.
        std::erase(withoutView_, &form);
        std::erase_if(views_, [&form](const auto& view) { return &view->model() == &form; });
    };
    // The first window comes before the views of the others are built.
    for (FormModel* form : program.forms()) {
        if (form->visible)
            addView(*form);
        else
            withoutView_.push_back(form);
    }
    refresh();
}

void Desktop::prepareViews()
{
    // The list is emptied before the loop, so a refresh started inside it finds nothing left to
    // add and no window gets two views.
    for (FormModel* form : std::exchange(withoutView_, {})) {
        addView(*form);
        views_.back()->prepare();
    }
}

void Desktop::addView(FormModel& form)
{
    views_.push_back(std::make_unique<FormView>(form, [this] { refresh(); }));
    if (tucked_ || &form == standInFor_)
        views_.back()->setTucked(true);
    if (viewCreated)
        viewCreated(form, *views_.back());
}

void Desktop::refresh()
{
    if (ended_)
        return;
    for (auto it = withoutView_.begin(); it != withoutView_.end();) {
        FormModel* form = *it;
        if (!form->visible) {
            ++it;
            continue;
        }
        // erase returns the next element, so the loop goes on without skipping one.
        it = withoutView_.erase(it);
        addView(*form);
    }
    // A window that comes shows before one that goes hides: one of them is
    // always on the screen, and the new one is there sooner.
    for (auto& view : views_)
        if (view->model().visible)
            view->refresh();
    for (auto& view : views_)
        if (!view->model().visible)
            view->refresh();
    if (standIn_)
        standIn_->refresh(standInFor_->visible && !tucked_);
}

void Desktop::setStandIn(const FormModel* form, StandIn* standIn)
{
    if (standIn_ && standIn_ != standIn)
        standIn_->refresh(false);
    standInFor_ = standIn ? form : nullptr;
    standIn_ = standIn;
    setTucked(tucked_);
    refresh();
}

void Desktop::keep(FormModel& form)
{
    // Keeping a window twice does nothing.
    if (viewOf(form) || std::find(withoutView_.begin(), withoutView_.end(), &form) != withoutView_.end())
        return;
    withoutView_.push_back(&form);
    refresh();
}

void Desktop::setTucked(bool tucked)
{
    if (ended_)
        return;
    tucked_ = tucked;
    for (auto& view : views_)
        view->setTucked(tucked || &view->model() == standInFor_);
    if (standIn_)
        standIn_->refresh(standInFor_->visible && !tucked_);
}

FormView* Desktop::viewOf(const FormModel& form) const
{
    for (const auto& view : views_)
        if (&view->model() == &form)
            return view.get();
    return nullptr;
}

void Desktop::raiseShown()
{
    if (ended_)
        return;
    setTucked(false);
    for (auto& view : views_) {
        if (!view->isVisible())
            continue;
        view->showNormal();   // from the task bar, too
        view->raise();
        view->activateWindow();
    }
    if (standIn_)
        standIn_->raise();
}

void Desktop::end()
{
    // Set first, so any later refresh, setTucked or raiseShown returns at once.
    ended_ = true;
    for (auto& view : views_)
        view->hide();
    if (standIn_)
        standIn_->refresh(false);
}

}   // namespace mirel
