#pragma once
// What the two editions' windows differ in, in one place: the profile of
// each edition. The forms build their controls and rooms from the profile
// of the program they are in (`editionProfile()`, in forms/composition.h);
// rules that differ live in paired *_full.cpp / *_platonic.cpp files.

#include "content/product.h"
#include "content/system_texts.h"
#include "core/game_state.h"
#include "platform/controls.h"

#include <QRect>
#include <QSize>
#include <QStringView>

namespace mirel {

// Where the main window's controls stand (the full edition's panel and own
// buttons stand where its window puts them).
struct MainLayout {
    QSize client;
    QRect picture2, vscroll, hscroll, label1, command2, command3, command9, list1, label10, file1, command1, command7,
        command4;
    QStringView selectFace;   // the system menu button's picture
};

struct StartValues {
    int16 mood, hvalue, affection;
};

enum class Edition { Full, Platonic };

struct EditionProfile {
    Edition edition;
    QStringView programName;   // internal and file names: the user's folders, the single instance
    QStringView productName;   // what the desktop's menus call it
    QStringView emblem;        // the window and tray icon's picture
    QStringView openingCaption;
    QStringView openingPicture;
    QStringView mainCaption;
    QStringView titleLine;   // her first line
    Color mainBackColor;
    QStringView mainBackground;   // empty: the back colour only
    MainLayout layout;
    StartValues start;   // at start-up and at a restart
    bool fullVoices;     // the full edition's clip table
};

inline constexpr EditionProfile kFullProfile{
    .edition = Edition::Full,
    .programName = content::kProgramNameFull,
    .productName = content::kProductNameFull,
    .emblem = content::kAppIconFull,
    .openingCaption = content::kOpeningCaptionFull,
    .openingPicture = content::kOpeningPictureFull,
    .mainCaption = content::kMainCaptionFull,
    .titleLine = content::kTitleLineFull,
    .mainBackColor = {255, 255, 255},
    .mainBackground = content::kMainBackgroundFull,
    .layout =
        {
            .client = {765, 586},
            .picture2 = {56, 8, 265, 553},
            .vscroll = {320, 8, 17, 550},
            .hscroll = {56, 556, 265, 17},
            .label1 = {368, 16, 321, 129},
            .command2 = {368, 152, 81, 73},
            .command3 = {448, 152, 81, 73},
            .command9 = {360, 352, 89, 25},
            .list1 = {368, 224, 321, 124},
            .label10 = {456, 360, 81, 17},
            .file1 = {528, 352, 185, 22},
            .command1 = {344, 496, 153, 73},
            .command7 = {576, 504, 57, 57},
            .command4 = {640, 504, 57, 57},
            .selectFace = u"btn_select.png",
        },
    .start = {.mood = 20, .hvalue = 0, .affection = 0},
    .fullVoices = true,
};

inline constexpr EditionProfile kPlatonicProfile{
    .edition = Edition::Platonic,
    .programName = content::kProgramNamePlatonic,
    .productName = content::kProductNamePlatonic,
    .emblem = content::kAppIconPlatonic,
    .openingCaption = content::kOpeningCaptionPlatonic,
    .openingPicture = content::kOpeningPicturePlatonic,
    .mainCaption = content::kMainCaptionPlatonic,
    .titleLine = content::kTitleLinePlatonic,
    .mainBackColor = {255, 128, 0},
    .mainBackground = {},
    .layout =
        {
            .client = {611, 586},
            .picture2 = {8, 16, 265, 545},
            .vscroll = {272, 16, 17, 545},
            .hscroll = {8, 560, 265, 17},
            .label1 = {296, 16, 305, 145},
            .command2 = {296, 176, 81, 73},
            .command3 = {384, 176, 81, 73},
            .command9 = {472, 176, 121, 73},
            .list1 = {296, 264, 305, 124},
            .label10 = {296, 392, 81, 17},
            .file1 = {296, 408, 305, 70},
            .command1 = {296, 496, 153, 73},
            .command7 = {472, 512, 57, 57},
            .command4 = {536, 512, 57, 57},
            .selectFace = u"btn_select_large.png",
        },
    .start = {.mood = 50, .hvalue = 50, .affection = 5},
    .fullVoices = false,
};

}   // namespace mirel
