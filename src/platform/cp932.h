#pragma once
// Text files in the Japanese Windows code page (CP932), as written by
// Windows editors: decoded and encoded with iconv's "CP932" tables, which
// keep 0x5C a backslash and know the vendor extensions (①, Ⅰ, ㈱, ～).

#include <QByteArray>
#include <QString>
#include <optional>

namespace mirel {

QString decodeCp932(const QByteArray& bytes);
// Characters that CP932 cannot hold are written as '?'.
QByteArray encodeCp932(const QString& text);

}   // namespace mirel
