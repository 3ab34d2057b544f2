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
    QRect picture2, vscroll, hscroll, label1, command2, command3, command9, list1, label10, file1, command1,
        command7, command4;
    QStringView selectFace;   // the system menu button's picture
};

struct StartValues {
    int16 mood, hvalue, affection;
};

enum class Edition { Full, Platonic };

struct EditionProfile {
    Edition edition;
    QStringView programName;      // internal and file names: the user's folders, the single instance
    QStringView productName;      // what the desktop's menus call it
    QStringView emblem;           // the window and tray icon's picture
    QStringView openingCaption;
    QStringView openingPicture;
    QStringView mainCaption;
    QStringView titleLine;        // her first line
    Color mainBackColor;
    QStringView mainBackground;   // empty: the back colour only
    MainLayout layout;
    StartValues start;            // at start-up and at a restart
    bool fullVoices;              // the full edition's clip table
};

inline constexpr EditionProfile kFullProfile{
    Edition::Full,
    content::kProgramNameFull,
    content::kProductNameFull,
    content::kAppIconFull,
    content::kOpeningCaptionFull,
    content::kOpeningPictureFull,
    content::kMainCaptionFull,
    content::kTitleLineFull,
    {255, 255, 255},
    content::kMainBackgroundFull,
    {{765, 586},        {56, 8, 265, 553},   {320, 8, 17, 550},   {56, 556, 265, 17}, {368, 16, 321, 129},
     {368, 152, 81, 73}, {448, 152, 81, 73},  {360, 352, 89, 25},  {368, 224, 321, 124}, {456, 360, 81, 17},
     {528, 352, 185, 22}, {344, 496, 153, 73}, {576, 504, 57, 57}, {640, 504, 57, 57}, u"btn_select.png"},
    {20, 0, 0},
    true,
};

inline constexpr EditionProfile kPlatonicProfile{
    Edition::Platonic,
    content::kProgramNamePlatonic,
    content::kProductNamePlatonic,
    content::kAppIconPlatonic,
    content::kOpeningCaptionPlatonic,
    content::kOpeningPicturePlatonic,
    content::kMainCaptionPlatonic,
    content::kTitleLinePlatonic,
    {255, 128, 0},
    {},
    {{611, 586},        {8, 16, 265, 545},   {272, 16, 17, 545},  {8, 560, 265, 17},  {296, 16, 305, 145},
     {296, 176, 81, 73}, {384, 176, 81, 73},  {472, 176, 121, 73}, {296, 264, 305, 124}, {296, 392, 81, 17},
     {296, 408, 305, 70}, {296, 496, 153, 73}, {472, 512, 57, 57}, {536, 512, 57, 57}, u"btn_select_large.png"},
    {50, 50, 5},
    false,
};

} // namespace mirel
