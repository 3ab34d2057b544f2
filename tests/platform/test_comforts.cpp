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
    EnvGuard(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvGuard() { had_ ? void(qputenv(name_, old_)) : void(qunsetenv(name_)); }

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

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
        fresh.setWindowPlace("Form1", {-20, 310});
    }
    ASSERT_TRUE(QFile::exists(path));
    UserSettings next(path);
    EXPECT_TRUE(next.stayInFront());
    EXPECT_EQ(next.voiceVolume(), 35);
    EXPECT_EQ(next.musicVolume(), 100);
    EXPECT_EQ(next.windowPlace("Form1"), QPoint(-20, 310));
    EXPECT_FALSE(next.windowPlace("Form3"));
}

TEST(UserSettings, AHandEditedFileReadsAsDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mirel.conf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[sound]\nvoiceVolume=loud\nmusicVolume=-5\n[places]\nForm1=here\n");
    file.close();
    UserSettings settings(path);
    EXPECT_EQ(settings.voiceVolume(), 100);
    EXPECT_EQ(settings.musicVolume(), 0);
    EXPECT_FALSE(settings.windowPlace("Form1"));
}

TEST(UserSettings, LiveInTheConfigFolderTheEnvironmentNames)
{
    {
        EnvGuard xdg("XDG_CONFIG_HOME", "/tmp/elsewhere/config");
        EXPECT_EQ(UserSettings::defaultPath("mirel1"), "/tmp/elsewhere/config/mirel1/mirel1.conf");
    }
    EnvGuard home("HOME", "/tmp/someone");
    for (const QByteArray& ignored : {QByteArray(), QByteArray("relative/config")}) {
        EnvGuard xdg("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(UserSettings::defaultPath("mirel"), "/tmp/someone/.config/mirel/mirel.conf") << ignored.data();
    }
}

TEST(WindowPlaces, APlaceCountsWhileTheTopEdgeCanBeGrabbed)
{
    const QList<QRect> twoScreens{{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    const QSize window(765, 586);
    struct Case {
        const char* what;
        QPoint topLeft;
        bool kept;
    } cases[] = {
        {"inside the first screen", {100, 100}, true},
        {"on the second screen", {2000, 300}, true},
        {"across both screens", {900, 50}, true},
        {"mostly off to the left, 64 pixels seen", {64 - 765, 200}, true},
        {"63 pixels seen on the left", {63 - 765, 200}, false},
        {"its top above the screen", {100, -1}, false},
        {"its top 31 pixels from the bottom", {100, 1024 - 31}, false},
        {"its top 32 pixels above the first screen's bottom", {100, 1024 - 32}, true},
        {"below the first, beside the taller second", {100, 1040}, false},
        {"where a screen was unplugged", {3300, 100}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeOnScreens(QRect(c.topLeft, window), twoScreens), c.kept) << c.what;
    EXPECT_FALSE(placeOnScreens(QRect({0, 0}, window), {}));
}

TEST(WindowPlaces, KeepOnScreenMovesAsLittleAsItCan)
{
    const QRect screen(0, 0, 1280, 1024);
    EXPECT_EQ(keepOnScreen({100, 100, 400, 300}, screen), QPoint(100, 100));
    EXPECT_EQ(keepOnScreen({1000, -40, 400, 300}, screen), QPoint(880, 0));
    EXPECT_EQ(keepOnScreen({-10, 900, 400, 300}, screen), QPoint(0, 724));
    EXPECT_EQ(keepOnScreen({50, 50, 2000, 2000}, screen), QPoint(0, 0));   // too large: its top left shows
}

TEST(WindowPlaces, AWindowComesBackWhereItWasAndAnotherOverIt)
{
    QTemporaryDir dir;
    UserSettings settings(dir.filePath("places.conf"));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint moved = screen.topLeft() + QPoint(37, 41);
    {
        WindowPlaces places(settings);
        QWidget window;
        window.resize(200, 150);
        places.remember(window, "Form1");
        window.show();
        window.move(moved);
        QCoreApplication::processEvents();
        EXPECT_EQ(settings.windowPlace("Form1"), moved);
    }
    WindowPlaces places(settings);
    QWidget main, event;
    main.resize(200, 150);
    event.resize(100, 50);
    places.remember(main, "Form1");
    places.over(event, main);
    main.show();
    EXPECT_EQ(main.pos(), moved);
    main.hide();
    event.show();
    // Centred over her window (within the frame's margins, which are known
    // only once a window shows).
    EXPECT_LE((event.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 8)
        << event.frameGeometry().center().x() << ',' << event.frameGeometry().center().y();
    EXPECT_FALSE(settings.windowPlace("Form2"));

    // A place no screen shows any more is not taken.
    settings.setWindowPlace("Form3", screen.bottomRight() + QPoint(500, 500));
    QWidget opening;
    opening.resize(200, 150);
    places.remember(opening, "Form3");
    opening.show();
    EXPECT_TRUE(placeOnScreens(opening.frameGeometry(), {screen}));
}

TEST(Autostart, TheEntryStartsThisProgramAndPassesTheValidator)
{
    QTemporaryDir home;
    const QString program = home.filePath("my programs/mirel1");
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
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate (desktop-file-utils) is missing";
    QProcess check;
    check.start(validator, {autostart.entryPath()});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    EXPECT_TRUE(check.readAllStandardOutput().isEmpty());

    ASSERT_TRUE(autostart.setEnabled(false));
    EXPECT_FALSE(autostart.enabled());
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
    deferred.setVolume(SoundKind::Voice, 30);
    deferred.begin([&real] {
        auto system = std::make_unique<RecordingSoundSystem>();
        real = system.get();
        return std::unique_ptr<SoundSystem>(std::move(system));
    });
    deferred.settle();
    ASSERT_TRUE(real);
    EXPECT_EQ(real->voiceVolume, 30);
    EXPECT_EQ(real->musicVolume, 100);   // never set: as the system starts
    deferred.setVolume(SoundKind::Music, 120);
    EXPECT_EQ(real->musicVolume, 100);   // clamped by the system
    deferred.setVolume(SoundKind::Music, 5);
    EXPECT_EQ(real->musicVolume, 5);
}

// A window with a box and a slider, as the settings window has them.
class TickAndSlide : public FormModel {
public:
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
    ASSERT_TRUE(box && slider);
    EXPECT_EQ(box->text(), "いつも手前に表示する");
    EXPECT_EQ(slider->accessibleName(), "音声の音量");
    EXPECT_EQ(slider->value(), 50);
    EXPECT_TRUE(slider->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(box->nextInFocusChain(), slider);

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
    EXPECT_EQ(changes, 3);

    // The model's values show when it changes them itself.
    model.Level.setValue(7);
    model.Box.setChecked(false);
    view.refresh();
    EXPECT_EQ(slider->value(), 7);
    EXPECT_FALSE(box->isChecked());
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
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(model.visible);   // the window itself still shows, as far as its rules know
    view.setTucked(false);
    EXPECT_TRUE(view.isVisible());
}

}   // namespace
