#pragma once
// A seeded random walk through the real program: every kind of input a user
// can give, with the state checked after each step. Each edition's walk adds
// its own inputs and invariants (test_random_walk_full.cpp,
// test_random_walk_platonic.cpp).

#include "scenario.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace mirel::test {

namespace label_text {
// The entry that only closes the list, with no turn.
const QString kJustPause = QString::fromUtf8("ポーズしただけ");
}   // namespace label_text

class Walk {
public:
    Walk(unsigned seed, QString dir) : rng_(seed), dir_(std::move(dir)) {}
    virtual ~Walk() = default;

    // Walks until `ms` of virtual time have passed; stops at the first
    // broken invariant (a gtest failure names the seed and the last steps).
    void run(qint64 ms)
    {
        fresh();
        qint64 walked = 0;
        while (walked < ms && !::testing::Test::HasFailure()) {
            walked += step();
            ++steps_;
        }
    }

    int steps() const { return steps_; }
    int turns() const { return turns_; }
    int eventSteps() const { return eventSteps_; }
    int programs() const { return programs_; }

protected:
    // What an edition adds to the walk: a set-up after the opening click of
    // each new process, an input to its event window when that is up (false
    // when it is not), list entries to lean towards, and its own invariants
    // after each step.
    virtual void started() {}
    virtual bool eventWindowStep() { return false; }
    virtual QStringList leads() const { return {}; }
    virtual void checkEdition(const GameState&, bool /*afterTurn*/, const std::string& /*at*/) {}

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    Program& program() { return *scenario_->program(); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    void exec(const QString& line)
    {
        history_.push_back(line);
        if (history_.size() > 12)
            history_.pop_front();
        QString out, notes;
        QTextStream o(&out), n(&notes);
        try {
            scenario_->run(line, o, n);
        } catch (const ScenarioError& e) {
            ADD_FAILURE() << "step " << steps_ << ": '" << line.toStdString() << "': " << e.what() << where();
        }
    }

    std::string where() const
    {
        std::string s = "\n  last steps:";
        for (const QString& line : history_)
            s += "\n    " + line.toStdString();
        return s;
    }

private:
    // A new process: a random clock, start, the opening click.
    void fresh()
    {
        scenario_ = std::make_unique<Scenario>(dir_);
        ++programs_;
        talkClicks_ = 0;
        const QDateTime when(QDate(2026, between(1, 12), between(1, 28)),
                             QTime(between(0, 23), between(0, 59), between(0, 59)));
        exec(QStringLiteral("clock ") + when.toString(Qt::ISODate));
        exec(QStringLiteral("start"));
        exec(QStringLiteral("click Form3"));
        started();
    }

    Form1& form1() { return program().form1(); }

    // One input; returns the virtual time it took.
    qint64 step()
    {
        Form1& f = form1();
        bool chose = false;   // a list entry that runs a turn
        qint64 waited = 0;
        const int kind = f.List1.items.isEmpty() ? pick(10) : (pick(2) == 0 ? 10 : pick(10));
        switch (kind) {
        case 0:
        case 1: {   // a menu button that can be clicked now
            QStringList buttons;
            for (int i = 2; i <= 9; ++i) {
                auto* b = dynamic_cast<CommandButton*>(f.control(QStringLiteral("Command%1").arg(i)));
                if (b && f.hasControl(*b) && b->visible && b->enabled && f.visible)
                    buttons << b->name;
            }
            if (buttons.isEmpty())
                break;
            QString b = buttons[pick(buttons.size())];
            if (buttons.contains(QStringLiteral("Command6")) && pick(4) == 0)
                b = QStringLiteral("Command6");
            if (b == QLatin1String("Command4"))
                exec(pick(300) == 0 ? QStringLiteral("answer yes") : QStringLiteral("answer no"));
            exec(QStringLiteral("click ") + b);
            if (b == QLatin1String("Command2") && f.visible)
                ++talkClicks_;
            break;
        }
        case 2: {   // a touch anywhere on the view
            const QRect r = f.Picture2.geometry;
            exec(QStringLiteral("mousedown Picture2 %1 %2 %3")
                     .arg(between(1, 2))
                     .arg(pick(std::max(1, r.width())))
                     .arg(pick(std::max(1, r.height()))));
            break;
        }
        case 3: {   // a scroll bar to anywhere in its range
            ScrollBar& bar = pick(2) ? f.VScroll1 : f.HScroll1;
            exec(QStringLiteral("scroll %1 %2").arg(bar.name).arg(between(bar.min, bar.max)));
            break;
        }
        case 4:   // zoom in or out
            exec(QStringLiteral("mousedown Command1 %1").arg(between(1, 2)));
            break;
        case 5:   // a conversation file
            if (!f.File1.files.isEmpty() && f.visible)
                exec(QStringLiteral("file ") + f.File1.files[pick(f.File1.files.size())]);
            break;
        case 6:   // the music ends
            exec(QStringLiteral("done MMControl1"));
            break;
        case 7:
        case 8:   // waiting
            waited = between(0, 20000);
            exec(QStringLiteral("wait %1").arg(waited));
            break;
        case 9:   // the opening or event window
            if (eventWindowStep()) {
                ++eventSteps_;
                break;
            }
            if (program().form3().visible)
                exec(QStringLiteral("click Form3"));
            break;
        case 10: {   // an entry of the current list, or the empty space below it
            if (!f.visible)
                break;
            const QStringList items = f.List1.items;
            QString entry = items.isEmpty() || pick(20) == 0 ? QString() : items[pick(items.size())];
            // Lean towards the outings (and the outfit they start from), which
            // a uniform walk seldom reaches.
            for (const QString& lead : leads())
                if (items.contains(lead) && pick(2) == 0)
                    entry = lead;
            exec(QStringLiteral("choose ") + entry);
            if (!entry.isEmpty()) {
                if (program().running()) {
                    EXPECT_TRUE(f.List1.items.isEmpty())
                        << "the list stays after choosing '" << entry.toStdString() << "'" << where();
                }
                chose = entry != label_text::kJustPause;
                turns_ += chose;
            }
            break;
        }
        default: break;
        }
        if (!program().running()) {   // answered Yes to the exit question
            fresh();
            return waited;
        }
        check(chose);
        for (const auto& [name, device] : scenario_->sound().devices())
            device->takeLog();
        return waited;
    }

    void check(bool afterTurn)
    {
        const GameState& s = program().state;
        const std::string at = where();
        // A turn ends with the per-turn rules, which keep every parameter in
        // range; only talk-menu clicks since then may have raised the mood.
        const int moodLimit = afterTurn ? 100 : 100 + talkClicks_;
        if (afterTurn)
            talkClicks_ = 0;
        EXPECT_GE(s.mood, 0) << at;
        EXPECT_LE(s.mood, moodLimit) << at;
        for (int v : {int(s.hvalue), int(s.affection), int(s.power)}) {
            EXPECT_GE(v, 0) << at;
            EXPECT_LE(v, 100) << at;
        }
        EXPECT_LE(s.shotmode, 2) << at;
        EXPECT_LE(s.level, 5) << at;
        EXPECT_TRUE((s.faceno >= 1 && s.faceno <= 30) || s.faceno == 99) << "faceno " << int(s.faceno) << at;
        checkEdition(s, afterTurn, at);
    }

    std::mt19937 rng_;
    QString dir_;
    std::unique_ptr<Scenario> scenario_;
    std::deque<QString> history_;
    int talkClicks_ = 0;
    int steps_ = 0;
    int programs_ = 0;
    int turns_ = 0;        // list entries that ran a turn
    int eventSteps_ = 0;   // inputs to the event window
};

// The walk of the edition under test, defined once per edition.
std::unique_ptr<Walk> editionWalk(unsigned seed, QString dir);

}   // namespace mirel::test
