#include "content/action_entries.h"

#include "content/wardrobe_lookup.h"

namespace mirel::content {

std::vector<const ActionEntry*> actionMenu(int costume, int level, int outdoor)
{
    std::vector<const ActionEntry*> rows;
    for (const ActionEntry& e : kActionEntries)
        if (wears(e.costumes, costume) && level >= e.level && e.outOfDoors == (outdoor == 1))
            rows.push_back(&e);
    return rows;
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
    auto instead = [&](const auto& table) -> const CostumePicture* {
        for (const CostumePicture& own : table)
            if (own.costume == costume)
                return &own;
        return nullptr;
    };
    const CostumePicture* own = row.label == kPhotoLabel    ? instead(kOwnPhotos)
                                : row.label == kGoHomeLabel ? instead(kHomePictures)
                                                            : nullptr;
    if (own)
        return own->picture.toString();
    return QString::fromLatin1(wardrobeEntry(costume).picture);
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
        if (!e.picture.isEmpty() && !(e.picture.startsWith(u"ho") && e.picture.endsWith(u".vzp")))
            problems << QStringLiteral("%1 loads %2, not a body picture").arg(e.label, e.picture);
    }
    return problems;
}

} // namespace mirel::content
