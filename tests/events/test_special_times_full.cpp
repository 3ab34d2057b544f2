// The special times alone, on a list, a picture and a recording stand-in
// for the main window: each row of the special entries runs its own code,
// its line and face are set for the window to show, and of the window's
// procedures the room asks only for her clip.

#include "content/special_entries.h"
#include "events/special_times.h"
#include "menus/label_table.h"
#include "platform/virtual_time.h"
#include "support/recording_reactions.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

constexpr int16 kUntouched = 999;

struct SpecialTimesAlone {
    GameState state;
    VirtualTime time;
    test::RecordingReactions window{state};
    ListBox List1{QStringLiteral("List1"), {}};
    PictureBox Picture1{QStringLiteral("Picture1"), {}};
    SpecialTimes specials{state, time, window, List1, Picture1};

    SpecialTimesAlone() { state.voiceno = kUntouched; }
};

TEST(SpecialTimesAlone, EachRowRunsItsOwnCodeAndAsksOnlyForItsClip)
{
    int clips = 0;
    for (const content::SpecialEntry& e : content::kSpecialEntries) {
        SCOPED_TRACE(e.label.toString().toStdString());
        SpecialTimesAlone s;
        s.List1.text = e.label.toString();
        int code = action::kNone;
        s.specials.specialRows(code);
        EXPECT_EQ(code, e.code);
        EXPECT_TRUE(SpecialTimes::ownsCode(code));

        s.specials.specialEntry(code);
        const content::Say* said = nullptr;
        for (int i = 0; i < e.sayCount(); ++i)
            if (s.state.linetext == e.says[i].line)
                said = &e.says[i];
        ASSERT_NE(said, nullptr) << "she says one of the row's lines";
        EXPECT_EQ(s.state.faceno, said->face);
        if (said->voice >= 0) {
            ++clips;
            EXPECT_EQ(s.window.take(), QStringList{QStringLiteral("voice %1").arg(said->voice)});
        } else {
            EXPECT_EQ(s.state.voiceno, kUntouched);
            EXPECT_EQ(s.window.take(), QStringList{});
        }
    }
    EXPECT_GT(clips, 0);
}

TEST(SpecialTimesAlone, CodesOutsideItsRangeAreNotItsOwn)
{
    SpecialTimesAlone s;
    s.List1.text = QStringLiteral("not a special entry");
    int code = action::kMemorySave;
    s.specials.specialRows(code);
    EXPECT_EQ(code, action::kMemorySave) << "a row section leaves another's code alone";
    for (int other : {SpecialTimes::kFirstCode - 1, SpecialTimes::kLastCode + 1, int(action::kNone)}) {
        EXPECT_FALSE(SpecialTimes::ownsCode(other)) << other;
        s.specials.specialEntry(other);
    }
    EXPECT_TRUE(s.state.linetext.isEmpty());
    EXPECT_EQ(s.state.voiceno, kUntouched);
    EXPECT_EQ(s.window.take(), QStringList{});
}

}   // namespace
