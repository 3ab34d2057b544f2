// The CP932 text codec the conversation and program files are read with.

#include "platform/cp932.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

TEST(Cp932, DecodesWindowsExtensionsAndKeepsBackslash)
{
    // ～ ① Ⅰ ㈱ ｱ \ in CP932
    const QByteArray bytes("\x81\x60\x87\x40\x87\x54\x87\x8a\xb1\x5c", 10);
    EXPECT_EQ(decodeCp932(bytes), QStringLiteral("～①Ⅰ㈱ｱ\\"));
    EXPECT_EQ(encodeCp932(QStringLiteral("～①Ⅰ㈱ｱ\\")), bytes);
}

TEST(Cp932, DamagedBytesDoNotStopTheRead)
{
    // A lone lead byte at the end and an invalid pair in the middle.
    const QString text = decodeCp932(QByteArray("a\x85\x20"
                                                "b\x82",
                                                5));
    EXPECT_TRUE(text.startsWith('a'));
    EXPECT_TRUE(text.contains('b'));
}

}   // namespace
