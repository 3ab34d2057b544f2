#pragma once
// The full edition's main window: the shared window with its own buttons
// (actions, specials, memory load) and the parameter panel, their rooms,
// the menu rows and coded entries they bring, and the hand-over to the
// event window.

#include "appearance/actions.h"
#include "dialogue/friends.h"
#include "events/outings.h"
#include "events/special_times.h"
#include "forms/form1.h"
#include "persistence/memory.h"

#include <functional>

namespace mirel {

class Form1Full final : public Form1 {
public:
    Form1Full(GameState& state, Ports& ports);
    ~Form1Full() override;

    // Its own controls: the parameter panel (the four values' figures and
    // names, their gauges and the frame) and the action, special and memory
    // buttons.
    Label Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9;
    LineShape Line1, Line2, Line3, Line4;
    Shape Shape1;
    CommandButton Command5, Command6, Command8;

    // Handlers.
    void Command5_Click();                                // per-costume action menu
    void Command6_Click();                                // special menu
    void Command8_Click() { memory_.Command8_Click(); }   // memory load

    // Sections of the dispatch.
    void actionRows(int& actioncode)   // 10 for the colour variant, 0 for a pose
    {
        wardrobe_.actionRows(actioncode);
        actions_.poseRows();
    }
    void friendRows(int& actioncode) { friends_.friendRows(actioncode); }       // 14, 15
    void friendTalk(int actioncode) { friends_.friendTalk(actioncode); }        // 14, 15
    void specialRows(int& actioncode) { specials_.specialRows(actioncode); }    // SpecialTimes' codes
    void specialEntry(int actioncode) { specials_.specialEntry(actioncode); }   // SpecialTimes' codes
    void outingRows() { outings_.outingRows(); }
    void memorySave() { memory_.memorySave(); }       // 50
    void saveToFile() { memory_.saveToFile(); }       // 54
    void loadFromFile() { memory_.loadFromFile(); }   // 55

    // `hmode` leaves the main window for the event window; the program sets
    // `createEventWindow`, which discards the old event window and creates,
    // loads and shows a new one.
    void hmode();
    std::function<void()> createEventWindow;

    void buttonClick(const QString& button) override;

protected:
    void editionRows(int& actioncode) override;
    void editionEntry(int actioncode) override;
    void editionSystemEntries() override;

private:
    void placeOwnControls();

    Actions actions_;
    Friends friends_;
    SpecialTimes specials_;
    MemoryAndSave memory_;
    Outings outings_;
};

}   // namespace mirel
