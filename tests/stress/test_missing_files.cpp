// Each file the programs read, left out of an otherwise complete program
// directory: the program starts, the main window opens, every menu works,
// a costume changes, time passes; nothing crashes, the state ends as with
// every file present, and a missing picture says so in a warning line.

#include "stress/missing_files.h"

#include <gtest/gtest.h>

using namespace mirel;

namespace {

using test::missing::MissingFiles;

TEST_F(MissingFiles, EachMissingFileLeavesTheRestWorking) { test::missing::runCases(test::missing::cases(), true); }

}   // namespace
