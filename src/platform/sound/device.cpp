/*
 * Plays a file through the hub, either as a clip on a voice-mixer channel or as the hub's one
 * music piece. Each device keeps a small state machine (Closed, AtStart, Playing, Paused, AtEnd)
 * that the named commands move through. Every command and every lost stream bumps the generation.
 * Playback carries a token of the id and the generation, so when the hub hands back an end notice,
 * finished() keeps it only if it matches the current generation. When the hub is closed, the
 * constructor registers nothing, id_ stays 0, and every command returns at once.
 */
#include "platform/sound/device.h"

#include "platform/sound/hub.h"

#include <QFile>
#include <QFileInfo>

#include <span>

namespace mirel::sound {
namespace {
constexpr int kNotifySuccessful = 1;   // the notify code of a playback that ran to its end
}

Device::Device(std::shared_ptr<Hub> hub, const QString& name) : hub_(std::move(hub)), name_(name)
{
    // Only an open hub takes the device; otherwise it is never registered, and the destructor
    // skips removal too.
    if (hub_->isOpen())
        id_ = hub_->add(this);
}

Device::~Device()
{
    // A closed hub has already called detach() through shutdown, so nothing is left to release.
    if (!hub_->isOpen())
        return;
    release();
    // release() keeps the channel for a reopen; only destruction hands it back to the mixer.
    hub_->voices().releaseChannel(channel_);
    hub_->remove(id_);
}

void Device::command(DeviceCommand command)
{
    if (!hub_->isOpen())
        return;
    switch (command) {
    case DeviceCommand::Open: open(); break;
    case DeviceCommand::Close: release(); break;
    case DeviceCommand::Stop: stop(); break;
    case DeviceCommand::Play: play(); break;
    case DeviceCommand::Prev: prev(); break;
    }
}

void Device::detach()
{
    release();
    // The mixer closes with the system, so the channel is forgotten rather than returned later.
    channel_ = -1;
}

void Device::lostStream()
{
    // The bump drops any end notice still queued for the piece that was replaced.
    bump();
    // The synthesizer now plays another piece; this one starts over.
    if (state_ == State::Playing || state_ == State::Paused)
        state_ = State::AtStart;
}

void Device::finished(uint32_t generation)
{
    // Drops notices from an older generation, and any notice that arrives after stop, prev or
    // close.
    if (generation != generation_ || state_ != State::Playing)
        return;
    bump();
    state_ = State::AtEnd;
    // The clip's output may close soon; a piece still owned is disarmed in the music engine.
    if (kind_ == Kind::Wave)
        hub_->quietSoon();
    else if (ownsMusic())
        hub_->disarmMusic();
    const auto notify = done;   // the handler may destroy this device
    if (notify)
        notify(kNotifySuccessful);
}

bool Device::ownsMusic() const { return hub_->musicOwner() == id_; }

Device::Kind Device::kindToOpen() const
{
    // Types are matched without case: "Sequencer" is Midi, "cdaudio" is None.
    if (deviceType_.compare(QLatin1String("sequencer"), Qt::CaseInsensitive) == 0)
        return Kind::Midi;
    if (deviceType_.compare(QLatin1String("waveaudio"), Qt::CaseInsensitive) == 0)
        return Kind::Wave;
    if (!deviceType_.isEmpty())
        return Kind::None;
    // No device type: chosen by the file's extension.
    const QString suffix = QFileInfo(fileName_).suffix().toLower();
    // With no type, "theme.RMI" opens as Midi, and any other suffix ("x.wav", "x.ogg", none) as
    // Wave.
    return suffix == QLatin1String("mid") || suffix == QLatin1String("midi") || suffix == QLatin1String("rmi")
               ? Kind::Midi
               : Kind::Wave;
}

void Device::open()
{
    // Releasing first means a failed reopen leaves the device Closed, with nothing of the old file
    // playing.
    release();
    kind_ = kindToOpen();
    if (fileName_.isEmpty())
        return;
    if (kind_ == Kind::None) {
        hub_->warnOnce(fileName_, QStringLiteral("unknown device type \"%1\"").arg(deviceType_));
        return;
    }
    if (kind_ == Kind::Midi && !hub_->canPlayMidi())
        return;   // said once when the system was opened
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly)) {
        hub_->warnOnce(fileName_, file.errorString());
        return;
    }
    if (kind_ == Kind::Wave)
        openWave(file.readAll());
    else
        openMidi(file.readAll());
}

void Device::openWave(const QByteArray& bytes)
{
    // A clip is converted to the output's format as it loads, so the output
    // opens now: that is the start of the clip's "close", "Open", "stop",
    // "play", well before its first sound is due.
    if (!hub_->wake(fileName_, false))
        return;
    QString error;
    chunk_ = hub_->voices().load(bytes, error);
    if (!chunk_) {
        hub_->warnOnce(fileName_, error);
        // wake() has just opened the output, so it is let close again.
        hub_->quietSoon();
        return;
    }
    // The channel is taken once and kept across reopens of the same device.
    if (channel_ < 0)
        channel_ = hub_->voices().takeChannel();
    state_ = State::AtStart;
}

void Device::openMidi(const QByteArray& bytes)
{
    // The span views the QByteArray in place; the caller's bytes outlive the call.
    const std::span data(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    // Read at the synthesizer's rate, so the sequence's timing matches what the music engine
    // renders.
    SequenceResult read = readSequence(data, hub_->musicRate());
    if (!read.sequence) {
        hub_->warnOnce(fileName_, QStringLiteral("not a Standard MIDI File: %1").arg(read.error));
        return;
    }
    sequence_ = std::make_shared<const Sequence>(std::move(*read.sequence));
    // Prepared at open, so the presets or the kept tune are ready before "play".
    hub_->prepareMusic(*sequence_);
    state_ = State::AtStart;
}

// "close": stops and releases; the channel stays with the device.
void Device::release()
{
    bump();
    if (chunk_) {
        hub_->voices().halt(channel_);
        hub_->voices().free(chunk_);
        chunk_ = nullptr;
        hub_->quietSoon();
    }
    // A piece that another device took over is left playing.
    if (sequence_ && ownsMusic())
        hub_->haltMusic();
    sequence_.reset();
    state_ = State::Closed;
}

void Device::stop()
{
    // Only playback pauses: stop in any other state changes nothing, not even the generation.
    if (state_ != State::Playing)
        return;
    bump();
    if (kind_ == Kind::Wave)
        hub_->voices().pause(channel_);
    else if (ownsMusic())
        hub_->pauseMusic();
    state_ = State::Paused;
    hub_->quietSoon();
}

void Device::prev()
{
    // Playing, Paused and AtEnd all go back to AtStart; AtEnd is how a finished piece becomes
    // playable again.
    if (state_ == State::Closed || state_ == State::AtStart)
        return;
    bump();
    if (kind_ == Kind::Wave) {
        hub_->voices().halt(channel_);
        hub_->quietSoon();
    } else if (ownsMusic()) {
        hub_->haltMusic();
    }
    state_ = State::AtStart;
}

void Device::play()
{
    // Closed, Playing and AtEnd do nothing here.
    if (state_ == State::AtStart)
        start();
    else if (state_ == State::Paused)
        resume();
}

void Device::start()
{
    // Bumped before token() is taken. For example, id 3 and generation 5 give token
    // 0x0000000300000005, and deliver() splits it back. When wake fails, the state stays AtStart.
    bump();
    if (!hub_->wake(fileName_, kind_ == Kind::Midi))
        return;
    if (kind_ == Kind::Wave) {
        QString error;
        if (!hub_->voices().play(channel_, chunk_, token(), error)) {
            hub_->warnOnce(fileName_, error);
            return;
        }
    } else {
        hub_->startMusic(id_, sequence_, token());
    }
    state_ = State::Playing;
}

void Device::resume()
{
    // Another device took the music over, so a paused piece can only start again from its
    // beginning.
    if (kind_ == Kind::Midi && !ownsMusic()) {
        state_ = State::AtStart;
        start();
        return;
    }
    bump();
    if (!hub_->wake(fileName_, kind_ == Kind::Midi))
        return;
    if (kind_ == Kind::Wave) {
        if (!hub_->voices().resume(channel_, token())) {   // it ran out just as it was stopped
            state_ = State::AtEnd;
            hub_->quietSoon();
            return;
        }
    } else {
        hub_->resumeMusic(token());
    }
    state_ = State::Playing;
}

}   // namespace mirel::sound
