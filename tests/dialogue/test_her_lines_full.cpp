// Her own lines of the full edition (the action menu, the special menu, the
// touches, the pose idle lines, the secret talk and the photo session): a
// line's face and clip fit its tone. And every line of hers, these and the
// talk topics, the friends, the idle lines and the costume comments, fits
// its label: each display line within the label's width at the size the
// line is shown in.

#include "content/action_entries.h"
#include "content/file_lines.h"
#include "content/friend_lines.h"
#include "content/idle_lines.h"
#include "content/photo_session.h"
#include "content/pose_idle_lines.h"
#include "content/save_texts.h"
#include "content/special_entries.h"
#include "content/talk_lines.h"
#include "content/tones.h"
#include "content/touch_regions.h"
#include "content/wardrobe_lines.h"
#include "dialogue/speech_label.h"
#include "forms/edition_profile.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirel {
namespace {

enum class Shown { MainLabel, EventLabel };

struct Line {
    std::string where;
    content::Say say;
    Shown shown = Shown::MainLabel;
};

std::string text(QStringView s) { return s.toString().toStdString(); }

std::vector<Line> herLines()
{
    std::vector<Line> all;
    for (const content::ActionEntry& row : content::kActionEntries)
        for (int i = 0; i < row.sayCount(); ++i)
            all.push_back({"action " + text(row.label), row.says[i]});
    all.push_back({"waking up", content::kWakeUp});
    all.push_back({"woken to dress", content::kWokenToDress});
    for (const content::SpecialEntry& row : content::kSpecialEntries)
        for (int i = 0; i < row.sayCount(); ++i)
            all.push_back({"special " + text(row.label), row.says[i]});
    for (const content::TouchRegion& region : content::kTouchRegions) {
        for (const content::Say& s : region.atEase)
            all.push_back({"touch " + text(region.name) + " at ease", s});
        for (const content::Say& s : region.inPose)
            all.push_back({"touch " + text(region.name) + " in a pose", s});
        all.push_back({"touch " + text(region.name) + " sitting", region.sitting});
        all.push_back({"touch " + text(region.name) + " busy", region.active});
        all.push_back({"touch " + text(region.name) + " out of doors", region.outdoors});
        all.push_back({"touch " + text(region.name) + " asleep", region.asleep});
    }
    for (const auto* rows : {&content::kOutdoorIdleLines})
        for (const content::PoseIdleLine& row : *rows)
            all.push_back({"idle out of doors", row.say});
    for (const content::PoseIdleLine& row : content::kPoseIdleLines)
        all.push_back({"idle in pose " + std::to_string(row.scene), row.say});
    for (const content::PoseIdleLine& row : content::kPlatonicPoseIdleLines)
        all.push_back({"idle in pose (platonic)", row.say});
    for (const content::TalkPool pool :
         {content::TalkPool::Secret, content::TalkPool::SecretOutside, content::TalkPool::SecretSitting,
          content::TalkPool::SecretPosed, content::TalkPool::SecretAsleep, content::TalkPool::SecretClose})
        for (int k = 1; k <= content::talkPoolSize(pool); ++k) {
            const content::TalkRow* row = content::talkRow(pool, k);
            all.push_back({"secret talk " + std::to_string(int(pool)) + "." + std::to_string(k),
                           {row->line, row->face, row->clip, content::talkTone(pool, k)}});
        }
    for (const content::Say& s : content::kPhotoGreetings)
        all.push_back({"photo greeting", s, Shown::EventLabel});
    for (const content::PhotoShot& shot : content::kPhotoShots) {
        all.push_back(
            {"photo pose", {shot.poseLine, 27, content::kPoseVoice, content::Tone::Posing}, Shown::EventLabel});
        for (const content::Say& s : shot.afterShutter)
            all.push_back({"photo shutter", s, Shown::EventLabel});
    }
    return all;
}

TEST(HerLines, FaceAndClipFitTheTone)
{
    for (const Line& l : herLines()) {
        SCOPED_TRACE(l.where + ": " + text(l.say.line));
        ASSERT_NE(l.say.tone, content::Tone::Unset);
        EXPECT_TRUE(content::faceFits(l.say.tone, l.say.face))
            << "face " << l.say.face << " is " << content::toneName(content::kFaceTones[l.say.face]) << ", the line is "
            << content::toneName(l.say.tone);
        EXPECT_TRUE(content::clipFits(l.say.tone, l.say.voice))
            << "clip " << l.say.voice << " is " << content::toneName(content::clipTone(l.say.voice)) << ", the line is "
            << content::toneName(l.say.tone);
    }
}

// The tables hold together: a tone has faces and (but asleep) clips that
// fit it, and a line without a clip fits any tone.
TEST(HerLines, EveryToneHasItsFacesAndClips)
{
    for (int t = 1; t < content::kToneCount; ++t) {
        const auto tone = static_cast<content::Tone>(t);
        SCOPED_TRACE(content::toneName(tone));
        int faces = 0, clips = 0;
        for (int f = 1; f <= 30; ++f)
            faces += content::faceFits(tone, f);
        for (int c = 0; c <= 99; ++c)
            clips += content::clipTone(c) != content::Tone::Unset && content::clipFits(tone, c);
        EXPECT_GT(faces, 0);
        EXPECT_EQ(clips > 0, tone != content::Tone::Sleepy);
        EXPECT_TRUE(content::clipFits(tone, content::kNoClip));
    }
    EXPECT_FALSE(content::clipFits(content::Tone::Unset, content::kNoClip));
}

// The display lines the label shows: cut after the first two full-width
// spaces; a space that ends a display line takes no room.
QStringList displayLines(const QString& line)
{
    QStringList parts = speechCaption(line).split(QChar(13));
    for (QString& p : parts)
        while (p.endsWith(QChar(0x3000)))
            p.chop(1);
    return parts;
}

double eventFontSize(qsizetype length)
{
    double size = 14;
    if (length <= 12)
        size = 16;
    if (length >= 50)
        size = 12;
    return size;
}

struct ShownLine {
    std::string where;
    QString line;
    Shown shown;
};

// Lines the program says word for word, whatever the label makes of them.
bool givenWordForWord(const QString& line)
{
    static const QStringList given = {
        QStringLiteral("ぽっかぽか陽気な天気だーいすき！"),
        QStringLiteral("きょうはなんかキミとは話したくない気分だよ・・・"),
        QStringLiteral("・・・ぼーとして、どーたの？"),
        QStringLiteral("なんだか今日は気分がいいよ～♪"),
    };
    return given.contains(line);
}

std::vector<ShownLine> everyLineOfHers()
{
    std::vector<ShownLine> all;
    for (const Line& l : herLines())
        all.push_back({l.where, l.say.line.toString(), l.shown});
    auto add = [&](const std::string& where, const QString& line) {
        if (!givenWordForWord(line))
            all.push_back({where, line, Shown::MainLabel});
    };
    for (const content::TalkPool pool : content::kAllTalkPools)
        for (int k = 1; k <= content::talkPoolSize(pool); ++k)
            add("talk " + std::to_string(int(pool)) + "." + std::to_string(k), content::talkLine(pool, k));
    for (QStringView line : content::kYuzuhaLines)
        add("friend", line.toString());
    for (QStringView line : content::kNanaeLines)
        add("friend", line.toString());
    add("friend", content::kYuzuhaBadMoodLine.toString());
    add("friend", content::kNanaeBadMoodLine.toString());
    for (int n = 1; n <= content::kIdleLineCount; ++n) {
        add("idle " + std::to_string(n), content::idleLine(n, true));
        add("idle (platonic) " + std::to_string(n), content::idleLine(n, false));
    }
    add("idle face", content::kSleepyFaceLine.toString());
    add("idle face", content::kTearfulFaceLine.toString());
    for (int k = 1; k <= content::kCostumeCommentK8b; ++k)
        add("costume comment " + std::to_string(k), content::costumeCommentLine(k));
    add("save", content::kSaveFailedLine.toString());
    add("load", content::kLoadFailedLine.toString());
    add("file", content::kUnreadableFileLine.toString());
    return all;
}

TEST(HerLines, EveryDisplayLineFitsTheLabel)
{
    const int mainWidth = kFullProfile.layout.label1.width();
    const int eventWidth = 329 - 2;   // the red copy lies 2 pixels to the right
    for (const ShownLine& l : everyLineOfHers()) {
        const QString& line = l.line;
        SCOPED_TRACE(l.where + ": " + line.toStdString());
        EXPECT_LE(line.count(QChar(0x3000)), 2) << "only the first two full-width spaces break the line";
        QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
        font.setBold(true);
        font.setPointSizeF(l.shown == Shown::MainLabel ? speechStyle(line.size()).fontSize
                                                       : eventFontSize(line.size()));
        const QFontMetrics metrics(font);
        const int width = l.shown == Shown::MainLabel ? mainWidth : eventWidth;
        for (const QString& shown : displayLines(line))
            EXPECT_LE(metrics.horizontalAdvance(shown), width) << "wraps: " << shown.toStdString();
    }
}

// A small fixture shows that the check would catch a display line that
// wraps, and passes one that does not.
TEST(HerLines, TheLayoutCheckSeesAWrap)
{
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setBold(true);
    font.setPointSizeF(speechStyle(30).fontSize);
    const QFontMetrics metrics(font);
    const int width = kFullProfile.layout.label1.width();
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("あいうえおかきくけこさし")), width);
    EXPECT_GT(metrics.horizontalAdvance(QStringLiteral("あいうえおかきくけこさしすせそ")), width);
}

}   // namespace
}   // namespace mirel
