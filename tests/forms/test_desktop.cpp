// The views of a whole program: what they show while a question is open,
// and that no window shows again once the program has ended.

#include "forms/desktop.h"
#include "platform/recording_sound.h"
#include "platform/virtual_time.h"
#include "support/widgets.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <string>
#include <vector>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

// Answers from a given answer and looks at the screen when asked.
class LookingAsker : public QuestionBox {
public:
    bool askYesNo(const QString&, const QString&) override
    {
        if (onAsk)
            onAsk();
        return answer;
    }
    std::function<void()> onAsk;
    bool answer = false;
};

class DesktopTest : public ::testing::Test {
protected:
    DesktopTest()
        : previousDir_(QDir::currentPath()), desktop(asker),
          program(Ports{time, time, sound, desktop.questions(), QStringLiteral(MIREL_PROGRAM_DIR),
                        [this] { desktop.end(); }})
    {
        installFontSubstitutions();
        program.start();
        desktop.show(program);
        program.form3().formClick();
        desktop.refresh();
    }
    ~DesktopTest() override
    {
        desktop.discardViews();
        QDir::setCurrent(previousDir_);
    }

    FormView& mainView()
    {
        for (const auto& view : desktop.views())
            if (&view->model() == &program.form1())
                return *view;
        throw std::logic_error("no view of the main window");
    }
    static QString shown(const QString& caption) { return QString(caption).replace('\r', '\n'); }

    QString previousDir_;
    VirtualTime time;
    RecordingSoundSystem sound;
    LookingAsker asker;
    Desktop desktop;
    Program program;
};

// The exit question opens over her exit face and the line shown again, not
// over what the window showed before the click.
TEST_F(DesktopTest, AQuestionOpensOverWhatTheHandlerHasDoneSoFar)
{
    Form1& f = program.form1();
    f.Command1_mousedown(kLeftButton);   // the speech label shows the zoom's message
    desktop.refresh();
    QLabel* speech = test::widgetAt<QLabel>(mainView(), f.Label1);
    ASSERT_NE(speech, nullptr);
    ASSERT_NE(speech->text(), shown(program.state.linetext));

    QString speechAtQuestion;
    asker.onAsk = [&] { speechAtQuestion = speech->text(); };
    f.buttonClick(QStringLiteral("Command4"));
    EXPECT_EQ(program.state.faceno, 14);
    EXPECT_EQ(speechAtQuestion, shown(f.Label1.caption));
}

// After Yes the windows go and stay gone, though the click's own refresh
// still follows the handler.
TEST_F(DesktopTest, AfterYesNoWindowShowsAgain)
{
    FormView& view = mainView();
    ASSERT_TRUE(view.isVisible());
    auto* exitButton = test::widgetAt<QAbstractButton>(view, program.form1().Command4);
    ASSERT_NE(exitButton, nullptr);
    asker.answer = true;
    exitButton->click();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(program.running());
    for (const auto& each : desktop.views())
        EXPECT_FALSE(each->isVisible()) << each->model().name.toStdString();
}

// The main window is readied while the opening window shows: made and
// styled but not shown. At the click it shows before the opening window
// hides, so one of them is always on the screen.
TEST(DesktopStart, TheMainWindowIsReadyBeforeTheClickAndShowsBeforeTheOpeningHides)
{
    const QString previousDir = QDir::currentPath();
    VirtualTime time;
    RecordingSoundSystem sound;
    LookingAsker asker;
    Desktop desktop(asker);
    Program program(Ports{time, time, sound, desktop.questions(), QStringLiteral(MIREL_PROGRAM_DIR),
                          [&desktop] { desktop.end(); }});
    installFontSubstitutions();
    program.start();
    desktop.show(program);
    ASSERT_EQ(desktop.viewOf(program.form1()), nullptr);
    desktop.prepareViews();
    FormView* main = desktop.viewOf(program.form1());
    FormView* opening = desktop.viewOf(program.form3());
    ASSERT_NE(main, nullptr);
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(main->testAttribute(Qt::WA_WState_Created));
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(opening->isVisible());

    // Records the order in which the windows come and go.
    struct Order : QObject {
        std::vector<std::string> events;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
                events.push_back(watched->objectName().toStdString() +
                                 (event->type() == QEvent::Show ? " shows" : " hides"));
            return false;
        }
    } order;
    main->setObjectName(QStringLiteral("main"));
    opening->setObjectName(QStringLiteral("opening"));
    main->installEventFilter(&order);
    opening->installEventFilter(&order);
    program.form3().formClick();
    desktop.refresh();
    EXPECT_EQ(order.events, (std::vector<std::string>{"main shows", "opening hides"}));
    EXPECT_TRUE(main->isVisible());
    desktop.discardViews();
    QDir::setCurrent(previousDir);
}

}   // namespace
