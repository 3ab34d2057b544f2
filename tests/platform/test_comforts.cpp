// The comforts around her windows: the user's settings file, where a
// remembered window may come back, the autostart entry, the loudness passed
// to the sound system, and the settings window's controls in a view.

#include "platform/autostart.h"
#include "platform/deferred_sound.h"
#include "platform/form_view.h"
#include "platform/recording_sound.h"
#include "platform/user_settings.h"
#include "platform/window_places.h"
#include "support/widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <gtest/gtest.h>

using namespace mirel;

namespace {

// Sends the press and the release straight to the widget and returns once both are handled,
// without going through focus. Widgets that act only on the release, as Qt buttons do for Space,
// need both.
void press(QWidget* target, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

// Sets an environment variable for the life of the guard.
class EnvGuard {
public:
    // had_ is read on its own because qgetenv gives an empty array both for an unset variable and
    // for one set to empty. The destructor relies on it to unset the variable again rather than
    // leave an empty value behind, which later tests would read as set.
    EnvGuard(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvGuard() { had_ ? void(qputenv(name_, old_)) : void(qunsetenv(name_)); }

private:
    // Points at the caller's string, normally a literal, which must outlive the guard because the
    // destructor uses it.
    const char* name_;
    QByteArray old_;
    bool had_;
};

// The first object is scoped so that what it wrote is on disk before a second object reads the
// same file, as the next start would. The subfolder does not exist in the fresh temporary folder,
// so saving must create it.
TEST(UserSettings, StartEmptyAndKeepWhatWasSetForTheNextStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mirel1/mirel1.conf");
    {
        UserSettings fresh(path);
        EXPECT_FALSE(fresh.stayInFront());
        EXPECT_EQ(fresh.voiceVolume(), 100);
        EXPECT_EQ(fresh.musicVolume(), 100);
        EXPECT_FALSE(fresh.windowPlace("Form1"));
        fresh.setStayInFront(true);
        fresh.setVoiceVolume(35);
        fresh.setMusicVolume(140);   // clamped
        // A place partly off a screen is kept as it was given; bringing it back onto a screen is
        // left to WindowPlaces.
        fresh.setWindowPlace("Form1", {-20, 310});
    }
    ASSERT_TRUE(QFile::exists(path));
    UserSettings next(path);
    EXPECT_TRUE(next.stayInFront());
    EXPECT_EQ(next.voiceVolume(), 35);
    // 140 is over the 0..100 range and was kept as 100.
    EXPECT_EQ(next.musicVolume(), 100);
    EXPECT_EQ(next.windowPlace("Form1"), QPoint(-20, 310));
    // A form never placed reads as no value at all, which is not the same as a place at (0, 0).
    EXPECT_FALSE(next.windowPlace("Form3"));
}

TEST(UserSettings, AHandEditedFileReadsAsDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mirel.conf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Every value has the wrong form or range: a word where a number goes, a volume below 0, and a
    // place that is not a point.
    file.write("[sound]\nvoiceVolume=loud\nmusicVolume=-5\n[places]\nForm1=here\n");
    file.close();
    UserSettings settings(path);
    EXPECT_EQ(settings.voiceVolume(), 100);
    // A number out of range is clamped, so -5 gives 0, while the unreadable word falls back to the
    // default of 100.
    EXPECT_EQ(settings.musicVolume(), 0);
    EXPECT_FALSE(settings.windowPlace("Form1"));
}

TEST(UserSettings, LiveInTheConfigFolderTheEnvironmentNames)
{
    {
        EnvGuard xdg("XDG_CONFIG_HOME", "/tmp/elsewhere/config");
        // An absolute XDG_CONFIG_HOME is used as it is, and the name gives both the folder and the
        // file's base name.
        EXPECT_EQ(UserSettings::defaultPath("mirel1"), "/tmp/elsewhere/config/mirel1/mirel1.conf");
    }
    EnvGuard home("HOME", "/tmp/someone");
    // An empty value and a relative one are both ignored, as the XDG base directory rules ask, so
    // the path falls back to $HOME/.config. Each inner guard is undone before the next value is
    // tried.
    for (const QByteArray& ignored : {QByteArray(), QByteArray("relative/config")}) {
        EnvGuard xdg("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(UserSettings::defaultPath("mirel"), "/tmp/someone/.config/mirel/mirel.conf") << ignored.data();
    }
}

// Two screens side by side, the first with a panel along its bottom.
const QList<ScreenArea> kTwoScreens{{{0, 0, 1280, 1024}, {0, 0, 1280, 992}},
                                    {{1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}}};

// Each screen is given as its whole geometry and its work area. A place counts as whole when it
// lies on the screens' geometry, even over a panel; only a window that must move is put inside the
// nearest work area. Worked: at (3000, 900) the window's right edge 3766 and bottom 1510 pass the
// second screen's 3200 and 1080, so it comes at (3200 - 767, 1080 - 611) = (2433, 469).
TEST(WindowPlaces, AWindowComesBackWhereItWasOrIntoTheNearestWorkArea)
{
    const QSize window(767, 611);
    struct Case {
        const char* what;
        QPoint topLeft, comesAt;
    } cases[] = {
        {"inside the first screen", {100, 100}, {100, 100}},
        {"on the second screen", {2000, 300}, {2000, 300}},
        {"across both screens, wholly on them", {900, 50}, {900, 50}},
        {"over the first screen's panel, still on the screen", {100, 1024 - 611}, {100, 1024 - 611}},
        {"half off the first screen's left", {-300, 200}, {0, 200}},
        {"its top above the screen", {100, -1}, {100, 0}},
        {"half off the first screen's bottom, into its work area", {100, 800}, {100, 992 - 611}},
        {"below the first, beside the taller second: onto the first", {100, 1040}, {100, 992 - 611}},
        {"half off the second screen's right", {3000, 900}, {3200 - 767, 1080 - 611}},
        {"where a screen was unplugged, nearest the second", {3300, 100}, {3200 - 767, 100}},
        {"far below both, nearest the first", {10, 5000}, {10, 992 - 611}},
    };
    for (const Case& c : cases) {
        // The two functions must agree: a place is left alone exactly when it lies whole on the
        // screens.
        EXPECT_EQ(wholeOnScreens(QRect(c.topLeft, window), kTwoScreens), c.topLeft == c.comesAt) << c.what;
        EXPECT_EQ(comeBack(QRect(c.topLeft, window), kTwoScreens), c.comesAt) << c.what;
    }
    // A place on a large screen, back on a smaller one.
    const QList<ScreenArea> small{{{0, 0, 1280, 800}, {0, 0, 1280, 800}}};
    // At (1700, 900) the 767 by 611 window overruns a 1280 by 800 screen on both axes, so it is
    // pushed into its bottom-right corner at (513, 189).
    EXPECT_EQ(comeBack(QRect({1700, 900}, window), small), QPoint(1280 - 767, 800 - 611));
    EXPECT_EQ(comeBack(QRect({20, 30}, window), {}), QPoint(20, 30)) << "no screen known: left as it is";
}

// Half the difference in size is rounded up: over a 767 by 611 window at (200, 100), (767 - 362) /
// 2 = 202.5 gives 203 and (611 - 246) / 2 = 182.5 gives 183, so (403, 283). Where the result
// leaves the work area it is clamped: in the corner -31 and -23 become 0; over the panel 839 + 246
// passes 992, so y is 746. The window across both screens covers 280 pixels of the first and 487
// of the second, so the second holds it and x 1203 is raised to 1280.
TEST(WindowPlaces, AWindowThatBelongsToAnotherOpensCentredOverIt)
{
    const QSize settings(362, 246);
    struct Case {
        const char* what;
        QRect anchor;
        QPoint opensAt;
    } cases[] = {
        {"over her window", {200, 100, 767, 611}, {403, 283}},
        {"her window in the top left corner", {0, 0, 300, 200}, {0, 0}},
        {"her window over the panel: above it", {100, 900, 767, 124}, {303, 992 - 246}},
        {"her window on the second screen", {2500, 400, 767, 611}, {2703, 583}},
        {"her window across both: on the screen it covers most", {1000, 100, 767, 611}, {1280, 283}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredOver(settings, c.anchor, kTwoScreens), c.opensAt) << c.what;
    // The main window (larger) in the opening window's place.
    const QRect opening(640, 290, 642, 501);
    // The window is larger than its anchor here, so the offsets are negative, and yet the centres
    // must meet.
    const QPoint main = centredOver({767, 611}, opening, {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    EXPECT_EQ(QRect(main, QSize(767, 611)).center(), opening.center());
}

TEST(WindowPlaces, KeepOnScreenMovesAsLittleAsItCan)
{
    const QRect screen(0, 0, 1280, 1024);
    // Worked: x 1000 + 400 passes 1280, giving 880, and y -40 is raised to 0; in the next case x
    // -10 becomes 0 and y 900 + 300 passes 1024, giving 724.
    EXPECT_EQ(keepOnScreen({100, 100, 400, 300}, screen), QPoint(100, 100));
    EXPECT_EQ(keepOnScreen({1000, -40, 400, 300}, screen), QPoint(880, 0));
    EXPECT_EQ(keepOnScreen({-10, 900, 400, 300}, screen), QPoint(0, 724));
    EXPECT_EQ(keepOnScreen({50, 50, 2000, 2000}, screen), QPoint(0, 0));   // too large: its top left shows
}

// Uses real widgets and the primary screen's available geometry, so frame margins and
// window-manager moves take part.
TEST(WindowPlaces, AWindowComesBackWhereItWasAndAnotherOverIt)
{
    QTemporaryDir dir;
    UserSettings settings(dir.filePath("places.conf"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint moved = screen.topLeft() + QPoint(37, 41);
    {
        WindowPlaces places(settings);
        QWidget opening, window;
        opening.resize(120, 80);
        window.resize(200, 150);
        opening.move(screen.topLeft() + QPoint(300, 200));
        opening.show();
        // A first start: in the opening window's place.
        places.remember(window, "Form1", [&opening] { return &opening; });
        window.show();
        EXPECT_EQ(window.frameGeometry().center(), opening.frameGeometry().center());
        window.move(moved);
        // The place is read from the settings only after pending events run, which is when the
        // move reaches WindowPlaces.
        QCoreApplication::processEvents();
        EXPECT_EQ(settings.windowPlace("Form1"), moved);
    }
    // A new WindowPlaces over the same settings plays the next start.
    WindowPlaces places(settings);
    QWidget opening, main, event;
    opening.resize(120, 80);
    main.resize(200, 150);
    event.resize(100, 50);
    places.remember(main, "Form1", [&opening] { return &opening; });
    places.over(event, main);
    main.show();
    EXPECT_EQ(main.pos(), moved) << "a place kept comes before the opening window's";
    main.hide();
    event.show();
    // Centred over her window (within the frame's margins, which are known
    // only once a window shows).
    EXPECT_LE((event.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 8)
        << event.frameGeometry().center().x() << ',' << event.frameGeometry().center().y();
    EXPECT_FALSE(settings.windowPlace("Form2"));

    // A place no screen shows any more: the window comes wholly on the screen.
    settings.setWindowPlace("Form3", screen.bottomRight() + QPoint(500, 500));
    // Hidden before remember so that the kept place is applied when it shows again.
    opening.hide();
    places.remember(opening, "Form3");
    opening.show();
    // The kept place is 500 pixels past the screen's bottom-right corner; the window is pulled
    // back until its frame's bottom-right corner meets that corner.
    EXPECT_EQ(opening.frameGeometry().bottomRight(), screen.bottomRight());
}

TEST(WindowPlaces, TheFrameKeptFromTheLastStartPlacesTheFirstWindow)
{
    QTemporaryDir dir;
    UserSettings settings(dir.filePath("places.conf"));
    EXPECT_FALSE(settings.frameMargins());
    // Margins run left, top, right, bottom, as the check below bears out.
    settings.setFrameMargins({1, 22, 1, 4});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    settings.setWindowPlace("Form3", screen.bottomRight());
    WindowPlaces places(settings);
    QWidget opening;
    opening.setWindowFlag(Qt::FramelessWindowHint);   // as a window before the manager frames it
    opening.resize(120, 80);
    places.remember(opening, "Form3");
    opening.show();
    // The window itself goes where the frame's inside will be, the frame
    // kept whole on the screen.
    EXPECT_EQ(opening.geometry().bottomRight(), screen.bottomRight() - QPoint(1, 4));

    // Three numbers, letters, a negative margin and a single word each read as no margins kept.
    for (const char* kept : {"1, 2, 3", "a, b, c, d", "1, 2, 3, -4", "thick"}) {
        QFile file(dir.filePath("edited.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[window]\nframeMargins=") + kept + "\n");
        file.close();
        EXPECT_FALSE(UserSettings(file.fileName()).frameMargins()) << kept;
    }
}

TEST(Autostart, TheEntryStartsThisProgramAndPassesTheValidator)
{
    QTemporaryDir home;
    const QString program = home.filePath("my programs/mirel1");
    // The program path holds a space so that the Exec quoting is put to work; the entry's name is
    // not ASCII so its UTF-8 writing is checked.
    Autostart autostart(home.path(), {"mirel1", "ピコラミレルっち", program});
    EXPECT_EQ(autostart.entryPath(), home.filePath("autostart/mirel1.desktop"));
    EXPECT_FALSE(autostart.enabled());
    ASSERT_TRUE(autostart.setEnabled(true));
    EXPECT_TRUE(autostart.enabled());
    QFile file(autostart.entryPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("\nExec=\"" + program + "\"\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nName=ピコラミレルっち\n"));

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    // The test fails rather than skips when the validator is not installed.
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate (desktop-file-utils) is missing";
    QProcess check;
    check.start(validator, {autostart.entryPath()});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    // Beyond the exit code, the validator must print no warning at all.
    EXPECT_TRUE(check.readAllStandardOutput().isEmpty());

    ASSERT_TRUE(autostart.setEnabled(false));
    EXPECT_FALSE(autostart.enabled());
    // Turning off an entry that is not there counts as success.
    EXPECT_TRUE(autostart.setEnabled(false));   // nothing to remove
}

TEST(Autostart, ExecQuotesEveryPath)
{
    struct Case {
        QString path;
        QString exec;
    } cases[] = {
        {"/usr/lib/mirel/mirel1", R"("/usr/lib/mirel/mirel1")"}, {"/home/a b/mirel", R"("/home/a b/mirel")"},
        {R"(/x/say "hi"/m)", R"("/x/say \\"hi\\"/m")"},          {"/x/$HOME/`id`/m", R"("/x/\\$HOME/\\`id\\`/m")"},
        {R"(/x/back\slash)", R"("/x/back\\\\slash")"},           {"/x/100%/%f", R"("/x/100%%/%%f")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desktopExecArgument(c.path), c.exec) << c.path.toStdString();

    // Each of them written and validated as a whole entry.
    QTemporaryDir home;
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    ASSERT_FALSE(validator.isEmpty());
    for (const Case& c : cases) {
        Autostart autostart(home.path(), {"mirel", "ミレルっち", c.path});
        ASSERT_TRUE(autostart.setEnabled(true));
        QProcess check;
        check.start(validator, {autostart.entryPath()});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << c.path.toStdString() << check.readAllStandardOutput().toStdString();
    }
}

TEST(Autostart, AFolderThatCannotBeWrittenLeavesItOff)
{
    QTemporaryDir home;
    // A plain file named autostart keeps the folder from being made, so writing the entry must
    // fail.
    QFile blocker(home.filePath("autostart"));   // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Autostart autostart(home.path(), {"mirel", "ミレルっち", "/usr/lib/mirel/mirel"});
    EXPECT_FALSE(autostart.setEnabled(true));
    EXPECT_FALSE(autostart.enabled());
}

TEST(DeferredSoundLoudness, IsSetBeforeTheSystemCameAndReachesIt)
{
    QObject gui;
    DeferredSoundSystem deferred(&gui);
    RecordingSoundSystem* real = nullptr;
    // Set before the real system exists; begin and settle must carry it over when the system is
    // handed on.
    deferred.setVolume(SoundKind::Voice, 30);
    deferred.begin([&real] {
        auto system = std::make_unique<RecordingSoundSystem>();
        real = system.get();
        // The raw pointer is only for looking; ownership goes to the deferred system through
        // begin.
        return std::unique_ptr<SoundSystem>(std::move(system));
    });
    deferred.settle();
    ASSERT_TRUE(real);
    EXPECT_EQ(real->voiceVolume, 30);
    EXPECT_EQ(real->musicVolume, 100);   // never set: as the system starts
    deferred.setVolume(SoundKind::Music, 120);
    EXPECT_EQ(real->musicVolume, 100);   // clamped by the system
    deferred.setVolume(SoundKind::Music, 5);
    // A value in range after settle arrives unchanged, which shows that calls now pass straight
    // through.
    EXPECT_EQ(real->musicVolume, 5);
}

// A window with a box and a slider, as the settings window has them.
class TickAndSlide : public FormModel {
public:
    // The box is added first, so the view's focus chain runs from the box to the slider, as the
    // test checks.
    TickAndSlide() : Box("Check1", {10, 10, 200, 24}), Level("Slider1", {10, 50, 200, 24})
    {
        name = "Settings";
        caption = "設定";
        clientSize = {240, 100};
        visible = true;
        Box.caption = "いつも手前に表示する";
        Level.accessibleDescription = "音声の音量";
        Level.setValue(50);
        addControl(Box);
        addControl(Level);
    }
    CheckBox Box;
    Slider Level;
};

TEST(FormViewComforts, BoxAndSliderAnswerTheKeysAndTellTheirNames)
{
    TickAndSlide model;
    int changes = 0;
    model.Box.change = [&changes] { ++changes; };
    FormView view(model, {});
    auto* box = test::widgetAt<QCheckBox>(view, model.Box);
    auto* slider = test::widgetAt<QSlider>(view, model.Level);
    // widgetAt finds the Qt widget the view made for a control; both must exist before anything
    // else is tried.
    ASSERT_TRUE(box && slider);
    EXPECT_EQ(box->text(), "いつも手前に表示する");
    // The model's accessible description becomes the slider's accessible name.
    EXPECT_EQ(slider->accessibleName(), "音声の音量");
    EXPECT_EQ(slider->value(), 50);
    EXPECT_TRUE(slider->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(box->nextInFocusChain(), slider);

    // Worked: Space, Return and Enter each toggle the box, giving on, off, on; on the slider Right
    // adds 1 (51), PageUp adds 10 (61), End goes to the maximum 100 and Left takes 1 away (99).
    struct Step {
        QWidget* target;
        Qt::Key key;
        bool checked;
        int level;
    } steps[] = {
        {box, Qt::Key_Space, true, 50},    {box, Qt::Key_Return, false, 50},   {box, Qt::Key_Enter, true, 50},
        {slider, Qt::Key_Right, true, 51}, {slider, Qt::Key_PageUp, true, 61}, {slider, Qt::Key_End, true, 100},
        {slider, Qt::Key_Left, true, 99},
    };
    for (const Step& s : steps) {
        press(s.target, s.key);
        QCoreApplication::processEvents();   // the handler runs after the key
        EXPECT_EQ(model.Box.checked(), s.checked) << s.key;
        EXPECT_EQ(model.Level.value(), s.level) << s.key;
    }
    // Only the box has a change handler, so the three toggles count and the slider's moves do not.
    EXPECT_EQ(changes, 3);

    // The model's values show when it changes them itself.
    model.Level.setValue(7);
    model.Box.setChecked(false);
    // refresh pushes the model's values into the widgets; without it they keep showing what the
    // keys set.
    view.refresh();
    EXPECT_EQ(slider->value(), 7);
    EXPECT_FALSE(box->isChecked());
    // Setting the widgets during refresh does not write back into the model.
    EXPECT_EQ(model.Level.value(), 7);
}

TEST(FormViewComforts, ATuckedWindowStaysHiddenUntilBroughtBack)
{
    TickAndSlide model;
    FormView view(model, {});
    view.refresh();
    EXPECT_TRUE(view.isVisible());
    view.setTucked(true);
    view.refresh();
    // Tucking hides the view even though the model still says visible, and refresh does not undo
    // that.
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(model.visible);   // the window itself still shows, as far as its rules know
    view.setTucked(false);
    // Untucking shows it again at once, without a refresh.
    EXPECT_TRUE(view.isVisible());
}

}   // namespace
