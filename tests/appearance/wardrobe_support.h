#pragma once
// The wardrobe tests' program: a program folder whose body pictures are
// small plain images, so that every load succeeds and shows which file it
// was, and the costume rows and comments run as the dispatch runs them.

#include "content/wardrobe_lines.h"
#include "content/wardrobe_lookup.h"
#include "forms/form1.h"
#include "dialogue/speech_support.h"
#include "support/game_fixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mirel::test {

// The dispatch's rows that put on a costume, as the edition runs them
// (defined in test_wardrobe_full.cpp and test_wardrobe_platonic.cpp).
void costumeRows(Form1& form, int& actioncode);

class Wardrobe : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStringList pictures{QString::fromLatin1(content::wardrobeEntry(2).picture),
                             content::kColourVariantPicture.toString()};
        for (const content::WardrobeEntry& entry : content::kWardrobe)
            pictures << QString::fromLatin1(entry.picture);
        for (const content::ColourTwin& twin : content::kColourTwins)
            pictures << twin.dress.toString() << twin.variant.toString();
        for (const QString& name : pictures) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::white);
            ASSERT_TRUE(image.save(dir.filePath(name), "PNG"));
        }
        game = std::make_unique<GameFixture>(dir.path());
        game->startAndOpenMain();
    }

    Form1& f() { return game->form(); }
    GameState& s() { return game->state(); }

    // A costume row as the dispatch runs it; returns the action code.
    int row(const QString& text)
    {
        int actioncode = 0;
        f().List1.select(text);
        costumeRows(f(), actioncode);
        return actioncode;
    }

    struct Comment {
        QStringList lines;   // the K numbers in the order they were said, as texts
        QString line;
        int face;
        QStringList clips;
        int mood, hvalue;
    };

    // The comment on `entry` worn in its own scene, with r pinned.
    Comment comment(int entry, int r)
    {
        s().costume = content::wardrobeLabel(entry);
        s().scene = static_cast<int16>(content::wardrobeEntry(entry).scene);
        return commentNow(r);
    }
    Comment commentNow(int r)
    {
        pinDraw(game->time, 2, r);
        RecordingDevice& voice = game->device("Form1.MMControl2");
        voice.takeLog();
        const int mood = s().mood, hvalue = s().hvalue;
        f().costumeComment();
        return {{}, s().linetext, s().faceno, clipsPlayed(voice.takeLog()), s().mood - mood, s().hvalue - hvalue};
    }
    void start(int mood, int hvalue, int affection = 10)
    {
        s().mood = static_cast<int16>(mood);
        s().hvalue = static_cast<int16>(hvalue);
        s().affection = static_cast<int16>(affection);
    }
    static QString K(int k) { return content::costumeCommentLine(k); }

    QTemporaryDir dir;
    std::unique_ptr<GameFixture> game;
};

}   // namespace mirel::test
