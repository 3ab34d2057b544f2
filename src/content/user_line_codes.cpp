/*
 * Maps conversation-file line codes 91..113 to a fixed voice clip and face pair, and builds the
 * line announced when the conversation file is switched.
 */
#include "content/user_line_codes.h"

#include <array>

namespace mirel::content {

std::optional<ReservedCode> reservedLineCode(int code)
{
    // clang-format off
    static constexpr std::array<ReservedCode, 23> table = {{
        {6, 10},  {5, 4},   {26, 5},  {14, 12}, {19, 3},  {24, 25}, {28, 7},  {10, 5},
        {15, 17}, {8, 8},   {12, 5},  {13, 16}, {16, 12}, {20, 17}, {25, 2},  {32, 16},
        {43, 2},  {44, 17}, {46, 7},  {18, 4},  {20, 4},  {11, 28}, {24, 29},
    }};
    // clang-format on
    if (code < 91 || code > 113)
        return std::nullopt;
    // Code 91 reads row 0 and code 113 reads row 22, the table's last.
    return table[static_cast<size_t>(code - 91)];
}

QString fileChangeLine(const QString& fileName)
{
    return QStringLiteral("セリフファイルを") + fileName + QStringLiteral("にチェンジ！");
}

}   // namespace mirel::content
