#include "platform/sound/music_engine.h"

#include "platform/sound/log.h"
#include "platform/sound/memory_bank.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mirel::sound {
namespace {
// Synthesizer frames rendered at a time at half rate: FluidSynth's own step.
constexpr int kBlock = 64;
}   // namespace

std::unique_ptr<MusicEngine> MusicEngine::create(const QByteArray& soundFont, int outputRate,
                                                 const SynthSettings& chosen, QString& error,
                                                 const std::optional<PresetSet>& presets)
{
    std::unique_ptr<MusicEngine> engine(new MusicEngine);
    engine->halfRate_ = chosen.halfRate;
    engine->synthRate_ = chosen.halfRate ? outputRate / 2 : outputRate;
    engine->left_.resize(kBlock);
    engine->right_.resize(kBlock);
    fluid_settings_t* s = new_fluid_settings();
    engine->settings_ = s;
    fluid_settings_setnum(s, "synth.sample-rate", engine->synthRate_);
    fluid_settings_setint(s, "synth.polyphony", chosen.polyphony);
    fluid_settings_setint(s, "synth.reverb.active", chosen.reverb ? 1 : 0);
    fluid_settings_setint(s, "synth.chorus.active", chosen.chorus ? 1 : 0);
    fluid_settings_setnum(s, "synth.gain", chosen.gain);
    // The engine serializes every call itself.
    fluid_settings_setint(s, "synth.threadsafe-api", 0);
    fluid_settings_setint(s, "synth.cpu-cores", 1);
    // Only the samples of the instruments a piece selects are read into
    // memory, not the whole bank.
    fluid_settings_setint(s, "synth.dynamic-sample-loading", chosen.dynamicSamples ? 1 : 0);
    engine->dynamicSamples_ = chosen.dynamicSamples;
    engine->synth_ = new_fluid_synth(s);
    if (!engine->synth_) {
        error = QStringLiteral("the synthesizer could not be created");
        return nullptr;
    }
    MemoryBank::install(engine->synth_, s);
    engine->bankPath_ = soundFont;
    QString why;
    if (presets && engine->addPresets(*presets, why)) {
        engine->asked_ = *presets;
    } else {
        if (presets)
            qCInfo(lcSound).noquote() << "the sound bank" << soundFont << "is loaded whole:" << why;
        if (!engine->loadWholeBank()) {
            error = QStringLiteral("the sound bank %1 could not be read").arg(QString::fromLocal8Bit(soundFont));
            return nullptr;
        }
    }
    engine->interpolation_ = chosen.interpolation;
    fluid_synth_set_interp_method(engine->synth_, -1, chosen.interpolation);
#if defined(__GLIBC__)
    // Reading the bank leaves megabytes of freed buffers in the heap; they
    // go back to the system.
    malloc_trim(0);
#endif
    return engine;
}

// Cuts the presets in `wanted` that no bank of the synthesizer holds yet
// from the installed bank and loads them as a bank of their own, on top of
// the others (so that a channel's preset stays as it is).
bool MusicEngine::addPresets(const PresetSet& wanted, QString& error)
{
    SubsetResult cut = cutBank(bankFile(bankPath_.toStdString()), wanted, held_);
    if (!cut.subset) {
        error = QString::fromStdString(cut.error);
        return false;
    }
    if (cut.subset->presets.empty())
        return true;   // held already, or not in the bank at all
    // A cut bank's samples are all in use: they are read at once, and the
    // buffer goes as soon as the synthesizer has them (1.2 MiB less resident
    // than reading them as presets are selected, which keeps the buffer).
    const MemoryBank bank(std::move(cut.subset->bytes));
    std::lock_guard lock(mutex_);
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 0);
    const int id = fluid_synth_sfload(synth_, bank.name().c_str(), held_.empty() ? 1 : 0);
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", dynamicSamples_ ? 1 : 0);
    if (id == FLUID_FAILED) {
        error = QStringLiteral("the synthesizer refused the cut bank");
        return false;
    }
    held_.insert(cut.subset->presets.begin(), cut.subset->presets.end());
    return true;
}

bool MusicEngine::loadWholeBank()
{
    std::lock_guard lock(mutex_);
    asked_.reset();
    return fluid_synth_sfload(synth_, bankPath_.constData(), 1) != FLUID_FAILED;
}

void MusicEngine::prepare(const Sequence& sequence)
{
    if (!asked_)
        return;
    PresetSet missing;
    for (const PresetId& id : selectedPresets(sequence))
        if (!asked_->contains(id))
            missing.insert(id);
    if (missing.empty())
        return;
    QString why;
    if (addPresets(missing, why)) {
        asked_->insert(missing.begin(), missing.end());
        return;
    }
    qCInfo(lcSound).noquote() << "the sound bank" << bankPath_ << "is loaded whole:" << why;
    if (!loadWholeBank())
        qCWarning(lcSound).noquote() << "the sound bank" << bankPath_ << "could not be read";
}

std::optional<PresetSet> MusicEngine::presetsAsked() const
{
    std::lock_guard lock(mutex_);
    return asked_;
}

MusicEngine::~MusicEngine()
{
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

void MusicEngine::setNotices(Notices notices)
{
    std::lock_guard lock(mutex_);
    notices_ = std::move(notices);
}

void MusicEngine::start(std::shared_ptr<const Sequence> sequence, uint64_t token)
{
    std::lock_guard lock(mutex_);
    // Every piece starts from a synthesizer as the bank sets it up: no
    // note, program or controller of the piece before carries over. The
    // reset releases the notes that sound (they would ring on into the
    // start), so they are cut after it.
    fluid_synth_system_reset(synth_);
    fluid_synth_all_sounds_off(synth_, -1);
    // The reset puts every channel back to the synthesizer's default
    // interpolation, a costlier one than the chosen.
    fluid_synth_set_interp_method(synth_, -1, interpolation_);
    sequence_ = std::move(sequence);
    token_ = token;
    next_ = 0;
    position_ = 0;
    emitted_ = 0;
    running_ = true;
    endPosted_ = false;
    upsampler_.reset();
    ahead_.clear();
    aheadAt_ = 0;
}

void MusicEngine::pause()
{
    std::lock_guard lock(mutex_);
    running_ = false;
    token_ = 0;
}

void MusicEngine::resume(uint64_t token)
{
    std::lock_guard lock(mutex_);
    if (!sequence_)
        return;
    running_ = true;
    token_ = token;
}

void MusicEngine::halt()
{
    std::lock_guard lock(mutex_);
    fluid_synth_all_sounds_off(synth_, -1);
    sequence_.reset();
    running_ = false;
    token_ = 0;
}

void MusicEngine::disarm()
{
    std::lock_guard lock(mutex_);
    token_ = 0;
}

bool MusicEngine::sounding() const
{
    std::lock_guard lock(mutex_);
    return running_;
}

int MusicEngine::activeVoices() const
{
    std::lock_guard lock(mutex_);
    return fluid_synth_get_active_voice_count(synth_);
}

void MusicEngine::render(int16_t* out, int frames)
{
    std::lock_guard lock(mutex_);
    if (!running_)
        return;
    if (halfRate_)
        renderHalf(out, frames);
    else
        renderFull(out, frames);
    emitted_ += frames;
    checkEnd();
}

// Renders `frames` synthesizer frames, sending each message at its frame:
// `write(offset, count)` renders a stretch between two messages (the
// synthesizer itself works in steps of 64 frames).
template <typename Write>
void MusicEngine::synthesize(int frames, Write write)
{
    const auto& messages = sequence_->messages;
    int done = 0;
    while (done < frames) {
        while (next_ < messages.size() && messages[next_].frame <= position_)
            dispatch(messages[next_++]);
        int64_t until = position_ + (frames - done);
        if (next_ < messages.size())
            until = std::min(until, messages[next_].frame);
        const int n = int(until - position_);
        write(done, n);
        position_ += n;
        done += n;
    }
}

int MusicEngine::renderKept(int16_t* out)
{
    static_assert(kKeptBlock == kBlock, "a kept block is one synthesizer block, as render renders it");
    std::lock_guard lock(mutex_);
    if (!running_)
        return 0;
    if (halfRate_) {
        synthesize(kBlock, [this](int at, int n) {
            fluid_synth_write_float(synth_, n, left_.data(), at, 1, right_.data(), at, 1);
        });
        for (int i = 0; i < kBlock; ++i) {
            out[2 * i] = Upsampler::toSample(left_[size_t(i)]);
            out[2 * i + 1] = Upsampler::toSample(right_[size_t(i)]);
        }
        emitted_ += 2 * kBlock;
    } else {
        renderFull(out, kBlock);
        emitted_ += kBlock;
    }
    checkEnd();
    return kBlock;
}

void MusicEngine::renderFull(int16_t* out, int frames)
{
    synthesize(frames,
               [this, out](int at, int n) { fluid_synth_write_s16(synth_, n, out, 2 * at, 2, out, 2 * at + 1, 2); });
}

void MusicEngine::renderHalf(int16_t* out, int frames)
{
    size_t wanted = size_t(frames) * 2;   // samples
    while (wanted > 0) {
        if (aheadAt_ == ahead_.size()) {
            synthesize(kBlock, [this](int at, int n) {
                fluid_synth_write_float(synth_, n, left_.data(), at, 1, right_.data(), at, 1);
            });
            ahead_.resize(size_t(kBlock) * 4);
            upsampler_.process(left_.data(), right_.data(), kBlock, ahead_.data());
            aheadAt_ = 0;
        }
        const size_t n = std::min(wanted, ahead_.size() - aheadAt_);
        std::memcpy(out, ahead_.data() + aheadAt_, n * sizeof(int16_t));
        out += n;
        aheadAt_ += n;
        wanted -= n;
    }
}

// Done is due when the frames written out reach the piece's length:
// counting frames, not time, keeps it on the last note whatever pace the
// output keeps. The ring-out plays on after it until the next command, and
// when it has died away the engine stops rendering, so the output can close.
void MusicEngine::checkEnd()
{
    if (emitted_ < sequence_->lengthFrames * (halfRate_ ? 2 : 1))
        return;
    if (!endPosted_) {
        endPosted_ = true;
        if (token_ != 0 && notices_.ended)
            notices_.ended(token_);
    }
    if (next_ >= sequence_->messages.size() && fluid_synth_get_active_voice_count(synth_) == 0) {
        running_ = false;
        if (notices_.silent)
            notices_.silent();
    }
}

void MusicEngine::dispatch(const TimedMessage& m)
{
    const int channel = m.status & 0x0F;
    switch (m.status & 0xF0) {
    case 0x80: fluid_synth_noteoff(synth_, channel, m.data1); break;
    case 0x90:
        if (m.data2 == 0)
            fluid_synth_noteoff(synth_, channel, m.data1);
        else
            fluid_synth_noteon(synth_, channel, m.data1, m.data2);
        break;
    case 0xA0: fluid_synth_key_pressure(synth_, channel, m.data1, m.data2); break;
    case 0xB0: fluid_synth_cc(synth_, channel, m.data1, m.data2); break;
    case 0xC0: fluid_synth_program_change(synth_, channel, m.data1); break;
    case 0xD0: fluid_synth_channel_pressure(synth_, channel, m.data1); break;
    case 0xE0: fluid_synth_pitch_bend(synth_, channel, m.data1 | (m.data2 << 7)); break;
    case 0xF0:
        fluid_synth_sysex(synth_, reinterpret_cast<const char*>(sequence_->sysex.data() + m.sysexAt), int(m.sysexSize),
                          nullptr, nullptr, nullptr, 0);
        break;
    }
}

}   // namespace mirel::sound
