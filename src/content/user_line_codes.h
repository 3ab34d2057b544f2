#pragma once
// Line codes of conversation files: 91..113 also play a voice clip and put
// on a fixed face.

#include <QString>
#include <optional>

namespace mirel::content {

struct ReservedCode {
    int voiceno;
    int faceno;
};

std::optional<ReservedCode> reservedLineCode(int code);

// "セリフファイルを<name>にチェンジ！"
QString fileChangeLine(const QString& fileName);

}   // namespace mirel::content
