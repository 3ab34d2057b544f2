// The outing rows of the main window's dispatch (full edition): the outing
// costs and gives, then the event window takes over.

#include "events/outings.h"

#include "content/event_lines.h"
#include "content/menu_labels.h"

namespace mirel {

void Outings::outingRows()
{
    struct Row {
        QStringView entry;
        const content::Outing& outing;
    };
    const Row rows[] = {{content::label::kDogWalk, content::kDogWalk}, {content::label::kLunch, content::kLunch}};
    for (const Row& row : rows) {
        if (List1.text != row.entry)
            continue;
        state_.affection += row.outing.affection;
        state_.power -= 1;
        state_.eventno = static_cast<int16>(row.outing.eventno);
        state_.outdoor = 0;
        hmode_();
    }
}

} // namespace mirel
