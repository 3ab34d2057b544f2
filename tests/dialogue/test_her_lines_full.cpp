// Every line she can say, in both editions: her own rows (the action menu,
// the special menu, the touches, the pose idle lines, the photo session),
// the talk topics, the idle lines, the comments on an outfit, the friends,
// the touches, the outings and her answers about files and saves. Each
// names its tone, and the face and clip it is said with fit that tone (for
// the rules' rows, the faces and clips the rules give). Each display line
// fits its label in every edition that says it, and her words follow the
// glossary of spellings; the lines the rules give word for word keep their
// own layout and spelling.

#include "content/action_entries.h"
#include "content/event_lines.h"
#include "content/file_lines.h"
#include "content/friend_lines.h"
#include "content/idle_lines.h"
#include "content/menu_labels.h"
#include "content/photo_session.h"
#include "content/pose_idle_lines.h"
#include "content/save_texts.h"
#include "content/special_entries.h"
#include "content/spellings.h"
#include "content/switch_lines.h"
#include "content/talk_lines.h"
#include "content/tones.h"
#include "content/touch_lines.h"
#include "content/touch_regions.h"
#include "content/wardrobe_lines.h"
#include "dialogue/speech_label.h"
#include "forms/edition_profile.h"

#include <QFont>
#include <QFile>
#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mirel {
namespace {

enum class Shown { MainLabel, EventLabel };
enum Editions { Full = 1, Platonic = 2, Both = 3 };

// A line as she says it: the face (0: the face shown stays) and the clip
// (kNoClip: none) it comes with, the editions that say it, and whether the
// rules give its words (then its layout and spelling are the rules').
struct Line {
    std::string where;
    content::Say say;
    Shown shown = Shown::MainLabel;
    int editions = Full;
    bool givenByRules = false;
};

std::string text(QStringView s) { return s.toString().toStdString(); }

// A line that a function returns, kept for the views of the lists below.
QStringView keep(const QString& line)
{
    static std::list<QString> kept;
    return kept.emplace_back(line);
}

// The rows of our own tables (full edition, but for the shy rows a tap at
// her side passes on, which the platonic edition says too).
std::vector<Line> ownRows()
{
    std::vector<Line> all;
    for (const content::ActionEntry& row : content::kActionEntries)
        for (int i = 0; i < row.sayCount(); ++i) {
            const bool tappedAtHerSide = row.shy && (content::wears(row.costumes, content::Costume::WinterUniform) ||
                                                     content::wears(row.costumes, content::Costume::Cardigan));
            all.push_back({"action " + text(row.label), row.says[i], Shown::MainLabel, tappedAtHerSide ? Both : Full});
        }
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
    for (const content::PoseIdleLine& row : content::kOutdoorIdleLines)
        all.push_back({"idle out of doors", row.say});
    for (const content::PoseIdleLine& row : content::kPoseIdleLines)
        all.push_back({"idle in pose " + std::to_string(row.scene), row.say});
    for (const content::PoseIdleLine& row : content::kPlatonicPoseIdleLines)
        all.push_back({"idle in pose (platonic)", row.say, Shown::MainLabel, Platonic});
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

// The talk topics: which editions say entry k of a pool, in whose words.
int talkEditions(content::TalkPool pool, int k)
{
    using content::TalkPool;
    switch (pool) {
    case TalkPool::Secret:
    case TalkPool::SecretOutside:
    case TalkPool::SecretSitting:
    case TalkPool::SecretPosed:
    case TalkPool::SecretAsleep:
    case TalkPool::SecretClose:
    case TalkPool::Advice: return Full;
    case TalkPool::AdvicePlatonic:
    case TalkPool::PraisePlatonic:
    case TalkPool::PlatonicOwn: return Platonic;
    case TalkPool::Daily: return k == 34 || content::platonicTalkRow(pool, k) ? Full : Both;
    case TalkPool::DailyState: return k == 3 ? Full : Both;
    case TalkPool::Praise: return k == 5 ? Full : Both;
    case TalkPool::Fortune: return k == 11 || content::platonicTalkRow(pool, k) ? Full : Both;
    default: return content::platonicTalkRow(pool, k) ? Full : Both;
    }
}

// The talk lines the rules give word for word.
bool talkGivenByRules(content::TalkPool pool, int k)
{
    return (pool == content::TalkPool::Daily && (k == 1 || k == 27)) ||
           (pool == content::TalkPool::DailyState && k == 1);
}

std::vector<Line> talkLines()
{
    std::vector<Line> all;
    for (const content::TalkPool pool : content::kAllTalkPools)
        for (int k = 1; k <= content::talkPoolSize(pool); ++k) {
            const content::TalkRow* row = content::talkRow(pool, k);
            // Every tip ends with clip 14 whatever the tip; a tip has no clip of
            // its own.
            all.push_back({"talk " + std::to_string(int(pool)) + "." + std::to_string(k),
                           {row->line, row->face, row->clip, row->tone},
                           Shown::MainLabel,
                           talkEditions(pool, k),
                           talkGivenByRules(pool, k)});
        }
    return all;
}

// The idle rules' faces and clips, line by line (the platonic edition's
// rule 11 keeps the face shown; it has no rules 14 and 15).
struct FaceClip {
    int face, clip;
};
constexpr FaceClip kIdleRules[content::kIdleLineCount] = {
    {21, 17}, {3, 18},  {4, 18}, {3, 17}, {15, 19}, {1, 45},  {14, 0}, {12, 13}, {12, 11},
    {2, 25},  {30, 11}, {5, 25}, {2, 10}, {28, 11}, {16, 26}, {3, 20}, {4, 44},
};
// The comment rules' faces and clips, K1..K23 (the platonic edition says K5
// with face 22, and K8b with face 3 and clip 18; it never says K4, K8, K9).
constexpr FaceClip kCommentRules[content::kCostumeCommentCount] = {
    {2, 26}, {2, 25}, {2, 33}, {2, 33},  {29, 34}, {2, 31}, {12, 11}, {3, 18}, {4, 19},  {17, 41}, {8, 35}, {26, 37},
    {8, 44}, {7, 20}, {4, 34}, {26, 35}, {2, 20},  {2, 5},  {26, 35}, {7, 44}, {16, 32}, {5, 32},  {2, 31},
};

std::vector<Line> ruleDrivenLines()
{
    using content::Tone;
    std::vector<Line> all;
    for (int n = 1; n <= content::kIdleLineCount; ++n) {
        const QString full = content::idleLine(n, true), platonic = content::idleLine(n, false);
        const bool given = n == 4 || n == 7 || n == 11;
        const bool outfitHumour = n == 14 || n == 15;
        const int editions = outfitHumour ? Full : full == platonic ? Both : Full;
        all.push_back({"idle " + std::to_string(n),
                       {keep(full), kIdleRules[n - 1].face, kIdleRules[n - 1].clip, content::idleTone(n, true)},
                       Shown::MainLabel,
                       editions,
                       given});
        if (editions == Full && !outfitHumour)
            all.push_back({"idle (platonic) " + std::to_string(n),
                           {keep(platonic), n == 11 ? 0 : kIdleRules[n - 1].face, kIdleRules[n - 1].clip,
                            content::idleTone(n, false)},
                           Shown::MainLabel,
                           Platonic});
    }
    all.push_back({"idle, sleepy face",
                   {content::kSleepyFaceLine, 11, content::kNoClip, content::kSleepyFaceTone},
                   Shown::MainLabel,
                   Both});
    all.push_back(
        {"idle, teary face", {content::kTearfulFaceLine, 13, 15, content::kTearfulFaceTone}, Shown::MainLabel, Both});
    for (int k = 1; k <= content::kCostumeCommentCount; ++k) {
        const bool fullOnly = k == 4 || k == 8 || k == 9;
        const bool given = k == 3 || k == 6 || k == 10;
        const QStringView line = keep(content::costumeCommentLine(k));
        const Tone tone = content::costumeCommentTone(k);
        if (k == 5) {
            all.push_back({"comment K5", {line, 29, 34, tone}, Shown::MainLabel, Full});
            all.push_back({"comment K5 (platonic)", {line, 22, 34, tone}, Shown::MainLabel, Platonic});
            continue;
        }
        all.push_back({"comment K" + std::to_string(k),
                       {line, kCommentRules[k - 1].face, kCommentRules[k - 1].clip, tone},
                       Shown::MainLabel,
                       fullOnly ? Full : Both,
                       given});
    }
    all.push_back({"comment K8b",
                   {keep(content::costumeCommentLine(content::kCostumeCommentK8b)), 3, 18,
                    content::costumeCommentTone(content::kCostumeCommentK8b)},
                   Shown::MainLabel,
                   Platonic});
    // A friend's line leaves the heroine's face and clip as they were.
    for (std::size_t i = 0; i < content::kYuzuhaLines.size(); ++i)
        all.push_back({"ゆずは " + std::to_string(i + 1),
                       {content::kYuzuhaLines[i], 0, content::kNoClip, content::kYuzuhaTones[i]}});
    for (std::size_t i = 0; i < content::kNanaeLines.size(); ++i)
        all.push_back({"ななえ " + std::to_string(i + 1),
                       {content::kNanaeLines[i], 0, content::kNoClip, content::kNanaeTones[i]}});
    all.push_back(
        {"ゆずは, bad mood", {content::kYuzuhaBadMoodLine, 0, content::kNoClip, content::kYuzuhaBadMoodTone}});
    all.push_back({"ななえ, bad mood", {content::kNanaeBadMoodLine, 0, content::kNoClip, content::kNanaeBadMoodTone}});
    all.push_back(
        {"back from a visit",
         {content::label::kBackLine, content::label::kBackLineFace, content::kNoClip, content::label::kBackLineTone},
         Shown::MainLabel,
         Full,
         true});
    // Touches: the complaint comes with face 26 and clip 8, a touch too many
    // with face 4 and clip 18, a touch in a pose with face 8 and clip 5, the
    // head with face 15 over the clip of either.
    all.push_back(
        {"touch", {content::kTouchComplaintLine, 26, 8, content::kTouchComplaintTone}, Shown::MainLabel, Both});
    all.push_back({"touch too many",
                   {content::kTouchTooMuchLine, 4, 18, content::kTouchTooMuchTone},
                   Shown::MainLabel,
                   Both,
                   true});
    all.push_back({"touch in a pose",
                   {content::kTouchInPoseLine, 8, 5, content::kTouchInPoseTone},
                   Shown::MainLabel,
                   Both,
                   true});
    for (const int clip : {8, 5})
        all.push_back({"touch on the head",
                       {content::kTouchHeadLine, 15, clip, content::kTouchHeadTone},
                       Shown::MainLabel,
                       Both,
                       true});
    // The outings: in the event window, with the outing's clip and no face;
    // home again with face 2 and clip 26.
    for (const content::Outing* outing : {&content::kDogWalk, &content::kLunch})
        for (std::size_t i = 0; i < outing->lines.size(); ++i) {
            const bool given = (outing == &content::kDogWalk && i == 1) || (outing == &content::kLunch && i == 2);
            all.push_back({"outing " + std::to_string(outing->eventno) + "." + std::to_string(i + 1),
                           {outing->lines[i], 0, outing->voiceno, outing->tones[i]},
                           Shown::EventLabel,
                           Full,
                           given});
        }
    all.push_back({"home from an outing",
                   {content::kBackFromOutingLine, content::kBackFromOutingFace, content::kBackFromOutingVoice,
                    content::kBackFromOutingTone},
                   Shown::MainLabel,
                   Full,
                   true});
    // Files, saves and switches.
    all.push_back({"unreadable file",
                   {content::kUnreadableFileLine, content::kUnreadableFileFace, content::kUnreadableFileVoice,
                    content::kUnreadableFileTone},
                   Shown::MainLabel,
                   Both});
    all.push_back({"save failed", {content::kSaveFailedLine, 0, content::kNoClip, content::kSaveFailedTone}});
    all.push_back({"load failed", {content::kLoadFailedLine, 0, content::kNoClip, content::kLoadFailedTone}});
    all.push_back({"earlier save loaded",
                   {content::kEarlierSaveLoadedLine, content::kEarlierSaveLoadedFace, content::kEarlierSaveLoadedVoice,
                    content::kEarlierSaveLoadedTone}});
    all.push_back({"memory save",
                   {content::kMemorySaveLine, 12, content::kNoClip, content::kSaveAndLoadTone},
                   Shown::MainLabel,
                   Full,
                   true});
    for (QStringView line : {content::kMemoryLoadLine, content::kSaveLine, content::kLoadLine})
        all.push_back(
            {"save or load", {line, 1, content::kNoClip, content::kSaveAndLoadTone}, Shown::MainLabel, Full, true});
    for (QStringView line : {content::kVoiceSwitchLine, content::kMusicSwitchLine, content::kUserLineSwitchLine,
                             content::kSlowLineSwitchLine})
        all.push_back({"switch", {line, 1, content::kNoClip, content::kSwitchLineTone}, Shown::MainLabel, Both, true});
    return all;
}

std::vector<Line> everyLineOfHers()
{
    std::vector<Line> all = ownRows();
    for (std::vector<Line> more : {talkLines(), ruleDrivenLines()})
        all.insert(all.end(), more.begin(), more.end());
    return all;
}

TEST(HerLines, EveryLineHasATone)
{
    for (const Line& l : everyLineOfHers()) {
        SCOPED_TRACE(l.where + ": " + text(l.say.line));
        EXPECT_GT(l.say.line.size(), 0);
        EXPECT_NE(l.say.tone, content::Tone::Unset);
    }
}

TEST(HerLines, FaceAndClipFitTheTone)
{
    for (const Line& l : everyLineOfHers()) {
        SCOPED_TRACE(l.where + ": " + text(l.say.line));
        if (l.say.face != 0) {
            EXPECT_TRUE(content::faceFits(l.say.tone, l.say.face))
                << "face " << l.say.face << " is " << content::toneName(content::kFaceTones[l.say.face])
                << ", the line is " << content::toneName(l.say.tone);
        }
        EXPECT_TRUE(content::clipFits(l.say.tone, l.say.voice))
            << "clip " << l.say.voice << " is " << content::toneName(content::clipTone(l.say.voice)) << ", the line is "
            << content::toneName(l.say.tone);
    }
}

// A small fixture: the check refuses a sigh said with a cheerful clip and a
// cheerful line said with a sad face, and takes them the right way round.
TEST(HerLines, TheToneCheckSeesAMismatch)
{
    using content::Tone;
    EXPECT_FALSE(content::clipFits(Tone::Tired, 25));   // "やったあっ！"
    EXPECT_FALSE(content::faceFits(Tone::Cheerful, 17));
    EXPECT_TRUE(content::clipFits(Tone::Cheerful, 25));
    EXPECT_TRUE(content::faceFits(Tone::Tired, 20));
    // "うーん、そっかあ。" muses; it does not sigh.
    EXPECT_FALSE(content::clipFits(Tone::Tired, 15));
    EXPECT_TRUE(content::clipFits(Tone::Pensive, 15));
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

TEST(HerLines, EveryDisplayLineFitsTheLabelOfEachEdition)
{
    const std::pair<int, int> mainWidths[] = {{Full, kFullProfile.layout.label1.width()},
                                              {Platonic, kPlatonicProfile.layout.label1.width()}};
    const int eventWidth = 329 - 2;   // the red copy lies 2 pixels to the right
    for (const Line& l : everyLineOfHers()) {
        if (l.givenByRules)
            continue;
        const QString line = l.say.line.toString();
        SCOPED_TRACE(l.where + ": " + line.toStdString());
        EXPECT_LE(line.count(QChar(0x3000)), 2) << "only the first two full-width spaces break the line";
        QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
        font.setBold(true);
        font.setPointSizeF(l.shown == Shown::MainLabel ? speechStyle(line.size()).fontSize
                                                       : eventFontSize(line.size()));
        const QFontMetrics metrics(font);
        for (const auto& [edition, mainWidth] : mainWidths) {
            if (!(l.editions & edition))
                continue;
            const int width = l.shown == Shown::MainLabel ? mainWidth : eventWidth;
            for (const QString& shown : displayLines(line))
                EXPECT_LE(metrics.horizontalAdvance(shown), width)
                    << (edition == Full ? "full" : "platonic") << " edition wraps: " << shown.toStdString();
        }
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

// The other spellings of the glossary's words that `line` holds.
QStringList otherSpellings(QStringView line)
{
    QStringList found;
    for (const content::Spelling& word : content::kSpellings)
        for (QStringView other : word.others)
            if (!other.isEmpty() && line.contains(other))
                found << other.toString() + QStringLiteral(" (ours: ") + word.ours.toString() + QStringLiteral(")");
    return found;
}

TEST(HerLines, SpellingsFollowTheGlossary)
{
    for (const Line& l : everyLineOfHers()) {
        if (l.givenByRules)
            continue;
        EXPECT_EQ(otherSpellings(l.say.line), QStringList{}) << l.where << ": " << text(l.say.line);
    }
}

// The conversation files the program ships are her lines too.
TEST(HerLines, TheShippedConversationFilesFollowTheGlossary)
{
    for (const char* name : {"hitorigoto.utf8.csv", "setsumei.utf8.csv"}) {
        QFile file(QStringLiteral(MIREL_SOURCE_DIR "/tools/text/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        int number = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            ++number;
            EXPECT_EQ(otherSpellings(line), QStringList{}) << name << ":" << number << ": " << line.toStdString();
        }
    }
}

// The glossary holds together: a spelling of ours is no other spelling,
// and the check finds another spelling inside a line.
TEST(HerLines, TheSpellingCheckSeesAVariant)
{
    std::set<QString> ours, others;
    for (const content::Spelling& word : content::kSpellings) {
        EXPECT_TRUE(ours.insert(word.ours.toString()).second) << text(word.ours);
        for (QStringView other : word.others) {
            if (!other.isEmpty()) {
                EXPECT_TRUE(others.insert(other.toString()).second) << text(other);
            }
        }
    }
    for (const QString& word : ours)
        EXPECT_EQ(otherSpellings(word), QStringList{}) << word.toStdString();
    EXPECT_EQ(otherSpellings(u"ねえ、お散歩いこっ！").size(), 1);
    EXPECT_EQ(otherSpellings(u"ねえ、おさんぽいこっ！").size(), 0);
    EXPECT_EQ(otherSpellings(u"ミレルにあげるね").size(), 0);
}

// The platonic edition's own wording keeps its entry's face, clip and
// changes; nothing it says is romance, or about a photo it does not take.
TEST(HerLines, ThePlatonicEditionSpeaksOfFriendship)
{
    int own = 0;
    for (const content::TalkPool pool : content::kAllTalkPools)
        for (int k = 1; k <= content::talkPoolSize(pool); ++k)
            if (const content::TalkRow* mine = content::platonicTalkRow(pool, k)) {
                SCOPED_TRACE(text(QStringView(mine->line)));
                const content::TalkRow* entry = content::talkRow(pool, k);
                EXPECT_EQ((std::array{mine->face, mine->clip, mine->mood, mine->power}),
                          (std::array{entry->face, entry->clip, entry->mood, entry->power}));
                ++own;
            }
    EXPECT_EQ(own, content::talkPoolSize(content::TalkPool::PlatonicOwn));
    for (const Line& l : everyLineOfHers()) {
        if (!(l.editions & Platonic))
            continue;
        for (const char16_t* word : {u"恋", u"ウインク", u"写真", u"キス"})
            EXPECT_FALSE(l.say.line.contains(QStringView(word))) << l.where << ": " << text(l.say.line);
    }
}

// Being looked at is not a joke she makes, in any line.
TEST(HerLines, NoLineIsAboutBeingLookedAt)
{
    for (const Line& l : everyLineOfHers())
        for (const char16_t* words : {u"どこみて", u"どこ見て", u"どこ　見て", u"みちゃだめ", u"見ちゃだめ",
                                      u"見ないで", u"じっと見", u"なんでも着"})
            EXPECT_FALSE(l.say.line.contains(QStringView(words))) << l.where << ": " << text(l.say.line);
}

}   // namespace
}   // namespace mirel
