#pragma once
// The sound system's warnings: one line on stderr per missing file or
// device, under the category every part of the program uses for sound.

#include <QLoggingCategory>

namespace mirel::sound {
Q_DECLARE_LOGGING_CATEGORY(lcSound)
}   // namespace mirel::sound
