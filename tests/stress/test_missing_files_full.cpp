// The full edition's window pictures left out, and the menus its fixed
// scenario opens.

#include "stress/missing_files.h"

#include <gtest/gtest.h>

namespace mirel::test::missing {

// At least this many of the fixed scenario's menus offer entries.
int menusWithEntries() { return 4; }

}   // namespace mirel::test::missing

using namespace mirel;

namespace {

using test::missing::MissingFiles;

// The window pictures (the opening window's and the main window's
// background) are read by the view: a missing one leaves a plain window and
// one `mirel.pictures` line.
TEST_F(MissingFiles, MissingWindowPictureIsReported)
{
    test::missing::runCases(
        {{"opening_picture", {"title_mirel1.jpg"}, true}, {"main_background", {"back_mirel1.jpg"}, true}}, false);
}

}   // namespace
