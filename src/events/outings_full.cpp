// The event rows of the main window's dispatch (full edition): the outings
// and the photo session cost and give, then the event window takes over.

#include "events/outings.h"

#include "content/event_lines.h"
#include "content/menu_labels.h"
#include "content/photo_session.h"

namespace mirel {

void Outings::outingRows()
{
    struct Row {
        QStringView entry;
        int eventno;
        int affection;
    };
    const Row rows[] = {
        {content::label::kDogWalk, content::kDogWalk.eventno, content::kDogWalk.affection},
        {content::label::kLunch, content::kLunch.eventno, content::kLunch.affection},
        {content::kPhotoSessionLabel, content::kPhotoSessionEvent, content::kPhotoSessionAffection},
    };
    for (const Row& row : rows) {
        if (List1.text != row.entry)
            continue;
        state_.affection += row.affection;
        state_.power -= 1;
        state_.eventno = static_cast<int16>(row.eventno);
        state_.outdoor = 0;
        hmode_();
    }
}

}   // namespace mirel
