#pragma once
// Logging categories: every missing file or device is reported once on
// stderr under one of these, and the program goes on.

#include <QLoggingCategory>

namespace mirel {
Q_DECLARE_LOGGING_CATEGORY(lcPictures)
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcSound)
}   // namespace mirel
