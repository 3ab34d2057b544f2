// The speech label: size and colour from the line's length, and up to three
// display lines broken after the first two full-width spaces.

#include "dialogue/speech_label.h"

namespace mirel {

namespace {
constexpr QChar kBreakMarker(0x3000);   // IDEOGRAPHIC SPACE
constexpr QChar kCarriageReturn(13);

// Splits after the first full-width space: the part up to and including it,
// and the rest. Without one, everything is the first part.
std::pair<QString, QString> splitAfterMarker(const QString& text)
{
    const qsizetype at = text.indexOf(kBreakMarker);
    if (at < 0)
        return {text, QString()};
    return {text.left(at + 1), text.mid(at + 1)};
}
}   // namespace

SpeechStyle speechStyle(qsizetype length)
{
    SpeechStyle style{16, {128, 0, 0}};
    if (length <= 40)
        style.fontSize = 18;
    if (length <= 12)
        style = {24, {255, 0, 0}};
    if (length <= 8)
        style = {30, {255, 0, 0}};
    if (length >= 80)
        style.fontSize = 14;
    if (length >= 100)
        style.fontSize = 12;
    return style;
}

QString speechCaption(const QString& line)
{
    const auto [part1, rest] = splitAfterMarker(line);
    const auto [part2, part3] = splitAfterMarker(rest);
    return part1 + kCarriageReturn + part2 + kCarriageReturn + part3;
}

void SpeechLabel::serihu()
{
    const QString& line = state_.linetext;
    const SpeechStyle style = speechStyle(line.size());   // UTF-16 units
    Label1.fontSize = style.fontSize;
    Label1.foreColor = style.color;
    Label1.caption = speechCaption(line);
}

}   // namespace mirel
