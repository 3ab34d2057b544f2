#pragma once
// Helpers for the tests of her own reactions: pinning the random draw,
// telling what `para` makes of the raw parameters a handler left, the clips
// a device was told to play, and small synthetic picture and cursor files.

#include "core/draw.h"
#include "core/game_state.h"
#include "support/game_fixture.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <ostream>

namespace mirel::test {

// A moment (in the fixture's day) whose draw 1..n is `wanted`.
inline QDateTime secondWithDraw(int n, int wanted)
{
    VirtualTime probe;
    for (int s = 0; s < 3600; ++s) {
        probe.setNow(QDateTime(QDate(2000, 1, 1), QTime(12, 0, 0)).addSecs(s));
        if (draw(probe, n) == wanted)
            return probe.now();
    }
    return {};
}

struct Params {
    int mood, hvalue, affection, power;
    friend bool operator==(const Params&, const Params&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Params& p)
    {
        return os << "{mood " << p.mood << ", hvalue " << p.hvalue << ", affection " << p.affection << ", power "
                  << p.power << "}";
    }
};

inline Params paramsOf(const GameState& s) { return {s.mood, s.hvalue, s.affection, s.power}; }

// The parameters after `para`, when a handler left `raw` with the pose, face
// and costume of `after` at the moment `now`. A handler's own changes are
// checked by comparing its result with this.
inline Params afterPara(const GameState& after, Params raw, const QDateTime& now)
{
    GameFixture reference;
    reference.startAndOpenMain();
    reference.time.setNow(now);
    GameState& s = reference.state();
    s.scene = after.scene;
    s.faceno = after.faceno;
    s.costume = after.costume;
    s.mood = static_cast<int16>(raw.mood);
    s.hvalue = static_cast<int16>(raw.hvalue);
    s.affection = static_cast<int16>(raw.affection);
    s.power = static_cast<int16>(raw.power);
    reference.form().para();
    return paramsOf(s);
}

// The clip files a voice device was pointed at, in order.
inline QStringList filesPlayed(const QStringList& log)
{
    QStringList files;
    for (const QString& entry : log)
        if (entry.startsWith(QLatin1String("FileName=")))
            files.append(entry.mid(9));
    return files;
}

// A picture file of one colour (PNG inside, whatever the name says: the
// programs tell the type from the content).
inline void writeSolidPicture(const QString& path, QSize size, QColor colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    img.save(path, "PNG");
}

// A one-image cursor file (type 2) with a 32-bit picture and the hotspot in
// its directory entry.
inline QByteArray cursorBytes(const QImage& picture, QPoint hotspot)
{
    const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray b;
    auto put16 = [&b](int v) {
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    };
    auto put32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    put16(0);
    put16(2);
    put16(1);
    b.append(char(w));
    b.append(char(h));
    b.append(char(0));
    b.append(char(0));
    put16(hotspot.x());
    put16(hotspot.y());
    put32(quint32(40 + w * h * 4 + maskStride * h));
    put32(22);
    put32(40);
    put32(quint32(w));
    put32(quint32(2 * h));
    put16(1);
    put16(32);
    for (int i = 0; i < 6; ++i)
        put32(0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = img.pixel(x, y);
            b.append(char(qBlue(p)));
            b.append(char(qGreen(p)));
            b.append(char(qRed(p)));
            b.append(char(qAlpha(p)));
        }
    b.append(QByteArray(maskStride * h, '\0'));
    return b;
}

inline void writeCursor(const QString& path, QColor colour, QPoint hotspot)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(colour);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(cursorBytes(img, hotspot));
}

} // namespace mirel::test
