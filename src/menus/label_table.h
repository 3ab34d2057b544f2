#pragma once
// Action codes: what the dispatch does with a chosen entry of the command
// list. A row section sets one when its row fires; otherwise the entry's
// text gives it by the label table. The codes by name are in
// core/action_codes.h.

#include "core/action_codes.h"

#include <QString>

namespace mirel::action {

// The label table: exact string equality, kNone when nothing matches.
// `myPos` is the base name of the conversation file the talk menu offers.
int actionCodeFor(const QString& text, const QString& myPos);

}   // namespace mirel::action
