// The gates of the menus: which entries the present state offers.

#include "menus/menu_gates.h"

namespace mirel {

// The full edition's wardrobe gates, entry by entry.
bool fullWardrobeOffers(int entry, const GameState& s, byte kiseplus, byte kiseplus2)
{
    const int level = s.level, mood = s.mood, hv = s.hvalue, aff = s.affection, sets = s.wardrobesets;
    const bool home = s.outdoor == 0;
    switch (entry) {
    case 1: return level >= 4;
    case 2: return true;
    case 3: return level >= 1 && aff >= 5;
    case 4: return true;
    case 5: return true;
    case 6: return hv >= 10 && sets >= 1;
    case 7: return hv >= 50 && sets >= 3;
    case 8: return home;
    case 9: return hv >= 5;
    case 10: return mood >= 30;
    case 11: return hv >= 10;
    case 12: return level >= 1 && home;
    case 13: return level >= 1 && aff >= 2;
    case 14: return hv >= 50;
    case 15: return level >= 2 && aff >= 10;
    case 16: return hv >= 15;
    case 17: return sets >= 5 && level >= 1 && hv >= 60;
    case 18: return mood >= 95;
    case 19: return home && mood >= 30;
    case 20: return hv >= 10 && sets >= 1;
    case 21: return level >= 1 && hv >= 70;
    case 22: return level >= 2 && hv >= 80;
    case 23: return sets >= 3 && level >= 2;
    case 24: return level >= 1 && aff >= 3 && home;   // nothing to sleep in while out
    case 25: return kiseplus2 == 1 && home;
    case 26: return kiseplus2 == 1 && level >= 1;
    case 27: return kiseplus2 == 1 && level >= 2;
    case 28: return level >= 1 && aff >= 5;
    case 29: return level >= 1 && mood >= 90;
    case 30: return kiseplus == 1;
    case 31: return kiseplus == 1 && level >= 2;
    case 32: return level >= 1 && mood >= 80 && home && kiseplus == 1;
    case 33: return level >= 1 && mood >= 75;
    case 34: return level >= 1 && aff >= 100 && sets >= 10;
    case 35: return level >= 2 && aff >= 50;
    case 36: return level >= 2 && aff >= 100;
    case 37: return level >= 2 && aff >= 20 && home;
    case 38: return level >= 2 && aff >= 20 && home;
    default: return false;
    }
}

// The platonic edition's wardrobe follows the calendar and the clock: the
// entries in the order they are tested (a label may come twice).
QList<int> platonicWardrobeEntries(const QDateTime& now)
{
    const int hour = now.time().hour();
    const int day = now.date().day();
    const int month = now.date().month();
    const int weekday = now.date().dayOfWeek() % 7 + 1;   // 1 = Sunday
    auto hours = [hour](int from, int to) { return hour >= from && hour <= to; };
    auto months = [month](std::initializer_list<int> ms) { return inScenes(month, ms); };
    QList<int> entries;
    auto offer = [&entries](bool when, int entry) {
        if (when)
            entries.append(entry);
    };
    offer(true, 2);
    offer(hours(0, 8), 3);
    offer(hours(8, 12), 8);
    offer(hours(10, 15), 11);
    offer(hours(14, 17), 16);
    offer(hours(12, 18), 19);
    offer(hours(2, 7), 21);
    offer(hours(20, 23), 3);
    offer(hours(19, 23), 24);
    offer(hours(0, 8), 24);
    offer(day == 6 || day == 16 || day == 26, 34);
    offer(weekday == 1, 28);
    offer(weekday == 2 || weekday == 6, 5);
    offer(weekday == 3, 26);
    offer(weekday == 4, 30);
    offer(weekday == 5, 20);
    offer(weekday == 6, 22);
    offer(weekday == 7, 17);
    offer(months({1, 2}), 25);
    offer(months({2, 3}), 23);
    offer(months({3, 4}), 12);
    offer(months({4, 5}), 18);
    offer(months({5, 6}), 9);
    offer(months({6, 7, 8}), 7);
    offer(months({7, 8}) && hour < 16, 15);
    offer(months({8, 9}) && hour >= 16, 29);
    offer(months({9, 10}), 6);
    offer(months({10, 11}), 14);
    offer(months({11, 12}), 27);
    offer(months({12, 1}), 33);
    offer(months({12, 1}), 32);
    offer(months({4, 5, 6}), 10);
    offer(months({7, 8, 9}), 31);
    offer(months({7, 8, 9}), 13);
    offer(months({10, 11, 12}), 4);
    offer(months({1, 2, 3}), 4);
    return entries;
}

} // namespace mirel
