// The windows by keyboard and to a screen reader: Tab in reading order,
// keys that press buttons as clicks do, the buttons' names, what her view
// shows, and each new line of hers read out.

#include "forms/window_facts.h"
#include "forms/form1.h"
#include "platform/form_view.h"
#include "support/game_fixture.h"
#include "support/widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

// The widgets Tab stops at, from `from` round to it again.
std::vector<QWidget*> tabStops(QWidget* from)
{
    std::vector<QWidget*> stops{from};
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(w->window()))
            stops.push_back(w);
    return stops;
}

void press(QWidget* target, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
    QApplication::processEvents();   // the handlers run after the event
}

// A window of its own whose handlers only write down what reached them; the
// button on the right fills the list, as a menu button does.
class KeyForm : public FormModel {
public:
    KeyForm()
    {
        clientSize = {300, 200};
        visible = true;
        for (Control* c : std::initializer_list<Control*>{&Low, &List, &Right, &Left})
            addControl(*c);
        Left.caption = QStringLiteral("左");
        Right.caption = QStringLiteral("右");
        Low.caption = QStringLiteral("下");
    }
    CommandButton Left{QStringLiteral("Left"), {0, 0, 60, 20}};
    CommandButton Right{QStringLiteral("Right"), {100, 10, 60, 20}};   // the same row, a little lower
    ListBox List{QStringLiteral("List"), {0, 50, 100, 40}};
    CommandButton Low{QStringLiteral("Low"), {200, 120, 60, 20}};
    QStringList calls;

    void formClick() override { calls << QStringLiteral("window"); }
    void buttonClick(const QString& b) override
    {
        calls << QStringLiteral("click %1").arg(b);
        if (b == QLatin1String("Right"))
            List.items = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")};
    }
    void listClick(const QString& l) override
    {
        calls << QStringLiteral("choose %1").arg(List.text);
        List.clear();
        (void)l;
    }
    void buttonMouseDown(const QString& b, int mouse) override
    {
        calls << QStringLiteral("down %1 %2").arg(b).arg(mouse);
    }
};

TEST(Keyboard, TabGoesRowByRowFromTheTopAndKeysPressButtonsAsClicksDo)
{
    KeyForm form;
    FormView view(form, {});
    auto* list = test::widgetAt<QListWidget>(view, form.List);
    auto* left = test::widgetAt<QAbstractButton>(view, form.Left);
    auto* right = test::widgetAt<QAbstractButton>(view, form.Right);
    auto* low = test::widgetAt<QAbstractButton>(view, form.Low);
    ASSERT_TRUE(list && left && right && low);
    EXPECT_EQ(view.focusWidget(), left) << "the first in reading order has the focus first";
    EXPECT_EQ(tabStops(left), (std::vector<QWidget*>{left, right, list, low}));
    EXPECT_EQ(left->accessibleName(), "左");

    struct Case {
        int key;
        QStringList calls;
    };
    for (const Case& c :
         {Case{Qt::Key_Space, {"down Left 1", "click Left"}}, Case{Qt::Key_Return, {"down Left 1", "click Left"}},
          Case{Qt::Key_Enter, {"down Left 1", "click Left"}}, Case{Qt::Key_Menu, {"down Left 2"}},
          Case{Qt::Key_A, {}}}) {
        SCOPED_TRACE(c.key);
        form.calls.clear();
        press(left, c.key);
        EXPECT_EQ(form.calls, c.calls);
    }

    form.calls.clear();
    form.Left.enabled = false;
    view.refresh();
    press(left, Qt::Key_Space);
    EXPECT_TRUE(form.calls.filter("Left").isEmpty()) << "a disabled button takes no key";
    form.calls.clear();

    // Keys no control takes go to the window: Enter is a click on it.
    press(&view, Qt::Key_Return);
    press(&view, Qt::Key_Escape);
    EXPECT_EQ(form.calls, QStringList{"window"});
}

// A button that fills the list sends the focus to its first entry: the
// arrow keys then move in the list, not between the buttons, and Enter
// takes the entry they reach.
TEST(Keyboard, AMenuThatFillsTheListTakesTheFocusToItsFirstEntry)
{
    KeyForm form;
    std::unique_ptr<FormView> view;
    view = std::make_unique<FormView>(form, [&view] { view->refresh(); });
    auto* list = test::widgetAt<QListWidget>(*view, form.List);
    auto* right = test::widgetAt<QAbstractButton>(*view, form.Right);
    auto* left = test::widgetAt<QAbstractButton>(*view, form.Left);
    ASSERT_TRUE(list && right && left);

    struct Case {
        std::vector<int> keys;   // after the menu opened
        QString chosen;
    };
    for (const Case& c : {Case{{Qt::Key_Return}, "一"}, Case{{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "三"},
                          Case{{Qt::Key_Down, Qt::Key_Up, Qt::Key_Enter}, "一"}}) {
        SCOPED_TRACE(c.chosen.toStdString());
        form.calls.clear();
        right->setFocus();
        press(right, Qt::Key_Return);
        ASSERT_EQ(view->focusWidget(), list);
        EXPECT_EQ(list->currentRow(), 0);
        for (int key : c.keys)
            press(view->focusWidget(), key);
        EXPECT_EQ(form.calls, (QStringList{"down Right 1", "click Right", "choose " + c.chosen}));
        EXPECT_EQ(list->count(), 0);
    }

    // A button that leaves the list as it is leaves the focus where it was.
    left->setFocus();
    press(left, Qt::Key_Space);
    EXPECT_EQ(view->focusWidget(), left);
}

// A line with its shadow copy behind it (as the event window shows her
// lines): a screen reader finds the line once, not the shadow.
TEST(AccessShadow, AShadowCopyOfALineIsNotReadTwice)
{
    struct ShadowForm : FormModel {
        ShadowForm()
        {
            clientSize = {300, 200};
            visible = true;
            addControl(Shadow);
            addControl(Line);
            Shadow.caption = Line.caption = QStringLiteral("ただいま！");
            Shadow.decorative = true;
        }
        Label Shadow{QStringLiteral("Shadow"), {2, 1, 200, 40}};
        Label Line{QStringLiteral("Line"), {0, 0, 200, 40}};
    } form;
    FormView view(form, [&view] { view.refresh(); });
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(window, nullptr);
    QStringList names;
    for (int i = 0; i < window->childCount(); ++i)
        names << window->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, QStringList{"ただいま！"});
    EXPECT_EQ(window->indexOfChild(window->child(0)), 0);
}

class Access : public ::testing::Test {
protected:
    void SetUp() override
    {
        installFontSubstitutions();
        game.startAndOpenMain();
        view = std::make_unique<FormView>(game.form(), [this] { view->refresh(); });
        view->announced = [this](const QString& line) { readOut << line; };
    }
    QString nameOf(QWidget* w) const
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QStringLiteral("<none>");
    }

    test::GameFixture game;
    std::unique_ptr<FormView> view;
    QStringList readOut;   // what the speech label announced
};

TEST_F(Access, EveryButtonHasItsNameAndHerViewSaysWhatSheWears)
{
    Form1& f = game.form();
    for (Control* c : f.controls()) {
        auto* button = dynamic_cast<CommandButton*>(c);
        if (!button || !button->visible)
            continue;
        SCOPED_TRACE(button->name.toStdString());
        auto* w = test::widgetAt<QAbstractButton>(*view, *button);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(button->caption.isEmpty());
        EXPECT_EQ(nameOf(w), button->caption);
    }
    auto* list = test::widgetAt<QListWidget>(*view, f.List1);
    EXPECT_EQ(nameOf(list), "コマンド");
    EXPECT_EQ(nameOf(test::widgetAt<QListWidget>(*view, f.File1)), "会話ファイル");
    EXPECT_EQ(nameOf(test::widgetAt<QScrollBar>(*view, f.VScroll1)), "視点（上下）");
    EXPECT_EQ(nameOf(test::widgetAt<QScrollBar>(*view, f.HScroll1)), "視点（左右）");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), f.caption);

    // Tab in reading order, from the talk button that has the focus first.
    QStringList stops;
    for (QWidget* w : tabStops(view->focusWidget()))
        for (Control* c : f.controls())
            if (w->geometry() == c->geometry) {
                stops << c->name;
                break;
            }
    EXPECT_EQ(stops.join(' '), test::kWindowFacts.tabStops);

    QWidget* her = nullptr;
    for (QWidget* w : view->findChildren<QWidget*>())
        if (w->geometry() == f.Picture2.geometry && !qobject_cast<QAbstractButton*>(w))
            her = w;
    ASSERT_NE(her, nullptr);
    EXPECT_EQ(nameOf(her), f.state().costume);
    f.state().costume = QStringLiteral("浴衣");
    view->refresh();
    EXPECT_EQ(nameOf(her), "浴衣");
}

// Her new lines are announced on the speech label (Qt's name-change event,
// which a screen reader follows); nothing else is.
TEST_F(Access, EachNewLineOfHersIsReadOutAndTheFiguresAreTheirValues)
{
    Form1& f = game.form();
    auto* speech = test::widgetAt<QLabel>(*view, f.Label1);
    ASSERT_NE(speech, nullptr);
    readOut.clear();

    f.Label1.caption = QStringLiteral("おはよう！");
    view->refresh();
    view->refresh();   // the same line is not read again
    f.Label1.caption = QStringLiteral("いい天気だね");
    // A gauge's figure, in the edition that shows the gauges.
    auto* gauge = dynamic_cast<Label*>(f.control(QStringLiteral("Label2")));
    if (gauge)
        gauge->caption = QStringLiteral("42");
    view->refresh();
    EXPECT_EQ(readOut, (QStringList{"おはよう！", "いい天気だね"}));
    EXPECT_EQ(nameOf(speech), "いい天気だね");

    // The gauges' figures, in the edition that shows them, are labels that
    // say whose value they show.
    if (gauge) {
        EXPECT_EQ(nameOf(test::widgetAt<QLabel>(*view, *gauge)), "機嫌値 42");
    }
}

}   // namespace
