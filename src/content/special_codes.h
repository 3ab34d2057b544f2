#pragma once
// The special entries' action codes (full edition), one a row of
// kSpecialEntries in its order: the special times' own range of the
// dispatch's codes, written here once. A new entry is a name before the
// present, which stays last, and its row in the table.

namespace mirel::content {

struct SpecialCode {
    enum : int {
        Homework = 21,
        Tea,
        Game,
        Song,
        FestivalPromise,
        Stars,
        Nap,   // she really naps: her asleep pose on the picture napPicture() gives
        Present,
        End,   // one past the last
    };
};

inline constexpr int kFirstSpecialCode = SpecialCode::Homework;
inline constexpr int kLastSpecialCode = SpecialCode::End - 1;
inline constexpr int kPresentCode = SpecialCode::Present;
inline constexpr int kNapCode = SpecialCode::Nap;

}   // namespace mirel::content
