/*
 * Defines the three logging categories that logging.h declares, each under its name.
 */
#include "platform/logging.h"

namespace mirel {
Q_LOGGING_CATEGORY(lcPictures, "mirel.pictures")
Q_LOGGING_CATEGORY(lcFiles, "mirel.files")
Q_LOGGING_CATEGORY(lcSound, "mirel.sound")
}   // namespace mirel
