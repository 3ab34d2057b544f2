#pragma once
// What a room asks of the main window once it has set the game state: the
// window's own procedures, by the names the rules use. The main window
// answers each by handing it to the room that owns it, so a room never
// needs the window itself (and a test can count what a room asked for).

namespace mirel {

namespace content {
struct Say;
}

class Reactions {
public:
    virtual void serihu() = 0;   // shows `linetext` in the speech label
    virtual void face() = 0;     // pastes face `faceno` into the body picture
    virtual void camera() = 0;   // composes the view from the body picture
    virtual void voice() = 0;    // plays clip `voiceno`
    virtual void music() = 0;    // plays the main music
    virtual void para() = 0;     // the turn's parameter rules and gauges
    // A row of her content set her line (`linetext`): its tone is there for
    // her motion to see. Changes nothing.
    virtual void spoken(const content::Say& /*say*/) {}

protected:
    ~Reactions() = default;
};

}   // namespace mirel
