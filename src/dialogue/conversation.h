#pragma once
// The conversation file in force: its lines and codes, choosing another
// file from the list, and speaking its lines in file order or at random.

#include "core/game_state.h"
#include "core/reactions.h"
#include "core/variant.h"
#include "platform/clock.h"
#include "platform/controls.h"

#include <QStringList>
#include <array>

namespace mirel {

class Conversation {
public:
    static constexpr int kMaxRecords = 101;

    Conversation(GameState& state, const Clock& clock, Reactions& reactions, FileListBox& fileList)
        : state_(state), clock_(clock), reactions_(reactions), File1(fileList)
    {
    }

    void readconvfile(const QString& fileName);   // a file that cannot be read changes nothing
    void File1_Click();                           // a file chosen in the list
    void pickuserline();                          // the next line of the file in force

    std::array<Variant, kMaxRecords> linetexts;
    std::array<Variant, kMaxRecords> linecodes;
    QString fileInForce;   // the file whose lines she speaks; empty: the default file

private:
    // Reads the first of `paths` that holds at least one record into the
    // line tables: entries 0..count-1 are overwritten, later ones keep their
    // values. Returns false, changing nothing, when none of them can be read
    // or holds a record.
    bool loadFirstReadable(const QStringList& paths);

    GameState& state_;
    const Clock& clock_;
    Reactions& reactions_;
    FileListBox& File1;
};

}   // namespace mirel
