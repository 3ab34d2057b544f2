#pragma once
// The modal Yes/No question.

#include <QString>
#include <deque>
#include <functional>

class QWidget;

namespace mirel {

class QuestionBox {
public:
    virtual ~QuestionBox() = default;
    // Returns true for Yes. No is the default button.
    virtual bool askYesNo(const QString& text, const QString& title) = 0;
};

class MessageBoxQuestion : public QuestionBox {
public:
    bool askYesNo(const QString& text, const QString& title) override;
    // Places each box, sized and about to show (over her window); unset,
    // the box shows over the active window.
    std::function<void(QWidget& box)> place;
};

// Answers from a queue given in advance; answers No when the queue is empty.
class ScriptedQuestion : public QuestionBox {
public:
    void push(bool yes) { answers_.push_back(yes); }
    bool askYesNo(const QString& text, const QString& title) override;
    const QString& lastText() const { return lastText_; }
    const QString& lastTitle() const { return lastTitle_; }
    int asked() const { return asked_; }

private:
    std::deque<bool> answers_;
    QString lastText_, lastTitle_;
    int asked_ = 0;
};

}   // namespace mirel
