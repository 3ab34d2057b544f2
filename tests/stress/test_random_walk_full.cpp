// The full edition's walk: it starts from the outfit the outings start
// from, leans towards the outings, drives the event window and checks the
// stage and the flags after each step.

#include "behaviour/para_rules.h"
#include "content/menu_labels.h"
#include "content/wardrobe_lookup.h"
#include "stress/random_walk.h"

#include <algorithm>

namespace mirel::test {

namespace {

class FullWalk : public Walk {
public:
    using Walk::Walk;

private:
    void started() override
    {
        // A shortcut a user reaches only after unlocking outfits: the
        // outfit the outings start from, in a mood for them.
        GameState& s = program().state;
        s.costume = content::wardrobeLabel(16);
        s.mood = 70;
        s.affection = std::max<int16>(s.affection, 1);
    }

    bool eventWindowStep() override
    {
        FormModel* form2 = program().form2();
        if (!form2 || !form2->visible)
            return false;
        auto* list = dynamic_cast<ListBox*>(form2->control(QStringLiteral("List1")));
        if (list && list->visible && !list->items.isEmpty() && pick(2))
            exec(QStringLiteral("choose2 ") + list->items[pick(list->items.size())]);
        else
            exec(QStringLiteral("click Form2"));
        return true;
    }

    // The outings (and the outfit they start from), which a uniform walk
    // seldom reaches.
    QStringList leads() const override
    {
        return {content::wardrobeLabel(16), content::label::kDogWalk.toString(), content::label::kLunch.toString()};
    }

    void checkEdition(const GameState& s, bool afterTurn, const std::string& at) override
    {
        if (afterTurn) {
            EXPECT_EQ(s.level, stageOf(s.hvalue, s.mood)) << at;
        }
        EXPECT_LE(s.hiddenparam, 1) << at;
        EXPECT_LE(s.outdoor, 1) << at;
    }
};

}   // namespace

std::unique_ptr<Walk> editionWalk(unsigned seed, QString dir)
{
    return std::make_unique<FullWalk>(seed, std::move(dir));
}

}   // namespace mirel::test
