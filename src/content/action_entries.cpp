/*
 * Reads the action table: builds the menu a costume offers at a stage and place, finds the row a
 * chosen label runs with the picture and pose code it sets, and lists faults the compile-time
 * checks cannot catch. Lookups scan the table in order, so table order decides both menu order and
 * which row wins.
 */
#include "content/action_entries.h"

#include "content/wardrobe_lookup.h"

#include <algorithm>
#include <iterator>

namespace mirel::content {

std::vector<const ActionEntry*> actionMenu(int costume, int level, const Whereabouts& where)
{
    std::vector<const ActionEntry*> rows;
    for (const ActionEntry& e : kActionEntries) {
        // Three filters: costume worn, stage reached, and the row's place matching hers; at home
        // only kAtHome rows pass, out of doors only kOutOfDoors ones.
        if (!wears(e.costumes, costume) || level < e.level || e.outOfDoors != (where.outdoor == 1))
            continue;
        if (where.scene == Pose::Asleep && e.label != kUsualPoseLabel)
            continue;   // asleep: she can only be woken
        // The rows for every costume pass wherever she went; out via 学校へ行く in the sailor uniform,
        // 寄り道する stays because its outing is that label.
        if (e.outOfDoors && e.costumes != kEveryCostume && outingOf(e) != where.outing)
            continue;   // another place's
        if (!where.evening && std::ranges::find(kEveningLabels, e.label) != std::end(kEveningLabels))
            continue;   // a row of the dark hours
        rows.push_back(&e);
    }
    return rows;
}

QStringView outingOf(const ActionEntry& row)
{
    if (!row.outOfDoors || row.costumes == kEveryCostume)
        return {};
    // The first going-out row sharing a costume names the place; everyOutingHasOnePlace keeps that
    // label unique.
    for (const ActionEntry& e : kActionEntries)
        if (e.outdoor == 1 && (e.costumes & row.costumes) != 0)
            return e.label;
    return {};
}

QString napPicture(int costume)
{
    // Asleep is sought over the whole table before sitting, so a sitting row wins only when the
    // costume has no asleep row.
    for (int scene : {Pose::Asleep, Pose::Sitting})
        for (const ActionEntry& e : kActionEntries)
            if (wears(e.costumes, costume) && e.costumes != kEveryCostume && !e.outOfDoors && e.scene == scene)
                return e.picture.toString();
    return QString::fromLatin1(wardrobeEntry(costume).picture);
}

const ActionEntry* actionRow(int costume, QStringView label)
{
    for (const ActionEntry& e : kActionEntries)
        if (wears(e.costumes, costume) && e.label == label)
            return &e;
    return nullptr;
}

const ActionEntry* shyRow(int costume)
{
    for (const ActionEntry& e : kActionEntries)
        if (e.shy && wears(e.costumes, costume))
            return &e;
    return nullptr;
}

QString actionPicture(const ActionEntry& row, int costume)
{
    if (!row.picture.isEmpty())
        return row.picture.toString();
    const WardrobeEntry& worn = wardrobeEntry(costume);
    // Only the photo and coming home have per-costume pictures; an empty one falls back to the
    // wardrobe picture.
    const QStringView own = row.label == kPhotoLabel    ? worn.pictures.photo
                            : row.label == kGoHomeLabel ? worn.pictures.home
                                                        : QStringView();
    if (!own.isEmpty())
        return own.toString();
    return QString::fromLatin1(worn.picture);
}

int actionScene(const ActionEntry& row, int costume)
{
    return row.scene == kOwnScene ? wardrobeEntry(costume).scene : row.scene;
}

QStringList actionTableProblems()
{
    QStringList problems;
    for (const ActionEntry& e : kActionEntries) {
        if (wardrobeEntryByLabel(e.label.toString()))
            problems << QStringLiteral("%1 is a wardrobe label").arg(e.label);
        // Empty pictures belong to the rows for every costume and are not checked.
        if (!e.picture.isEmpty() && !(e.picture.startsWith(u"ho") && e.picture.endsWith(u".vzp")))
            problems << QStringLiteral("%1 loads %2, not a body picture").arg(e.label, e.picture);
    }
    return problems;
}

}   // namespace mirel::content
