#include "platform/question_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace mirel {

namespace {

// The question box in the program's own language: "はい" and "いいえ", No
// the default. Enter takes the button with the focus (No when the box
// opens), Escape answers No, Y and N (alone or with Alt) answer at once.
class YesNoBox : public QMessageBox {
public:
    YesNoBox(const QString& text, const QString& title, std::function<void(QWidget&)> place)
        : QMessageBox(QMessageBox::Question, title, text, QMessageBox::NoButton, QApplication::activeWindow()),
          place_(std::move(place))
    {
        setTextFormat(Qt::PlainText);
        yes_ = addButton(QStringLiteral("はい"), QMessageBox::YesRole);
        no_ = addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
        setDefaultButton(no_);
        setEscapeButton(no_);
    }
    bool answeredYes() const { return clickedButton() == yes_; }

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);   // sizes the box
        if (place_ && !e->spontaneous())
            place_(*this);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // With Alt too, as a button's mnemonic.
        const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (plain && (e->key() == Qt::Key_Y || e->key() == Qt::Key_N)) {
            (e->key() == Qt::Key_Y ? yes_ : no_)->click();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }

private:
    QPushButton* yes_;
    QPushButton* no_;
    std::function<void(QWidget&)> place_;
};

}   // namespace

bool MessageBoxQuestion::askYesNo(const QString& text, const QString& title)
{
    YesNoBox box(text, title, place);
    box.exec();
    return box.answeredYes();
}

bool ScriptedQuestion::askYesNo(const QString& text, const QString& title)
{
    lastText_ = text;
    lastTitle_ = title;
    ++asked_;
    if (answers_.empty())
        return false;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

}   // namespace mirel
