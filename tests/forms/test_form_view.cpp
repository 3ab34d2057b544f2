/*
 * Checks FormView, the Qt window built over the Form1 model that GameFixture starts. It covers the
 * window's size and caption, how labels, lists and scroll bars mirror their model controls, hidden
 * controls, a list that grows to its entries, a blink's partial repaint and the tray round trip.
 * Each test changes the model, calls refresh, and then inspects the widget that test::widgetAt
 * finds for the control.
 */
#include "forms/form1.h"
#include "platform/form_view.h"
#include "support/game_fixture.h"
#include "support/widgets.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QCoreApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

class FormViewTest : public ::testing::Test {
protected:
    // Font substitutions go in before the view is built, because the Gothic family check depends
    // on them. The main window is opened first so the view is made over its controls. The callback
    // captures this and reads view only when called, so it works once view has been assigned.
    void SetUp() override
    {
        installFontSubstitutions();
        game.startAndOpenMain();
        view = std::make_unique<FormView>(game.form(), [this] { view->refresh(); });
    }
    test::GameFixture game;
    std::unique_ptr<FormView> view;
};

TEST_F(FormViewTest, WindowHasTheModelsSizeAndCaption)
{
    // The view's size must equal the model's clientSize, and its title must be the model's
    // caption.
    EXPECT_EQ(view->size(), game.form().clientSize);
    EXPECT_EQ(view->windowTitle(), game.form().caption);
    EXPECT_TRUE(view->isVisible());
}

TEST_F(FormViewTest, SpeechLabelIsPlainTextInTheRequestedGothic)
{
    Form1& f = game.form();
    // The caption looks like markup and ends its lines with CR. The label must show it verbatim in
    // plain text, with each "\r" turned into "\n".
    f.Label1.caption = QStringLiteral("<img src=x>\r<b>bold?</b>\r");
    view->refresh();
    auto* label = test::widgetAt<QLabel>(*view, f.Label1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), "<img src=x>\n<b>bold?</b>\n");
    // QFontInfo reports the family actually resolved, not the one requested, so this shows the
    // substitution took effect.
    EXPECT_EQ(QFontInfo(label->font()).family(), "IPAPGothic");
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(255, 192, 192));
}

TEST_F(FormViewTest, ListItemsAreShownLiterally)
{
    Form1& f = game.form();
    // Tags in an item stay literal text, and the list's backColor must come out as the palette's
    // Base role.
    f.List1.addItem(QStringLiteral("<i>日常会話</i>"));
    f.List1.backColor = {192, 255, 192};
    view->refresh();
    auto* list = test::widgetAt<QListWidget>(*view, f.List1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "<i>日常会話</i>");
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(192, 255, 192));
}

// A list that grows to its entries (the event window's photo shots) shows
// each entry whole without scroll bars, grown left and up from its corner,
// and nothing at all while it is empty.
TEST_F(FormViewTest, AListThatGrowsToItsEntriesShowsEachWhole)
{
    Form1& f = game.form();
    // The list's corner sits at 528,420 with a size of 97x48. It is cleared before the view is
    // rebuilt, so the widget starts from these settings and an empty list.
    f.List1.geometry = QRect(528, 420, 97, 48);   // the event window's
    f.List1.growsToItems = true;
    f.List1.clear();
    // SetUp's view was made before the geometry and the growth flag were set, so a fresh one is
    // built here.
    view = std::make_unique<FormView>(f, [this] { view->refresh(); });
    auto* list = test::widgetAt<QListWidget>(*view, f.List1);
    ASSERT_NE(list, nullptr);
    for (const char* entry : {"ピースサイン", "お花といっしょに", "ジャンプ！", "ウインク", "ふりむいて", "戻る"})
        f.List1.addItem(QString::fromUtf8(entry));
    view->refresh();
    EXPECT_TRUE(list->isVisible());
    // Its bottom-right corner stays pinned to the model's while its height exceeds 48, so it grew
    // up and to the left.
    EXPECT_EQ(list->geometry().bottomRight(), f.List1.geometry.bottomRight());
    EXPECT_GT(list->height(), f.List1.geometry.height());
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    for (int i = 0; i < list->count(); ++i) {
        // QRect's right and bottom edges are inclusive, so the item rectangle is shrunk by one
        // pixel on each before the containment check.
        const QRect item = list->visualItemRect(list->item(i));
        EXPECT_TRUE(list->viewport()->rect().contains(item.adjusted(0, 0, -1, -1)))
            << list->item(i)->text().toStdString();
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(i)->text()), list->viewport()->width());
    }
    // Once the list is emptied again, its widget must be hidden.
    f.List1.clear();
    view->refresh();
    EXPECT_FALSE(list->isVisible()) << "no empty box while she poses";
}

TEST_F(FormViewTest, HiddenControlsAreNotShown)
{
    Form1& f = game.form();
    // Each visible button adds one, because the bool converts to 0 or 1.
    auto countVisibleButtons = [&] {
        int n = 0;
        for (auto* w : view->findChildren<QAbstractButton*>())
            n += w->isVisible();
        return n;
    };
    const int before = countVisibleButtons();
    f.Command7.visible = false;
    view->refresh();
    EXPECT_EQ(countVisibleButtons(), before - 1);
}

// Her eyes shut at a blink: the window repaints the face's place in her
// view, not the whole view.
TEST_F(FormViewTest, ABlinkRepaintsOnlyTheFace)
{
    Form1& f = game.form();
    QWidget* picture = test::widgetAt<QWidget>(*view, f.Picture2);
    ASSERT_NE(picture, nullptr);
    // The pending first paint is flushed before the filter goes in, so the recorded region holds
    // only what the blink repaints.
    QCoreApplication::processEvents();
    // Collects the union of all paint regions and returns false, so painting still proceeds.
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } painted;
    picture->installEventFilter(&painted);
    // The face and camera are updated in the model, and refresh passes the change on to the view.
    game.state().faceno = 99;
    f.face();
    f.camera();
    view->refresh();
    QCoreApplication::processEvents();
    ASSERT_FALSE(painted.region.isEmpty());
    // The repainted area must be the face's box, 80,90 at 110x97, clipped to the picture's
    // rectangle.
    EXPECT_EQ(painted.region.boundingRect(), QRect(80, 90, 110, 97) & picture->rect());
}

// A window that goes lets go of its backdrop and reads it again when it
// comes back: it looks the same as before.
TEST_F(FormViewTest, AWindowBackFromTheTrayShowsItsBackdropAgain)
{
    // The window is grabbed before it is tucked, so the image after the round trip can be compared
    // pixel for pixel.
    const QImage before = view->grab().toImage();
    view->setTucked(true);
    EXPECT_FALSE(view->isVisible());
    view->setTucked(false);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->grab().toImage(), before);
}

TEST_F(FormViewTest, ScrollBarFollowsItsModel)
{
    Form1& f = game.form();
    // After refresh, the bar must carry the model's range (maximum 270) and its value of 120.
    f.VScroll1.setValue(120);
    view->refresh();
    auto* bar = test::widgetAt<QScrollBar>(*view, f.VScroll1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 270);
    EXPECT_EQ(bar->value(), 120);
}

}   // namespace
