// The art tool's table of her features, looked up by picture.

#include "content/figure_places.h"

#include "content/figure_places_table.h"

namespace mirel::content {

const FigurePlaces* figurePlaces(QStringView picture)
{
    const qsizetype slash = picture.lastIndexOf(u'/');
    const QStringView file = slash < 0 ? picture : picture.mid(slash + 1);
    for (const FigurePlaces& places : figure_places_table::kFigurePlaces)
        if (places.picture == file)
            return &places;
    return nullptr;
}

std::span<const FigurePlaces> allFigurePlaces() { return figure_places_table::kFigurePlaces; }

}   // namespace mirel::content
