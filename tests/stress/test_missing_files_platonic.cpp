// The platonic edition's window picture left out, and the menus its fixed
// scenario opens.

#include "stress/missing_files.h"

#include <gtest/gtest.h>

namespace mirel::test::missing {

// At least this many of the fixed scenario's menus offer entries.
int menusWithEntries() { return 3; }

}   // namespace mirel::test::missing

using namespace mirel;

namespace {

using test::missing::MissingFiles;

// The opening window's picture is read by the view (the main window has no
// background picture): a missing one leaves a plain window and one
// `mirel.pictures` line.
TEST_F(MissingFiles, MissingWindowPictureIsReported)
{
    test::missing::runCases({{"opening_picture", {"title_mirel.jpg"}, true}}, false);
}

}   // namespace
