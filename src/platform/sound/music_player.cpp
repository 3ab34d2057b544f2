/*
 * Plays each piece either from its kept file or through the music engine, behind one set of
 * playback calls. `create` looks up every folder tune and loads the synthesizer only when one of
 * them is missing. `start` takes the file path when `kept_` already holds the key; otherwise it
 * starts the engine and queues the piece with the keeper. `render`, on the audio thread, streams
 * file frames through `fillAhead`'s upsampler at half rate, and `checkFileEnd` posts the notices.
 * `kept_` is shared with the keeper thread under `keptMutex_`, playback state is guarded by
 * `mutex_`, and `keeper_` must die first because its callback writes `kept_` through a raw
 * pointer.
 */
#include "platform/sound/music_player.h"

#include "platform/sound/log.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace mirel::sound {
namespace {
// Synthesizer frames read from a kept file at a time (about 0.19 s at
// half rate: five reads a second).
constexpr int kFileFrames = 4096;
// Each `fillAhead` converts this many file frames, and the upsampler doubles them into 2*kBlock
// output frames.
constexpr int kBlock = MusicEngine::kKeptBlock;
}   // namespace

std::unique_ptr<MusicPlayer> MusicPlayer::create(const Setup& setup, std::vector<std::shared_ptr<const Sequence>> tunes,
                                                 QString& error)
{
    std::unique_ptr<MusicPlayer> player(new MusicPlayer(setup));
    player->tunes_ = std::move(tunes);
    // Sized once here so that `fillAhead` can fill them by index without ever growing them.
    player->left_.resize(kBlock);
    player->right_.resize(kBlock);
    bool allKept = false;
    if (!setup.folder.isEmpty()) {
        // A bank that cannot be hashed leaves `keeper_` null: `lookUp` then finds nothing, and
        // every piece is synthesized.
        if (const std::optional<uint64_t> bank = hashFile(QFile::decodeName(setup.soundFont))) {
            player->bankHash_ = *bank;
            // The callback runs on the keeper's thread, and the raw pointer stays valid because
            // the destructor resets `keeper_`, which joins that thread, before the player's
            // members go.
            MusicPlayer* p = player.get();
            player->keeper_ =
                std::make_unique<MusicKeeper>(setup.folder, setup.soundFont, setup.outputRate, setup.settings,
                                              [p](uint64_t key, std::shared_ptr<const KeptTune> tune) {
                                                  std::lock_guard lock(p->keptMutex_);
                                                  p->kept_[key] = std::move(tune);
                                              });
            // An empty tune list counts as not all kept, so the synthesizer still loads. `lookUp`
            // is written before `&&` so that every tune is looked up and cached, even after one of
            // them misses.
            allKept = !player->tunes_.empty();
            for (const auto& tune : player->tunes_)
                allKept = player->lookUp(player->keyOf(*tune)) && allKept;
        }
    }
    if (!allKept) {
        // All folder presets are merged, so one load of the engine serves every piece.
        PresetSet presets;
        for (const auto& tune : player->tunes_)
            presets.merge(selectedPresets(*tune));
        if (!player->loadSynthesizer(presets, error))
            return nullptr;
    }
    return player;
}

MusicPlayer::~MusicPlayer()
{
    keeper_.reset();   // before the engine and the map it fills
}

uint64_t MusicPlayer::keyOf(const Sequence& sequence) const
{
    // The key mixes the source, bank, settings and rate, so a change to any one of them gives a
    // new key instead of reusing a file rendered for other conditions.
    return sound::keyOf(sequence.sourceHash, bankHash_, setup_.settings, setup_.outputRate);
}

std::shared_ptr<const KeptTune> MusicPlayer::kept(uint64_t key) const
{
    std::lock_guard lock(keptMutex_);
    const auto found = kept_.find(key);
    return found == kept_.end() ? nullptr : found->second;
}

// The tune kept under `key`, from this session or checked in the folder.
std::shared_ptr<const KeptTune> MusicPlayer::lookUp(uint64_t key)
{
    // Without a keeper, nothing is kept and no file is opened.
    if (!keeper_)
        return nullptr;
    if (auto tune = kept(key))
        return tune;
    // The header the file must carry for these settings, handed to `KeptTune::open`.
    KeptHeader expected;
    expected.synthRate = synthRate();
    expected.outputRate = setup_.outputRate;
    expected.halfRate = setup_.settings.halfRate;
    QString damaged;
    const QString path = keptPath(setup_.folder, key);
    std::shared_ptr<const KeptTune> tune = KeptTune::open(path, key, expected, damaged);
    // A non-empty `damaged` means a file was found but refused; it is logged, and the caller sees
    // no tune.
    if (!damaged.isEmpty())
        qCInfo(lcSound).noquote()
            << QStringLiteral("the kept tune %1 cannot be played (%2); it is rendered again").arg(path, damaged);
    if (!tune)
        return nullptr;
    tune->touch();
    std::lock_guard lock(keptMutex_);
    // `emplace` leaves an entry the keeper inserted meanwhile, and returns whichever tune the map
    // holds.
    return kept_.emplace(key, std::move(tune)).first->second;
}

bool MusicPlayer::loadSynthesizer(const PresetSet& presets, QString& error)
{
    // The bank loads outside `mutex_`, so the audio thread keeps rendering meanwhile; only the
    // swap below is locked.
    std::unique_ptr<MusicEngine> engine =
        MusicEngine::create(setup_.soundFont, setup_.outputRate, setup_.settings, error, presets);
    if (!engine)
        return false;
    std::lock_guard lock(mutex_);
    // A late-loaded engine gets the notices already set, so it reports as an early one would.
    engine->setNotices(notices_);
    engine_ = std::move(engine);
    return true;
}

void MusicPlayer::setNotices(MusicEngine::Notices notices)
{
    std::lock_guard lock(mutex_);
    notices_ = std::move(notices);
    if (engine_)
        engine_->setNotices(notices_);
}

void MusicPlayer::prepare(const Sequence& sequence)
{
    if (lookUp(keyOf(sequence)))
        return;
    if (engine_) {
        engine_->prepare(sequence);
        return;
    }
    // An on-demand load also takes the folder's presets, so later pieces need no reload.
    PresetSet presets = selectedPresets(sequence);
    for (const auto& tune : tunes_)
        presets.merge(selectedPresets(*tune));
    QString error;
    if (!loadSynthesizer(presets, error))
        qCWarning(lcSound).noquote() << error << "- the music stays silent";
}

void MusicPlayer::start(std::shared_ptr<const Sequence> sequence, uint64_t token)
{
    // Uses only what the map already holds (from `create`, `prepare` or the keeper); no file is
    // opened on this path.
    const std::shared_ptr<const KeptTune> tune = kept(keyOf(*sequence));
    if (tune) {
        tune->touch();
        std::lock_guard lock(mutex_);
        // The engine's previous piece is stopped rather than left waiting while `render` reads
        // from the file.
        if (engine_)
            engine_->halt();
        // At half rate each file frame becomes two output frames: a 22050-frame piece at 22050 Hz
        // ends at output frame 44100.
        const int factor = setup_.settings.halfRate ? 2 : 1;
        fromFile_ = true;
        tune_ = tune;
        token_ = token;
        running_ = true;
        endPosted_ = false;
        read_ = 0;
        emitted_ = 0;
        endFrame_ = sequence->lengthFrames * factor;
        stopFrame_ = tune->header().frames * factor;
        // With `fileAt_` equal to `file_.size()` and `aheadAt_` equal to `ahead_.size()`, the
        // first render refills both from frame 0.
        file_.clear();
        fileAt_ = 0;
        upsampler_.reset();
        ahead_.clear();
        aheadAt_ = 0;
        return;
    }
    {
        std::lock_guard lock(mutex_);
        fromFile_ = false;
        tune_.reset();
        running_ = false;
        if (engine_)
            engine_->start(sequence, token);
    }
    // Called outside `mutex_`; queueing takes the keeper's own lock.
    keepInBackground(sequence);
}

// The piece that is being synthesized, then the program folder's other
// tunes, so that a later start needs no synthesizer.
void MusicPlayer::keepInBackground(const std::shared_ptr<const Sequence>& first)
{
    if (!keeper_)
        return;
    keeper_->keep({first, keyOf(*first)});
    // The folder's tunes are queued on the first synthesized start only; the keeper also ignores
    // keys it has been asked for before.
    if (keptTunes_)
        return;
    keptTunes_ = true;
    for (const auto& tune : tunes_) {
        const uint64_t key = keyOf(*tune);
        if (!kept(key))
            keeper_->keep({tune, key});
    }
}

void MusicPlayer::pause()
{
    std::lock_guard lock(mutex_);
    if (fromFile_) {
        // Clearing the token also keeps a paused piece from posting its end notice; `resume`
        // brings a new token.
        running_ = false;
        token_ = 0;
    } else if (engine_) {
        engine_->pause();
    }
}

void MusicPlayer::resume(uint64_t token)
{
    std::lock_guard lock(mutex_);
    if (fromFile_) {
        // After `halt` has dropped the tune, there is nothing to resume.
        if (!tune_)
            return;
        running_ = true;
        token_ = token;
    } else if (engine_) {
        engine_->resume(token);
    }
}

void MusicPlayer::halt()
{
    std::lock_guard lock(mutex_);
    if (fromFile_) {
        tune_.reset();
        running_ = false;
        token_ = 0;
    } else if (engine_) {
        engine_->halt();
    }
}

void MusicPlayer::disarm()
{
    std::lock_guard lock(mutex_);
    // Playback continues, but with a zero token the end notice is never posted.
    if (fromFile_)
        token_ = 0;
    else if (engine_)
        engine_->disarm();
}

bool MusicPlayer::sounding() const
{
    std::lock_guard lock(mutex_);
    // `running_` falls once the ring-out has played, as the engine's `sounding` does.
    return fromFile_ ? running_ : engine_ && engine_->sounding();
}

void MusicPlayer::render(int16_t* out, int frames)
{
    std::lock_guard lock(mutex_);
    if (fromFile_)
        renderFile(out, frames);
    else if (engine_)
        engine_->render(out, frames);
}

// As the engine renders: the file's frames in blocks through the same
// interpolator (at half rate), or as they are (at full rate).
void MusicPlayer::renderFile(int16_t* out, int frames)
{
    if (!running_)
        return;
    if (setup_.settings.halfRate) {
        // Counted in samples, two per stereo frame; `ahead_` is refilled each time it runs dry.
        size_t wanted = size_t(frames) * 2;
        while (wanted > 0) {
            if (aheadAt_ == ahead_.size())
                fillAhead();
            const size_t n = std::min(wanted, ahead_.size() - aheadAt_);
            std::memcpy(out, ahead_.data() + aheadAt_, n * sizeof(int16_t));
            out += n;
            aheadAt_ += n;
            wanted -= n;
        }
    } else {
        // `read_` advances by the frames `read` reports, so reads continue where the last one
        // stopped.
        read_ += tune_->read(read_, frames, out);
    }
    // Counted in output frames on both paths, to match `endFrame_` and `stopFrame_`.
    emitted_ += frames;
    checkFileEnd();
}

void MusicPlayer::fillAhead()
{
    // `fileAt_` lands exactly on `file_.size()` only if `kFileFrames` is a whole number of kBlock
    // blocks.
    if (fileAt_ == file_.size()) {
        // Zeroed first, so a short read past the file's end leaves silence.
        file_.assign(size_t(kFileFrames) * 2, 0);   // past the end: silence
        read_ += tune_->read(read_, kFileFrames, file_.data());
        fileAt_ = 0;
    }
    for (int i = 0; i < kBlock; ++i) {
        // Samples are scaled from int16 to floats in [-1, 1) by dividing by 32768.
        left_[size_t(i)] = float(file_[fileAt_ + size_t(2 * i)]) / 32768.0f;
        right_[size_t(i)] = float(file_[fileAt_ + size_t(2 * i + 1)]) / 32768.0f;
    }
    fileAt_ += size_t(kBlock) * 2;
    // The upsampler writes 2*kBlock stereo frames, that is 4*kBlock samples.
    ahead_.resize(size_t(kBlock) * 4);
    upsampler_.process(left_.data(), right_.data(), kBlock, ahead_.data());
    aheadAt_ = 0;
}

// The end notice after the piece's length, and silence after its ring-out,
// as the engine gives them.
void MusicPlayer::checkFileEnd()
{
    if (emitted_ < endFrame_)
        return;
    if (!endPosted_) {
        endPosted_ = true;
        // `endPosted_` is set even when the token is zero, so a disarmed piece never posts its end
        // later.
        if (token_ != 0 && notices_.ended)
            notices_.ended(token_);
    }
    // Once the ring-out has played, `renderFile` writes nothing more.
    if (emitted_ >= stopFrame_) {
        running_ = false;
        if (notices_.silent)
            notices_.silent();
    }
}

bool MusicPlayer::synthesizerLoaded() const
{
    std::lock_guard lock(mutex_);
    return engine_ != nullptr;
}

// Looks only in the map; no file is opened.
bool MusicPlayer::isKept(const Sequence& sequence) const { return keeper_ && kept(keyOf(sequence)); }

void MusicPlayer::waitForKeeping()
{
    if (keeper_)
        keeper_->waitIdle();
}

}   // namespace mirel::sound
