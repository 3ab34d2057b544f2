// The question box as the user meets it: Japanese buttons, No the default,
// and the keys that answer it.

#include "platform/question_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

struct Seen {
    QString title, text;
    QStringList buttons;
    QString focused;
};

// Asks the question and, once the box is up, notes what it shows and
// presses `key` on it.
bool askAndPress(int key, Seen& seen)
{
    QTimer::singleShot(0, [key, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        seen.buttons.sort();
        if (auto* f = qobject_cast<QAbstractButton*>(box->focusWidget()))
            seen.focused = f->text();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &down);
    });
    MessageBoxQuestion question;
    return question.askYesNo(QStringLiteral("終了しますか？"), QStringLiteral("タイトル"));
}

TEST(QuestionBox, ShowsJapaneseButtonsAndAnswersToYNEnterAndEscape)
{
    struct Case {
        int key;
        bool yes;
    };
    for (const Case& c : {Case{Qt::Key_Y, true}, Case{Qt::Key_N, false}, Case{Qt::Key_Return, false},
                          Case{Qt::Key_Enter, false}, Case{Qt::Key_Escape, false}}) {
        SCOPED_TRACE(c.key);
        Seen seen;
        EXPECT_EQ(askAndPress(c.key, seen), c.yes);
        EXPECT_EQ(seen.title, "タイトル");
        EXPECT_EQ(seen.text, "終了しますか？");
        EXPECT_EQ(seen.buttons, (QStringList{"いいえ", "はい"}));
        EXPECT_EQ(seen.focused, "いいえ") << "No is the default";
    }
}

TEST(QuestionBox, IsPlacedSizedBeforeItShows)
{
    MessageBoxQuestion question;
    QSize sizedAs;
    QPoint seenAt;
    question.place = [&sizedAs](QWidget& box) {
        sizedAs = box.size();
        box.move(123, 45);
    };
    QTimer::singleShot(0, [&seenAt] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            seenAt = box->pos();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &escape);
        }
    });
    EXPECT_FALSE(question.askYesNo(QStringLiteral("終了しますか？"), QStringLiteral("タイトル")));
    // Laid out already: wide enough for both buttons and the text.
    EXPECT_GT(sizedAs.width(), 150);
    EXPECT_GT(sizedAs.height(), 60);
    EXPECT_EQ(seenAt, QPoint(123, 45));
}

}   // namespace
