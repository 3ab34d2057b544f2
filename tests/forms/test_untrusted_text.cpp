// Text from the user's files (conversation lines and file names) is shown
// exactly as written wherever it appears: markup in it is never rendered,
// no picture or link it names is ever loaded.

#include "content/menu_labels.h"
#include "forms/form1.h"
#include "platform/form_view.h"
#include "support/game_fixture.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

// "【" at the start: the file's lines are spoken in file order.
const QString kMarkupFile = QStringLiteral("【<b>太字<b>】.csv");
const QStringList kMarkupLines = {
    QStringLiteral("<b>太字</b>になる？"),
    QStringLiteral("<img src='nanae01.vzp'>見える？"),
    QStringLiteral("<a href='file:///etc/passwd'>リンク</a>"),
};

// Every text-showing widget of a view: labels in plain text, and the texts
// the user can see, to compare with the model.
QStringList shownTexts(FormView& view)
{
    QStringList texts{view.windowTitle()};
    for (QLabel* label : view.findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        texts << label->text();
    }
    for (QListWidget* list : view.findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    return texts;
}

class UntrustedText : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile file(dir.filePath(kMarkupFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A quoted item runs to the next double quote, so the markup quotes
        // its attributes with single quotes.
        for (const QString& line : kMarkupLines)
            file.write("\"" + line.toUtf8() + "\",1\r\n");
        file.close();
        game = std::make_unique<test::GameFixture>(dir.path());
        game->startAndOpenMain();
        view = std::make_unique<FormView>(game->form(), [this] { view->refresh(); });
    }

    QTemporaryDir dir;
    std::unique_ptr<test::GameFixture> game;
    std::unique_ptr<FormView> view;
};

TEST_F(UntrustedText, MarkupInFileNamesAndLinesIsShownLiterally)
{
    Form1& f = game->form();
    f.File1.fileName = kMarkupFile;
    f.fileListClick(QStringLiteral("File1"));
    view->refresh();
    EXPECT_TRUE(shownTexts(*view).contains(kMarkupFile));   // the file list
    EXPECT_TRUE(
        shownTexts(*view).join('\n').contains(QStringLiteral("セリフファイルを【<b>太字<b>】.csvにチェンジ！")));

    // The talk list names the file; each choice of it speaks the next line.
    for (const QString& line : kMarkupLines) {
        f.buttonClick(QStringLiteral("Command2"));
        view->refresh();
        const QString entry = QStringLiteral("【<b>太字<b>】") + content::label::kFileSuffix.toString();
        ASSERT_TRUE(shownTexts(*view).contains(entry));
        f.List1.select(entry);
        f.listClick(QStringLiteral("List1"));
        view->refresh();
        const QStringList texts = shownTexts(*view);
        EXPECT_TRUE(texts.join('\n').contains(line)) << line.toStdString();
    }
}

}   // namespace
