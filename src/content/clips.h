#pragma once
// Her voice clips by number: which numbers have a clip, and the number that
// means "no clip".

namespace mirel::content {

// A line said without a clip: the clip that plays goes on.
inline constexpr int kNoClip = -1;

// Clips 2, 26..28 and 92 have files of their own names; every other clip
// n is mirel<nn>.wav. Clips 51..56 are the full edition's only.
constexpr bool isClip(int n, bool fullEdition)
{
    return (n >= 0 && n <= 8) || (n >= 10 && n <= 28) || (n >= 31 && n <= 37) || (n >= 41 && n <= 46) ||
           (fullEdition && n >= 51 && n <= 56) || n == 92;
}

}   // namespace mirel::content
