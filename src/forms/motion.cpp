#include "forms/motion.h"

#include "content/poses.h"
#include "platform/in_folder.h"
#include "platform/pack.h"

#include <QRegion>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirel {

namespace {

using content::Tone;

// Where the face picture lies on the body picture, and the parts of it that
// are pasted there (FaceAndCamera::face).
constexpr QPoint kFaceOnBody(140, 90);
const QRect kFaceUpper(0, 0, 110, 80);
const QRect kFaceLower(30, 80, 45, 17);

// Slow at both ends.
double ease(double t) { return t * t * (3 - 2 * t); }

struct ToneMove {
    Tone tone;
    int ms;
};
// Cheerful a hop, startled a start backwards, cross a shake, shy a sway,
// sleepy a slow nod, sad a droop.
constexpr ToneMove kToneMoves[] = {
    {Tone::Cheerful, 450}, {Tone::Startled, 350}, {Tone::Cross, 400},
    {Tone::Shy, 600},      {Tone::Sleepy, 600},   {Tone::Sad, 600},
};

// A squash whose picture is shorter by whole rows of `height`.
double wholeRows(double squash, int height)
{
    if (squash == 1 || height <= 0)
        return squash;
    return std::round(squash * height) / height;
}

// Her mouth holds each shape at least two frames: a shape for a single
// frame is a flicker to the eye and a repaint to the machine.
std::vector<MouthOpening> heldTwoFrames(std::vector<MouthOpening> openings)
{
    for (size_t i = 1; i + 1 < openings.size(); ++i)
        if (openings[i] != openings[i - 1] && openings[i] != openings[i + 1])
            openings[i] = openings[i - 1];
    return openings;
}

bool pastedPart(QRect onFace) { return QRegion(onFace).subtracted(QRegion(kFaceUpper).united(kFaceLower)).isEmpty(); }

}   // namespace

int toneMoveMs(Tone tone)
{
    for (const ToneMove& m : kToneMoves)
        if (m.tone == tone)
            return m.ms;
    return 0;
}

MotionFrame toneMove(Tone tone, double t)
{
    MotionFrame f;
    if (!(t > 0 && t < 1))
        return f;
    constexpr double pi = std::numbers::pi;
    const double arc = std::sin(pi * t);   // 0 -> 1 -> 0
    switch (tone) {
    case Tone::Cheerful: f.offset = QPointF(0, -6 * std::sin(pi * ease(t))); break;
    case Tone::Startled: {
        // A quick jolt away (smaller, a little up), then slowly back.
        const double k = t < 0.2 ? ease(t / 0.2) : 1 - ease((t - 0.2) / 0.8);
        f.offset = QPointF(0, -3 * k);
        f.squash = 1 - 0.03 * k;
        break;
    }
    case Tone::Cross: f.offset = QPointF(4 * std::sin(6 * pi * t) * (1 - t), 0); break;
    case Tone::Shy: f.offset = QPointF(3.5 * std::sin(2 * pi * ease(t)), 0); break;
    case Tone::Sleepy: f.offset = QPointF(0, 4 * std::pow(std::sin(pi * ease(t)), 2)); break;
    case Tone::Sad:
        f.offset = QPointF(0, 2 * arc);
        f.squash = 1 - 0.02 * arc;
        break;
    default: break;
    }
    if (std::round(f.offset.x()) == 0 && std::round(f.offset.y()) == 0)
        f.offset = QPointF();
    return f;
}

HerMotion::HerMotion(Program& program, VoiceWatch& voice, int density)
    : program_(program), form1_(program.form1()), voice_(voice), density_(density),
      timer_(QStringLiteral("Motion"), form1_.ports().timers)
{
    timer_.setEnabled(false);
    timer_.setInterval(kFrameMs);
    timer_.tick = [this] {
        update();
        if (moved && !changed_.isEmpty())
            moved();
        ownTick_ = true;
    };
    form1_.lineShown = [this] { lineShown(); };
    voice_.played = [this](const QString& file) { voicePlayed(file); };
    voice_.stopped = [this] { voiceStopped(); };
}

HerMotion::~HerMotion()
{
    form1_.lineShown = nullptr;
    voice_.played = nullptr;
    voice_.stopped = nullptr;
}

void HerMotion::setEnabled(bool on)
{
    enabled_ = on;
    if (on)
        return;
    openings_.clear();
    tone_ = Tone::Unset;
    update();
}

QRect HerMotion::takeChanged()
{
    follow();
    return std::exchange(changed_, QRect());
}

void HerMotion::follow()
{
    if (!frame_.still() || timer_.running())
        update();
}

// Her middle shot of her own picture, in the main window: no friend in her
// place, no outing's scene, no other shot.
bool HerMotion::mayMove() const
{
    const GameState& s = program_.state;
    const FormModel* form2 = program_.form2();
    return enabled_ && program_.running() && form1_.visible && !(form2 && form2->visible) &&
           s.shotmode == ShotMode::Middle && s.scene != content::Pose::Visit;
}

void HerMotion::lineShown()
{
    if (!mayMove())
        return;
    const Form1::SaidLine& said = form1_.lastSaid();
    // A line without a tone of its own (or not from her content) does not move her.
    const Tone tone = said.line == program_.state.linetext ? said.tone : Tone::Unset;
    if (toneMoveMs(tone) == 0)
        return;
    tone_ = tone;
    moveStart_ = form1_.ports().clock.steadyMs();
    startTicking();
    update();
}

void HerMotion::voicePlayed(const QString& fileName)
{
    openings_.clear();
    if (!enabled_ || fileName.isEmpty()) {
        update();
        return;
    }
    const QString path = programFile(inFolder(form1_.ports().programDir, fileName));
    auto it = clips_.find(path);
    if (it == clips_.end())
        it = clips_.emplace(path, heldTwoFrames(voiceOpeningsOfFile(path, kFrameMs))).first;
    openings_ = it->second;
    clipStart_ = form1_.ports().clock.steadyMs();
    if (!openings_.empty())
        startTicking();
    update();
}

void HerMotion::voiceStopped()
{
    if (openings_.empty())
        return;
    openings_.clear();
    update();
}

void HerMotion::startTicking()
{
    if (!timer_.running())
        timer_.setEnabled(true);
}

const std::optional<MouthShapes>& HerMotion::shapesOf(const QString& face)
{
    auto it = mouths_.find(face);
    if (it == mouths_.end()) {
        std::optional<MouthShapes> shapes = loadMouthShapes(form1_.ports().programDir, face, density_);
        if (shapes && !pastedPart(QRect(shapes->place, shapes->half.size())))
            shapes.reset();   // only over the part of the face that is pasted
        it = mouths_.emplace(face, std::move(shapes)).first;
    }
    return it->second;
}

void HerMotion::update()
{
    const std::int64_t now = form1_.ports().clock.steadyMs();
    const QSize box = form1_.Picture2.image.size();
    const bool may = mayMove();
    MotionFrame next;
    if (!openings_.empty()) {
        const qint64 step = (now - clipStart_) / kFrameMs;
        if (step >= qint64(openings_.size()))
            openings_.clear();   // the clip has ended: her own mouth again
        else if (may && openings_[size_t(step)] != MouthOpening::Closed) {
            const GameState& s = program_.state;
            const std::optional<MouthShapes>& shapes = shapesOf(form1_.Picture3.loadedFile);
            if (shapes) {
                const bool open = openings_[size_t(step)] == MouthOpening::Open;
                next.mouth = open ? shapes->open : shapes->half;
                next.fineMouth = open ? shapes->fineOpen : shapes->fineHalf;
                next.mouthAt = kFaceOnBody + shapes->place - QPoint(s.viewx + 60, s.viewy);
            }
        }
    }
    if (tone_ != Tone::Unset) {
        const double t = (now - moveStart_) / double(toneMoveMs(tone_));
        if (t >= 1 || !may) {
            tone_ = Tone::Unset;
        } else {
            // In the steps the view can show (whole pixels), so that a tick
            // which would paint the same picture again paints nothing.
            const MotionFrame move = toneMove(tone_, t);
            next.offset = QPointF(std::round(move.offset.x()), std::round(move.offset.y()));
            next.squash = wholeRows(move.squash, box.height());
        }
    }
    const QRect before = frame_.area(box), after = next.area(box);
    const bool same = next.offset == frame_.offset && next.squash == frame_.squash && next.mouthAt == frame_.mouthAt &&
                      next.mouth.cacheKey() == frame_.mouth.cacheKey();
    if (!same)
        changed_ |= before | after;
    frame_ = std::move(next);
    if (openings_.empty() && tone_ == Tone::Unset) {
        if (timer_.running())
            timer_.setEnabled(false);
        return;
    }
    // A clip alone wakes the timer only where her mouth changes shape (or
    // the clip ends); a move, every frame.
    int nextMs = kFrameMs;
    if (tone_ == Tone::Unset) {
        const qint64 elapsed = std::max<qint64>(0, (now - clipStart_));
        const size_t step = size_t(elapsed / kFrameMs);
        size_t change = step + 1;
        while (change < openings_.size() && openings_[change] == openings_[step])
            ++change;
        nextMs = int(std::max<qint64>(1, qint64(change) * kFrameMs - elapsed));
    }
    if (timer_.running() && timer_.interval() != nextMs)
        timer_.setInterval(nextMs);
}

}   // namespace mirel
