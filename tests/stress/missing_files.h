#pragma once
// Each file the programs read, left out of an otherwise complete program
// directory: a fixed scenario runs with every file and then without each
// one, and the two outcomes are compared (test_missing_files.cpp; the
// window pictures of each edition in test_missing_files_full.cpp and
// test_missing_files_platonic.cpp).

#include "platform/form_view.h"
#include "scenario.h"
#include "stress/stress_support.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace mirel::test::missing {

// Warnings logged while a case runs.
inline QStringList g_warnings;

inline void captureMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << QString::fromLatin1(context.category ? context.category : "default") + ": " + text;
}

class MessageCapture {
public:
    MessageCapture() : previous_(qInstallMessageHandler(captureMessages)) { g_warnings.clear(); }
    ~MessageCapture() { qInstallMessageHandler(previous_); }
    bool has(const QString& category, const QString& name) const
    {
        for (const QString& w : g_warnings)
            if (w.startsWith(category + ':') && w.contains(name))
                return true;
        return false;
    }

private:
    QtMessageHandler previous_;
};

// What the fixed scenario leaves behind, for comparison with the run that
// had every file.
struct Outcome {
    bool running = false;
    bool mainShown = false;
    int mood = -1, hvalue = -1, affection = -1, power = -1, level = -1, shotmode = -1, scene = -1;
    QString costume;
    int listsLeftOpen = 0;
    int menusOpened = 0;
    bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << "running " << o.running << " main " << o.mainShown << " mood " << o.mood << " h " << o.hvalue
              << " aff " << o.affection << " power " << o.power << " level " << o.level << " shot " << o.shotmode
              << " scene " << o.scene << " costume " << o.costume.toStdString() << " lists left open "
              << o.listsLeftOpen << " menus " << o.menusOpened;
}

class Driver {
public:
    // The programs run in their own directory from the start on.
    explicit Driver(const QString& dir) : previousDir_(QDir::currentPath()), scenario_(dir) { QDir::setCurrent(dir); }
    ~Driver()
    {
        views_.clear();
        QDir::setCurrent(previousDir_);
    }

    void exec(const QString& line)
    {
        QString out, notes;
        QTextStream o(&out), n(&notes);
        scenario_.run(line, o, n);
        refreshViews();
    }

    // Views render the windows, as the real programs do: button faces,
    // window backgrounds and cursors are read there.
    void refreshViews()
    {
        Program* p = scenario_.program();
        if (!p)
            return;
        if (views_.empty()) {
            views_.push_back(std::make_unique<FormView>(p->form3(), [] {}));
            views_.push_back(std::make_unique<FormView>(p->form1(), [] {}));
        }
        for (auto& v : views_)
            v->refresh();
    }

    // Opens a menu with its button and chooses one entry: `wanted` picks it
    // (first entry that is not the way back or the pause when empty).
    void menuChoice(const QString& button, Outcome& outcome)
    {
        Form1& f = scenario_.program()->form1();
        auto* b = dynamic_cast<CommandButton*>(f.control(button));
        if (!b || !f.hasControl(*b) || !b->visible || !b->enabled)
            return;
        exec("click " + button);
        const QStringList items = f.List1.items;
        if (items.isEmpty())
            return;
        ++outcome.menusOpened;
        QString entry = items.last();
        for (const QString& item : items)
            if (item != QString::fromUtf8("戻る") && item != QString::fromUtf8("ポーズしただけ")) {
                entry = item;
                break;
            }
        exec("choose " + entry);
        if (!f.List1.items.isEmpty())
            ++outcome.listsLeftOpen;
    }

    Outcome runFixedScenario()
    {
        Outcome outcome;
        exec("clock 2026-05-09T10:15:00");
        exec("start");
        exec("wait 3000");
        exec("click Form3");
        exec("wait 12000");
        Program& p = *scenario_.program();
        Form1& f = p.form1();
        // A costume change first, then one choice of each other menu.
        menuChoice("Command3", outcome);
        bodyPicture = f.Picture1.loadedFile;
        exec("wait 15000");
        exec("mousedown Picture2 1 200 120");
        exec("mousedown Command1 1");
        exec("mousedown Command1 2");
        for (const char* button : {"Command2", "Command9", "Command5", "Command6"}) {
            menuChoice(QString::fromLatin1(button), outcome);
            exec("wait 9000");
        }
        exec("done MMControl1");
        exec("wait 30000");
        const GameState& s = p.state;
        outcome.running = p.running();
        outcome.mainShown = f.visible;
        outcome.mood = s.mood;
        outcome.hvalue = s.hvalue;
        outcome.affection = s.affection;
        outcome.power = s.power;
        outcome.level = s.level;
        outcome.shotmode = s.shotmode;
        outcome.scene = s.scene;
        outcome.costume = s.costume;
        return outcome;
    }

    QString bodyPicture;   // the body picture the costume change loaded

private:
    QString previousDir_;
    Scenario scenario_;
    std::vector<std::unique_ptr<FormView>> views_;
};

// The menus of the fixed scenario that offer entries in the edition under
// test (test_missing_files_full.cpp, test_missing_files_platonic.cpp).
int menusWithEntries();

struct MissingCase {
    const char* name;        // test label
    QStringList files;       // left out; wildcards allowed
    bool pictureWarning;     // a mirel.pictures line must name the (first) file
    bool sameLines = true;   // false: the heroine's lines differ, and with
                             // her faces the mood and power they move
};

inline QSet<QString> expand(const QStringList& patterns)
{
    QSet<QString> names;
    const QStringList all = test::programDataFiles();
    for (const QString& p : patterns) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p));
        for (const QString& name : all)
            if (re.match(name).hasMatch())
                names.insert(name);
    }
    return names;
}

inline std::vector<MissingCase> cases()
{
    return {
        // Start-critical files, one at a time (the window pictures are in
        // their own case below).
        {"start_body", {"ho001.vzp"}, true},
        {"start_face", {"kao01.jpg"}, true},
        {"hand_cursor", {"yubi.cur"}, true},
        // Shown only while a button is held on her view: no view reads it here.
        {"pressed_hand_cursor", {"yubi2.cur"}, false},
        {"default_conversation_file", {QString::fromUtf8("【説明】.csv")}, false, false},
        {"user_conversation_file", {QString::fromUtf8("ミレルのひとりごと.csv")}, false},
        {"opening_tune", {"bgm01.mid"}, false},
        {"main_tune", {"bgm02.mid"}, false},
        {"voice_clip", {"mirel01.wav"}, false},
        {"button_face", {"btn_talk.png"}, false},
        {"button_face_states", {"btn_wardrobe_down.png", "btn_wardrobe_disabled.png"}, false},
        // One of each kind at once.
        {"all_faces", {"kao*"}, false},
        {"all_bodies", {"ho*", "i0*", "nanae*", "yuzuha*"}, false},
        {"all_voice_clips", {"mirel*.wav"}, false},
        {"all_tunes", {"bgm*"}, false},
        {"all_button_faces", {"btn_*"}, false},
        {"all_cursors", {"yubi*"}, false},
        {"all_conversation_files",
         {QString::fromUtf8("【説明】.csv"), QString::fromUtf8("ミレルのひとりごと.csv")},
         false,
         false},
        {"everything", {"*"}, false, false},
    };
}

class MissingFiles : public ::testing::Test {
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }
};

inline void runCases(std::vector<MissingCase> all, bool withCostumeBody)
{
    Outcome baseline;
    QString bodyPicture;
    {
        QTemporaryDir dir;
        ASSERT_TRUE(test::fillProgramDir(dir));
        MessageCapture capture;
        Driver driver(dir.path());
        baseline = driver.runFixedScenario();
        bodyPicture = driver.bodyPicture;
        EXPECT_FALSE(capture.has("mirel.pictures", "")) << g_warnings.join('\n').toStdString();
    }
    ASSERT_TRUE(baseline.running);
    ASSERT_TRUE(baseline.mainShown);
    ASSERT_EQ(baseline.listsLeftOpen, 0);
    ASSERT_GE(baseline.menusOpened, menusWithEntries());

    // The body picture of the costume change, too.
    if (withCostumeBody && !bodyPicture.isEmpty() && bodyPicture != QLatin1String("ho001.vzp"))
        all.push_back({"costume_body", {bodyPicture}, true});

    for (const MissingCase& c : all) {
        SCOPED_TRACE(c.name);
        const QSet<QString> missing = expand(c.files);
        if (missing.isEmpty()) {
            std::printf("[missing] %s: no such file in this build, case left out\n", c.name);
            continue;
        }
        QTemporaryDir dir;
        ASSERT_TRUE(test::fillProgramDir(dir, missing));
        MessageCapture capture;
        const Outcome outcome = Driver(dir.path()).runFixedScenario();
        const QStringList warnings = g_warnings;
        Outcome expected = baseline;
        if (!c.sameLines) {
            for (int v : {outcome.mood, outcome.power}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 100);
            }
            expected.mood = outcome.mood;
            expected.power = outcome.power;
            expected.level = outcome.level;
        }
        EXPECT_EQ(outcome, expected) << "warnings:\n" << warnings.join('\n').toStdString();
        if (c.pictureWarning) {
            EXPECT_TRUE(capture.has("mirel.pictures", c.files.first()))
                << "no mirel.pictures warning names " << c.files.first().toStdString() << "; warnings:\n"
                << warnings.join('\n').toStdString();
        }
    }
}

}   // namespace mirel::test::missing
