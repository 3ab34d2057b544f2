#pragma once
// The version record of the two programs.

#include <QStringView>

namespace mirel::content {

inline constexpr QStringView kProductNameFull = u"ピコラミレルっち";
inline constexpr QStringView kProductNamePlatonic = u"ミレルっちプラトニックバージョン";
// Internal and file names follow the programs.
inline constexpr QStringView kProgramNameFull = u"mirel1";
inline constexpr QStringView kProgramNamePlatonic = u"mirel";
inline constexpr QStringView kVersion = u"1.00";

}   // namespace mirel::content
