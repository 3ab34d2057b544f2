#pragma once
// One running program: the game state and its windows, from the opening
// window to the end.

#include "forms/form1.h"
#include "forms/form3.h"
#include "core/game_state.h"
#include "core/ports.h"

#include <functional>
#include <memory>
#include <vector>

namespace mirel {

class Program {
public:
    explicit Program(Ports ports);
    ~Program();

    // Process start: the opening window loads and shows.
    void start();
    // Ends the program at once: no further handler runs.
    void quit();
    bool running() const { return running_; }

    GameState state;
    Form3& form3() { return *form3_; }
    Form1& form1() { return *form1_; }
    const EditionProfile& profile() const { return form1_->profile(); }
    // The event window (full edition), or nullptr before the first outing.
    FormModel* form2() { return form2_.get(); }
    // The windows, for views and dumps.
    std::vector<FormModel*> forms();

    // The event window is created anew at every outing: the host hears of
    // the old one before it goes and of the new one once it is shown.
    std::function<void(FormModel&)> windowDiscarded;
    std::function<void(FormModel&)> windowCreated;

private:
    void openMainWindow();
    void openEventWindow();

    Ports ports_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<FormModel> form2_;
    bool running_ = true;
};

}   // namespace mirel
