#include "platform/question_box.h"

#include <QApplication>
#include <QMessageBox>

namespace mirel {

bool MessageBoxQuestion::askYesNo(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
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

} // namespace mirel
