#pragma once
// The menu tests' program, started and in its main window. The menus both
// editions share are tested in test_menus.cpp, each edition's own in
// test_menus_full.cpp and test_menus_platonic.cpp.

#include "content/wardrobe_lookup.h"
#include "forms/form1.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

namespace mirel::test {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { game.startAndOpenMain(); }
    Form1& f() { return game.form(); }
    GameState& s() { return game.state(); }

    // The system menu with the voice off and the slow lines at 2, which is
    // neither entry of that switch.
    void openSystemMenuWithVoiceOff()
    {
        s().voiceoff = 1;
        s().slowlines = 2;
        f().Command9_Click();
    }

    // Chooses `entry` from a talk menu built under an older file name, as a
    // stale or unknown entry reaches the dispatch; returns the mood before.
    int chooseStaleTalkEntry(const char* entry)
    {
        f().Command2_Click();
        f().MyPos = "other";   // the menu was built with the old name
        const int mood = s().mood;
        s().linetext = "そのまま";
        f().List1.select(QString::fromUtf8(entry));
        f().List1_Click();
        return mood;
    }

    GameFixture game;
};

}   // namespace mirel::test
