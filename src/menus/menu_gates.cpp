// The gates of the menus: which entries the present state offers.

#include "menus/menu_gates.h"

#include "content/menu_labels.h"

// A new costume without its wardrobe gate does not build.
#pragma GCC diagnostic error "-Wswitch"

using mirel::content::Costume;
using mirel::content::Pose;

namespace mirel {

// The full edition's wardrobe gates, entry by entry.
bool fullWardrobeOffers(int entry, const GameState& s, byte kiseplus, byte kiseplus2)
{
    // The state's fields are read once into ints; `home` means outdoor is 0.
    const int level = s.level, mood = s.mood, hv = s.hvalue, aff = s.affection, sets = s.wardrobesets;
    const bool home = s.outdoor == 0;
    // Numbers outside 1..kCostumeCount are refused before the cast to Costume::Id.
    if (entry < 1 || entry > content::kCostumeCount)
        return false;
    // There is no default label, and the diagnostic is made an error above, so each enumerator
    // needs its own case. Three costumes are always offered. ShrineMaiden, Fantasy and CatEars
    // need kiseplus2 equal to 1, and ChineseDress, Exotic and Dress need kiseplus equal to 1.
    switch (static_cast<Costume::Id>(entry)) {
    case Costume::None: return false;
    case Costume::Yukata: return level >= 4;
    case Costume::SailorUniform: return true;
    case Costume::SailorUniformIndoors: return level >= 1 && aff >= 5;
    case Costume::WinterUniform: return true;
    case Costume::GymClothes: return true;
    case Costume::GymClothesOutdoors: return hv >= 10 && sets >= 1;
    case Costume::TennisWear: return hv >= 50 && sets >= 3;
    case Costume::Cardigan: return home;
    case Costume::Hoodie: return hv >= 5;
    case Costume::TankTopAndShorts: return mood >= 30;
    case Costume::Jeans: return hv >= 10;
    case Costume::OnePiece: return level >= 1 && home;
    case Costume::Apron: return level >= 1 && aff >= 2;
    case Costume::LeggingsAndSweater: return hv >= 50;
    case Costume::Culottes: return level >= 2 && aff >= 10;
    case Costume::Tracksuit: return hv >= 15;
    case Costume::RollerBlades: return sets >= 5 && level >= 1 && hv >= 60;
    case Costume::Blouse: return mood >= 95;
    case Costume::Knit: return home && mood >= 30;
    case Costume::Cheerleader: return hv >= 10 && sets >= 1;
    case Costume::MagicalGirl: return level >= 1 && hv >= 70;
    case Costume::SantaSuit: return level >= 2 && hv >= 80;
    case Costume::DinerUniform: return sets >= 3 && level >= 2;
    case Costume::Pajamas: return level >= 1 && aff >= 3 && home;   // nothing to sleep in while out
    case Costume::ShrineMaiden: return kiseplus2 == 1 && home;
    case Costume::Fantasy: return kiseplus2 == 1 && level >= 1;
    case Costume::CatEars: return kiseplus2 == 1 && level >= 2;
    case Costume::MaidOutfit: return level >= 1 && aff >= 5;
    case Costume::Kimono: return level >= 1 && mood >= 90;
    case Costume::ChineseDress: return kiseplus == 1;
    case Costume::Exotic: return kiseplus == 1 && level >= 2;
    case Costume::Dress: return level >= 1 && mood >= 80 && home && kiseplus == 1;
    case Costume::Coat: return level >= 1 && mood >= 75;
    case Costume::Ms06: return level >= 1 && aff >= 100 && sets >= 10;
    case Costume::Picnic: return level >= 2 && aff >= 50;
    case Costume::Raincoat: return level >= 2 && aff >= 100;
    // Nap and Reading share one gate: level 2, affection 20 and being at home.
    case Costume::Nap: return level >= 2 && aff >= 20 && home;
    case Costume::Reading: return level >= 2 && aff >= 20 && home;
    }
    // Reached only when the id matches no case label.
    return false;
}

// The platonic edition's wardrobe follows the calendar and the clock: the
// entries in the order they are tested (a label may come twice).
QList<int> platonicWardrobeEntries(const QDateTime& now)
{
    const int hour = now.time().hour();
    const int day = now.date().day();
    const int month = now.date().month();
    // Sunday 7 becomes 1 and Saturday 6 becomes 7, so weekday 6 is Friday.
    const int weekday = now.date().dayOfWeek() % 7 + 1;   // 1 = Sunday
    // The bounds are inclusive, so at hour 8 SailorUniformIndoors, Cardigan and Pajamas are all
    // offered, after SailorUniform.
    auto hours = [hour](int from, int to) { return hour >= from && hour <= to; };
    auto months = [month](std::initializer_list<int> ms) { return inScenes(month, ms); };
    QList<int> entries;
    auto offer = [&entries](bool when, int entry) {
        if (when)
            entries.append(entry);
    };
    // SailorUniform is offered at every time, so the list is never empty. The call order is the
    // list order.
    offer(true, Costume::SailorUniform);
    offer(hours(0, 8), Costume::SailorUniformIndoors);
    offer(hours(8, 12), Costume::Cardigan);
    offer(hours(10, 15), Costume::Jeans);
    offer(hours(14, 17), Costume::Tracksuit);
    offer(hours(12, 18), Costume::Knit);
    offer(hours(2, 7), Costume::MagicalGirl);
    offer(hours(20, 23), Costume::SailorUniformIndoors);
    offer(hours(19, 23), Costume::Pajamas);
    offer(hours(0, 8), Costume::Pajamas);
    // Days 6, 16 and 26 of any month add Ms06.
    offer(day == 6 || day == 16 || day == 26, Costume::Ms06);
    offer(weekday == 1, Costume::MaidOutfit);
    offer(weekday == 2 || weekday == 6, Costume::GymClothes);
    offer(weekday == 3, Costume::Fantasy);
    offer(weekday == 4, Costume::ChineseDress);
    offer(weekday == 5, Costume::Cheerleader);
    offer(weekday == 6, Costume::SantaSuit);
    offer(weekday == 7, Costume::RollerBlades);
    offer(months({1, 2}), Costume::ShrineMaiden);
    offer(months({2, 3}), Costume::DinerUniform);
    offer(months({3, 4}), Costume::OnePiece);
    offer(months({4, 5}), Costume::Blouse);
    offer(months({5, 6}), Costume::Hoodie);
    offer(months({6, 7, 8}), Costume::TennisWear);
    // In July and August Culottes are offered before 16:00, and in August and September Kimono
    // from 16:00. On an August day exactly one of the two is offered.
    offer(months({7, 8}) && hour < 16, Costume::Culottes);
    offer(months({8, 9}) && hour >= 16, Costume::Kimono);
    offer(months({9, 10}), Costume::GymClothesOutdoors);
    offer(months({10, 11}), Costume::LeggingsAndSweater);
    offer(months({11, 12}), Costume::CatEars);
    offer(months({12, 1}), Costume::Coat);
    offer(months({12, 1}), Costume::Dress);
    offer(months({4, 5, 6}), Costume::TankTopAndShorts);
    offer(months({7, 8, 9}), Costume::Exotic);
    offer(months({7, 8, 9}), Costume::Apron);
    // WinterUniform is offered from October through March by two tests over disjoint month sets.
    offer(months({10, 11, 12}), Costume::WinterUniform);
    offer(months({1, 2, 3}), Costume::WinterUniform);
    return entries;
}

// Only builds the list: it reads the state and `facts` and changes nothing.
QStringList talkMenuEntries(const GameState& s, const TalkMenuFacts& facts)
{
    namespace label = content::label;
    const int scene = s.scene;
    QStringList entries;
    auto offer = [&entries](bool when, QStringView entry) {
        if (when)
            entries.append(entry.toString());
    };
    // A visit returns the friends' entries alone, which may be none.
    if (scene == Pose::Visit) {
        offer(facts.yuzuha, label::kTalkYuzuha);
        offer(facts.nanae, label::kTalkNanae);
        return entries;
    }
    // facts.fileEntry is offered as given, so the caller decides its text.
    offer(inScenes(scene, {Pose::AtEase, Pose::Graceful}), facts.fileEntry);
    // Costume traits gate fortune and play, and fortune also allows the Lively pose.
    offer(content::hasTrait(s.costume, content::kTellsFortunes) &&
              inScenes(scene, {Pose::AtEase, Pose::Lively, Pose::Playful, Pose::Graceful}),
          label::kFortune);
    offer(inScenes(scene, {Pose::AtEase, Pose::Playful, Pose::Graceful}), label::kDailyTalk);
    offer(content::hasTrait(s.costume, content::kPlays) &&
              inScenes(scene, {Pose::AtEase, Pose::Playful, Pose::Graceful}),
          label::kPlay);
    offer(inScenes(scene, {Pose::AtEase, Pose::Playful}), label::kPraise);
    // Love needs level 4 in AtEase but no level at all in Graceful.
    offer((s.level >= 4 && scene == Pose::AtEase) || scene == Pose::Graceful, label::kLove);
    // Secret talk needs the edition's flag, a non-negative scene and any pose except Graceful.
    offer(facts.secretTalk && scene >= 0 && scene != Pose::Graceful, label::kSecretTalk);
    offer(inScenes(scene, {Pose::AtEase, Pose::Playful}), label::kQuarrel);
    offer(inScenes(scene, {Pose::AtEase, Pose::Graceful}), label::kSerious);
    offer(inScenes(scene, {Pose::AtEase, Pose::Playful}), label::kAdvice);
    // The order of the offers is the order of the menu.
    return entries;
}

}   // namespace mirel
