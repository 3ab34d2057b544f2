// The outings: from the special menu's entry through the event window and
// back, with every device command in order.

#include "content/event_lines.h"
#include "content/menu_labels.h"
#include "forms/form1.h"
#include "events/outing_game.h"
#include "platform/form_view.h"
#include "support/full_edition.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace mirel;
using test::OutingGame;
using test::whenDrawGives;

namespace {

namespace label = content::label;

// The exact device log expected when an outing opens: the main tune closes, the event window's
// sequencer is set up and bgm01 is opened and played, the outing's voice clip plays, then bgm01 is
// loaded and played once more. The sound log is compared whole, so any extra, missing or reordered
// command fails.
QStringList eventWindowStart(const char* clip)
{
    return {"Form1.MMControl1: close",
            "Form2.MMControl3: Notify=false",
            "Form2.MMControl3: Wait=true",
            "Form2.MMControl3: Shareable=false",
            "Form2.MMControl3: DeviceType=sequencer",
            "Form2.MMControl3: FileName=bgm01.mid",
            "Form2.MMControl3: close",
            "Form2.MMControl3: Open",
            "Form2.MMControl3: stop",
            "Form2.MMControl3: play",
            "Form2.MMControl2: close",
            QStringLiteral("Form2.MMControl2: FileName=%1").arg(clip),
            "Form2.MMControl2: Open",
            "Form2.MMControl2: stop",
            "Form2.MMControl2: play",
            "Form2.MMControl3: FileName=bgm01.mid",
            "Form2.MMControl3: close",
            "Form2.MMControl3: Open",
            "Form2.MMControl3: stop",
            "Form2.MMControl3: play"};
}

// The log expected once the wipe ends: a voice clip on the event window, the main window's tune
// set, Form1.MMControl2 closed, bgm152 opened and played, the event window's devices closed, and
// the welcome-home voice played on Form2.MMControl2.
const QStringList kWayBack{"Form2.MMControl2: FileName=mirel00.wav",
                           "Form2.MMControl2: Open",
                           "Form2.MMControl2: stop",
                           "Form2.MMControl2: play",
                           "Form1.MMControl1: FileName=bgm152.mid",
                           "Form1.MMControl2: close",
                           "Form1.MMControl1: FileName=bgm152.mid",
                           "Form1.MMControl1: Open",
                           "Form1.MMControl1: stop",
                           "Form1.MMControl1: play",
                           "Form2.MMControl3: close",
                           "Form2.MMControl2: close",
                           "Form2.MMControl2: close",
                           "Form2.MMControl2: FileName=mirel261.wav",
                           "Form2.MMControl2: Open",
                           "Form2.MMControl2: stop",
                           "Form2.MMControl2: play"};

// One row per outing: the menu entry to choose, the outing's content, the voice clip its start
// must play and the blue tag of its picture.
struct OutingCase {
    QStringView entry;
    const content::Outing& outing;
    const char* clip;
    int tag;
};

const OutingCase kOutings[] = {
    {label::kDogWalk, content::kDogWalk, "mirel13.wav", OutingGame::kDogWalkTag},
    {label::kLunch, content::kLunch, "mirel22.wav", OutingGame::kLunchTag},
};

// Each outing gets a fresh game, so the log, the state and the window are checked from the same
// starting point.
TEST(Outing, HandsOverToAFreshEventWindowInItsOrder)
{
    for (const OutingCase& c : kOutings) {
        OutingGame game;
        // Set beforehand so the test can see the outing clear it back to 0.
        game.state().outdoor = 1;
        // Read before choosing: afterwards affection must have risen by the outing's own amount
        // and power fallen by exactly one.
        const int16 affection = game.state().affection, power = game.state().power;
        game.choose(c.entry);

        EXPECT_EQ(game.sound.take(), eventWindowStart(c.clip)) << c.clip;
        Form2* form2 = game.form2();
        ASSERT_NE(form2, nullptr);
        EXPECT_TRUE(form2->visible);
        EXPECT_FALSE(game.form1().visible);
        EXPECT_EQ(form2->caption, "イベント画面");
        EXPECT_EQ(form2->clientSize, QSize(637, 479));
        EXPECT_EQ(game.state().ineventwindow, 1);
        EXPECT_EQ(game.state().musicloop, 1);
        EXPECT_EQ(game.state().eventno, c.outing.eventno);
        EXPECT_EQ(game.state().outdoor, 0);
        EXPECT_EQ(game.state().affection, affection + c.outing.affection);
        EXPECT_EQ(game.state().power, power - 1);
        EXPECT_EQ(form2->List1.items, QStringList{"戻る"});
        EXPECT_EQ(form2->Label3.caption, "ＰＯＷＥＲ");
        // The gauge follows the lowered power, e.g. power 100 before the outing gives 56 + 3 * 99
        // = 353.
        EXPECT_EQ(form2->Line4.x2, 56 + 3 * (power - 1));
        EXPECT_EQ(form2->Picture.loadedFile, QString(c.outing.picture.toString()));
        // The blue channel at a point away from the backdrop and gauge tells which picture was
        // loaded: 61 for the dog walk, 62 for the lunch.
        EXPECT_EQ(qBlue(form2->Picture.image.pixel(400, 300)), c.tag);
        // The main window, hidden, has shown the outing's line too.
        EXPECT_EQ(game.state().linetext, form2->eventline);
        EXPECT_EQ(game.form1().Label1.caption, form2->Label1.caption);
    }
}

// The outings show her in what she wears: in each body picture she can set
// out in, the dog walk and the lunch are drawn in it; in any other (here the
// start's uniform, the other tests) they keep the track suit's.
TEST(Outing, ThePictureShowsHerInWhatSheWears)
{
    // For each row of clothes, her body picture (tagged 2) and that row's walk and lunch pictures
    // (tagged 71 and 72) are added to the folder, so each outing's picture can be told apart by
    // its tag.
    for (const content::OutingClothes& row : content::kOutingClothes) {
        SCOPED_TRACE(row.worn.toString().toStdString());
        OutingGame game;
        game.addPicture(row.worn, {404, 824}, 2);
        game.addPicture(row.walk, {637, 479}, 71);
        game.addPicture(row.lunch, {637, 479}, 72);
        const struct {
            QStringView entry, picture;
            int tag;
        } outings[] = {{label::kDogWalk, row.walk, 71}, {label::kLunch, row.lunch, 72}};
        for (const auto& outing : outings) {
            // The body picture is loaded again before each outing, so the choice sees her in this
            // row's clothes both times.
            ASSERT_TRUE(game.form1().Picture1.loadPicture(row.worn.toString()));
            game.choose(outing.entry);
            EXPECT_EQ(game.form2()->Picture.loadedFile, outing.picture.toString());
            EXPECT_EQ(qBlue(game.form2()->Picture.image.pixel(400, 300)), outing.tag);
            // Returning puts the main window back, so the second outing of the row can be chosen.
            game.goBack();
        }
    }
}

TEST(Outing, TheLineFollowsTheSecondOfTheDay)
{
    for (const OutingCase& c : kOutings) {
        for (int pick = 1; pick <= 3; ++pick) {
            OutingGame game;
            // Sets virtual time to a moment whose draw over 3 gives pick, which must select line
            // pick - 1 and store pick as eventflag.
            game.time.setNow(whenDrawGives(3, pick));
            game.choose(c.entry);
            EXPECT_EQ(game.state().eventflag, pick);
            EXPECT_EQ(game.form2()->eventline, c.outing.lines[pick - 1]) << c.clip << " pick " << pick;
        }
    }
    // Two lines are pinned literally so a change to the content table shows up here.
    EXPECT_EQ(content::kDogWalk.lines[1],
              u"子犬のころはもっとかわいかったんだけど・・・　まあ今のほうがたよりになるか");
    EXPECT_EQ(content::kLunch.lines[2], u"・・・へへっ！　たまごやきぃ～");
}

// The wipe takes 100 ms: at 99 ms nothing has been played and the event window still shows; the
// last millisecond ends it and produces the whole way-back log.
TEST(Outing, TheWayBackInItsOrder)
{
    OutingGame game;
    game.choose(label::kDogWalk);
    game.sound.take();
    Form2* form2 = game.form2();
    form2->List1.select(QStringLiteral("戻る"));
    form2->List1_Click();
    game.time.advance(99);
    EXPECT_EQ(game.sound.take(), QStringList{});   // the wipe is still being seen
    EXPECT_TRUE(form2->visible);
    game.time.advance(1);

    EXPECT_EQ(game.sound.take(), kWayBack);
    EXPECT_FALSE(form2->visible);
    EXPECT_TRUE(game.form1().visible);
    EXPECT_EQ(game.state().ineventwindow, 0);
    EXPECT_EQ(game.state().musicloop, 0);
    EXPECT_EQ(game.state().musicno, 0);
    EXPECT_EQ(game.state().linetext, "えへへっ♪");
    // The main window's caption is the line followed by two carriage returns.
    EXPECT_EQ(game.form1().Label1.caption, "えへへっ♪\r\r");
    EXPECT_EQ(game.state().faceno, 2);
    EXPECT_EQ(game.state().voiceno, 26);
    EXPECT_EQ(game.state().eventno, 20);
    // After the return the idle timer is stopped but left set to 10 seconds.
    EXPECT_FALSE(game.form1().Timer1.enabled());
    EXPECT_EQ(game.form1().Timer1.interval(), 10000);
}

// With music and voice off no file is opened or played: only the device setup, the main tune's
// file name and the closes appear.
TEST(Outing, SwitchedOffSoundStaysOffThroughoutAndAfter)
{
    OutingGame game;
    game.state().musicoff = 1;
    game.state().voiceoff = 1;
    game.choose(label::kLunch);
    game.goBack();
    EXPECT_EQ(game.sound.take(),
              (QStringList{"Form1.MMControl1: close", "Form2.MMControl3: Notify=false", "Form2.MMControl3: Wait=true",
                           "Form2.MMControl3: Shareable=false", "Form2.MMControl3: DeviceType=sequencer",
                           "Form1.MMControl1: FileName=bgm152.mid", "Form1.MMControl2: close",
                           "Form2.MMControl3: close", "Form2.MMControl2: close"}));
}

// Para runs once when the outing starts and once on the way back, so mood climbs by one each time.
TEST(Outing, ParaRunsOnceInTheTurnAndOnceOnTheWayBack)
{
    OutingGame game;
    // At this second para's own draw adds nothing, so each para adds
    // exactly the at-ease point of the home pose to mood.
    game.time.setNow(whenDrawGives(2, 1));
    // Read after the time is set, so both increments are measured against the same start.
    const int16 mood = game.state().mood;
    game.choose(label::kDogWalk);
    EXPECT_EQ(game.state().mood, mood + 1);
    game.goBack();
    EXPECT_EQ(game.state().mood, mood + 2);
    EXPECT_EQ(test::fullForm(game.form1()).Label2.caption, QString::number(mood + 2));
}

// Two minutes pass after the return without an idle reaction because Timer1 stays off; only a menu
// choice through Command9 and the pause entry restarts it, at 8 seconds.
TEST(Outing, NoIdleReactionAfterTheReturnUntilAMenuChoice)
{
    OutingGame game;
    game.choose(label::kDogWalk);
    game.goBack();
    game.time.advance(120000);
    EXPECT_EQ(game.state().linetext, "えへへっ♪");
    EXPECT_EQ(game.state().faceno, 2);
    EXPECT_FALSE(game.form1().Timer1.enabled());

    game.form1().Command9_Click();
    game.choose(label::kJustPause);
    EXPECT_TRUE(game.form1().Timer1.enabled());
    EXPECT_EQ(game.form1().Timer1.interval(), 8000);
}

// A click hides the list, both copies of the line, the caption, the backdrop and the gauge, and
// redraws the picture without them; the next click brings them back.
TEST(EventWindow, AClickHidesListTextCaptionBackdropAndGaugeAndTheNextBringsThemBack)
{
    OutingGame game;
    game.choose(label::kDogWalk);
    Form2& w = *game.form2();
    const QPoint onGauge(w.Line4.x1 + 10, w.Line4.y1);
    const QPoint inBackdrop = w.Shape1.geometry.center();
    // codedPixel gives the synthetic picture's own colour at a point, which is what shows once
    // nothing is drawn over it; the gauge itself is drawn in orange.
    const QRgb picture = test::codedPixel(onGauge.x(), onGauge.y(), OutingGame::kDogWalkTag);
    EXPECT_EQ(w.Picture.image.pixel(onGauge), qRgb(255, 128, 0));
    EXPECT_NE(w.Picture.image.pixel(inBackdrop),
              test::codedPixel(inBackdrop.x(), inBackdrop.y(), OutingGame::kDogWalkTag));

    w.formClick();
    for (const Control* c :
         std::initializer_list<const Control*>{&w.List1, &w.Label1, &w.Label2, &w.Label3, &w.Shape1, &w.Line4})
        EXPECT_FALSE(c->visible) << c->name.toStdString();
    EXPECT_EQ(w.Picture.image.pixel(onGauge), picture);
    EXPECT_EQ(w.Picture.image.pixel(inBackdrop),
              test::codedPixel(inBackdrop.x(), inBackdrop.y(), OutingGame::kDogWalkTag));

    w.pictureMouseDown(QStringLiteral("Picture"), kLeftButton, 10, 10);   // a click on the picture is one on the window
    EXPECT_TRUE(w.List1.visible);
    EXPECT_TRUE(w.Label1.visible);
    EXPECT_EQ(w.Picture.image.pixel(onGauge), qRgb(255, 128, 0));
}

// On the screen, a press on her line or the caption is not a click on the
// window: only the window's picture toggles the text.
TEST(EventWindow, PressesOnTheLineAndCaptionDoNotToggleTheView)
{
    OutingGame game;
    game.choose(label::kDogWalk);
    Form2& w = *game.form2();
    // FormView builds real widgets over the window's model and redraws them through the refresh
    // callback. The press helper finds the widget under a point, sends it a left-button press in
    // its own coordinates and runs the event loop three times so queued updates are applied before
    // the checks.
    FormView view(w, [&view] { view.refresh(); });
    const auto press = [&view](QPoint at) {
        QWidget* target = view.childAt(at);
        ASSERT_NE(target, nullptr);
        const QPoint local = target->mapFrom(&view, at);
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(local), target->mapToGlobal(QPointF(local)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    };
    // Presses on the line and on the caption must leave the line and the list visible.
    for (const Label* l : {&w.Label1, &w.Label3}) {
        press(l->geometry.topLeft() + QPoint(5, 5));
        EXPECT_TRUE(w.Label1.visible) << l->name.toStdString();
        EXPECT_TRUE(w.List1.visible) << l->name.toStdString();
    }
    press({600, 200});   // the picture
    EXPECT_FALSE(w.Label1.visible);
    EXPECT_FALSE(w.List1.visible);
}

// Choosing "戻る" starts a 100 ms timer and draws the stripes at once: every row with y % 10 at most
// 5 is black, e.g. rows 100 to 105 black and 106 to 109 still the picture.
TEST(EventWindow, TheWipeDrawsFiftyOneBlackStripes)
{
    OutingGame game;
    game.choose(label::kDogWalk);
    Form2& w = *game.form2();
    w.List1.select(QStringLiteral("戻る"));
    w.List1_Click();
    EXPECT_TRUE(w.Timer1.enabled());
    EXPECT_EQ(w.Timer1.interval(), 100);
    const int x = 500;   // clear of backdrop, gauge and list
    for (int y = 100; y < 410; ++y) {
        const bool stripe = y % 10 <= 5;
        EXPECT_EQ(w.Picture.image.pixel(x, y), stripe ? qRgb(0, 0, 0) : test::codedPixel(x, y, OutingGame::kDogWalkTag))
            << "row " << y;
    }
    EXPECT_EQ(w.Picture.image.pixel(636, 475), qRgb(0, 0, 0));   // the last stripe, 470..475
}

TEST(EventWindow, ASmallerPictureIsStretchedOverTheWholeWindow)
{
    // The lunch picture here is 320 by 240, half the window's size or less, so it must be
    // stretched.
    OutingGame game(QSize(320, 240));
    game.choose(label::kLunch);
    const QImage& image = game.form2()->Picture.image;
    EXPECT_EQ(qBlue(image.pixel(636, 300)), OutingGame::kLunchTag);
    // The test reads red as half the source x and green as a quarter of the source y, so the
    // window's edges must show about 319 / 2 and 239 / 4, within 1.
    EXPECT_NEAR(qRed(image.pixel(636, 300)), 319 / 2, 1);     // the picture's right edge at the window's
    EXPECT_NEAR(qGreen(image.pixel(300, 478)), 239 / 4, 1);   // its bottom edge at the window's
}

// On a dense screen the window's fine image is the same picture, backdrop,
// gauge and stripes at twice the coordinates; what the rules see is as on a
// plain screen.
TEST(EventWindow, OnADenseScreenTheFineImageFollowsTheImage)
{
    // The same outing on two games, one at density 1 and one at density 2, so their coarse images
    // can be compared.
    OutingGame plain, dense({637, 479}, 2);
    for (OutingGame* game : {&plain, &dense})
        game->choose(label::kDogWalk);
    const PictureBox& box = dense.form2()->Picture;
    EXPECT_EQ(box.image, plain.form2()->Picture.image);
    // A plain screen keeps no fine image at all.
    EXPECT_TRUE(plain.form2()->Picture.fineImage.isNull());
    ASSERT_EQ(box.fineImage.size(), box.image.size() * 2);
    // At each sample point, a stripe row, a corner, the centre and the last stripe, both the
    // top-left and bottom-right pixels of its 2 by 2 block in the fine image must equal the coarse
    // pixel.
    const auto fineMatches = [&box] {
        for (const QPoint at : {QPoint(500, 101), QPoint(20, 20), QPoint(300, 300), QPoint(636, 475)})
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1)})
                if (box.fineImage.pixel(at * 2 + corner) != box.image.pixel(at))
                    return false;
        return true;
    };
    EXPECT_TRUE(fineMatches()) << "the picture under the backdrop";
    dense.goBack();
    plain.goBack();
    EXPECT_EQ(box.image, plain.form2()->Picture.image);
    // Fine pixel (1000, 202) is coarse pixel (500, 101), inside the first stripe.
    EXPECT_EQ(box.fineImage.pixel(1000, 202), qRgb(0, 0, 0));   // striped
    EXPECT_TRUE(fineMatches()) << "the stripes";
}

// The line is drawn twice, a red copy offset by (2, 1) behind a white one, both transparent, and
// its font shrinks with its length: 16 up to 12 characters, 14 from 13 to 49, 12 from 50.
TEST(EventWindow, HerLineIsDrawnTwiceWithItsOwnSizes)
{
    OutingGame game;
    game.choose(label::kDogWalk);
    Form2& w = *game.form2();
    EXPECT_EQ(w.Label2.geometry.topLeft() - w.Label1.geometry.topLeft(), QPoint(2, 1));
    EXPECT_EQ(w.Label1.foreColor, (Color{255, 255, 255}));
    EXPECT_EQ(w.Label2.foreColor, (Color{192, 0, 0}));
    EXPECT_FALSE(w.Label1.opaque);
    EXPECT_FALSE(w.Label2.opaque);
    struct Row {
        int length;
        double size;
    };
    for (const Row row : {Row{0, 16}, Row{12, 16}, Row{13, 14}, Row{49, 14}, Row{50, 12}, Row{120, 12}}) {
        // Lines longer than 4 get an ideographic space at index 3, so the sizes are checked on
        // lines with a break in them too.
        w.eventline = QString(row.length, QChar(u'あ'));
        if (row.length > 4)
            w.eventline[3] = QChar(0x3000);
        w.eventserihu();
        EXPECT_EQ(w.Label1.fontSize, row.size) << row.length;
        EXPECT_EQ(w.Label2.fontSize, row.size) << row.length;
        EXPECT_EQ(w.Label1.caption, w.Label2.caption);
        // Every length, the empty line included, gives a caption with exactly two carriage
        // returns.
        EXPECT_EQ(w.Label1.caption.count(QChar(13)), 2);
        EXPECT_EQ(game.state().linetext, w.eventline);
        EXPECT_EQ(w.Label1.foreColor, (Color{255, 255, 255}));   // size only, no colour change
    }
}

// The host's hooks record each window the program creates or discards: the first outing creates a
// shown window, the return discards nothing, and the next outing discards the old window before
// creating its own, so the form count stays at three.
TEST(EventWindow, EachOutingGetsAFreshWindowAndTheHostHearsOfIt)
{
    OutingGame game;
    QStringList heard;
    game.program->windowDiscarded = [&](FormModel& f) { heard << "discarded " + f.caption; };
    game.program->windowCreated = [&](FormModel& f) { heard << "created " + f.caption + (f.visible ? " shown" : ""); };
    game.choose(label::kDogWalk);
    game.goBack();
    // After the return the old event window still exists, still striped.
    EXPECT_EQ(game.form2()->Picture.image.pixel(500, 101), qRgb(0, 0, 0));   // the old one is striped
    EXPECT_EQ(game.program->forms().size(), 3u);
    game.choose(label::kLunch);
    EXPECT_EQ(heard,
              (QStringList{"created イベント画面 shown", "discarded イベント画面", "created イベント画面 shown"}));
    EXPECT_EQ(game.program->forms().size(), 3u);
    // The new window shows the lunch picture unstriped, its wipe timer is off and its list is back
    // to "戻る".
    EXPECT_EQ(qBlue(game.form2()->Picture.image.pixel(500, 101)), OutingGame::kLunchTag);
    EXPECT_FALSE(game.form2()->Timer1.enabled());
    EXPECT_EQ(game.form2()->Picture.loadedFile, "i02.vzp");
    EXPECT_EQ(game.form2()->List1.items, QStringList{"戻る"});
    game.goBack();
    EXPECT_TRUE(game.form1().visible);
}

// The close box gives the same way back at once, without waiting for a wipe, and a second press
// logs nothing.
TEST(EventWindow, ItsCloseBoxIsAWayBackToo)
{
    OutingGame game;
    game.choose(label::kDogWalk);
    game.sound.take();
    game.form2()->closeBox();
    EXPECT_EQ(game.sound.take(), kWayBack);
    EXPECT_FALSE(game.form2()->visible);
    EXPECT_TRUE(game.form1().visible);
    EXPECT_EQ(game.state().ineventwindow, 0);
    game.form2()->closeBox();   // once only
    EXPECT_EQ(game.sound.take(), QStringList{});
}

}   // namespace
