#pragma once
// The music: one FluidSynth synthesizer with the General MIDI bank, loaded
// once for the life of the sound system, and a sequencer that feeds it the
// piece in the music stream. The synthesizer may hold only the presets the
// pieces select, cut from the bank in memory (bank_subset.h); a piece that
// selects one it lacks has it added before it plays. Only one piece plays at a time; starting
// another takes the synthesizer over.
//
// The audio thread calls `render`; everything else runs on the GUI thread.
// Both go through `mutex_`, which the audio thread holds for one render
// (about a millisecond), so a command waits at most that long.

#include "platform/sound/bank_subset.h"
#include "platform/sound/sequence.h"
#include "platform/sound/synth_settings.h"
#include "platform/sound/upsampler.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

using fluid_settings_t = struct _fluid_hashtable_t;
using fluid_synth_t = struct _fluid_synth_t;

namespace mirel::sound {

class MusicEngine {
public:
    // Called on the audio thread, with the engine's lock held: the piece
    // with `token` has played up to its length; the synthesizer has fallen
    // silent (the output may close).
    struct Notices {
        std::function<void(uint64_t token)> ended;
        std::function<void()> silent;
    };

    // Loads the bank (a tenth of a second for the small bank): with
    // `presets`, only those of it, or the whole bank when it cannot be cut.
    // Returns nullptr and says why in `error` when it cannot be loaded.
    // `outputRate` is the rate of the output; the synthesizer runs at it or
    // at half of it (settings.halfRate).
    static std::unique_ptr<MusicEngine> create(const QByteArray& soundFont, int outputRate,
                                               const SynthSettings& settings, QString& error,
                                               const std::optional<PresetSet>& presets = std::nullopt);
    ~MusicEngine();
    MusicEngine(const MusicEngine&) = delete;
    MusicEngine& operator=(const MusicEngine&) = delete;

    void setNotices(Notices notices);
    // Before `sequence` plays: adds the presets it selects that the
    // synthesizer lacks (GUI thread; a few milliseconds when it does).
    void prepare(const Sequence& sequence);
    // The presets asked for so far, or nullopt when the whole bank is loaded.
    std::optional<PresetSet> presetsAsked() const;
    // The rate the synthesizer runs at: sequences are read at it.
    int synthRate() const { return synthRate_; }

    // From the start of `sequence`, replacing whatever sounds; `token` goes
    // with its end notice.
    void start(std::shared_ptr<const Sequence> sequence, uint64_t token);
    // Freezes the synthesizer where it is; `resume` goes on from there.
    void pause();
    void resume(uint64_t token);
    // Silence at once, and no end notice.
    void halt();
    // The piece sounds on (its ring-out) but its end is no longer reported.
    void disarm();
    // Playing, or ringing out after its end.
    bool sounding() const;
    // Voices sounding now (for measuring the polyphony a piece needs).
    int activeVoices() const;

    // For keeping the piece (kept_music.h): renders the next kKeptBlock
    // frames of the synthesizer's own rate, before the engine doubles it,
    // as 16-bit stereo; 0 once the piece has ended and rung out. The
    // frames, doubled, are those `render` writes (at full rate, within the
    // synthesizer's dither).
    static constexpr int kKeptBlock = 64;
    int renderKept(int16_t* out);

    // Audio thread: writes `frames` frames of 16-bit stereo into `out`, or
    // leaves it as it is (silence) when nothing sounds.
    void render(int16_t* out, int frames);

private:
    MusicEngine() = default;
    bool addPresets(const PresetSet& wanted, QString& error);
    bool loadWholeBank();
    void dispatch(const TimedMessage& m);
    template <typename Write>
    void synthesize(int frames, Write write);
    void renderFull(int16_t* out, int frames);
    void renderHalf(int16_t* out, int frames);
    void checkEnd();

    mutable std::mutex mutex_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    QByteArray bankPath_;
    bool dynamicSamples_ = false;
    int interpolation_ = 1;            // set again after each reset, which forgets it
    std::optional<PresetSet> asked_;   // nullopt: the whole bank
    PresetSet held_;                   // the presets of the banks cut from it
    Notices notices_;
    int synthRate_ = 0;
    bool halfRate_ = false;
    std::shared_ptr<const Sequence> sequence_;
    uint64_t token_ = 0;     // 0: the end is not reported
    size_t next_ = 0;        // the next message to send
    int64_t position_ = 0;   // synthesizer frames rendered since the start
    int64_t emitted_ = 0;    // output frames written since the start
    bool running_ = false;   // the piece advances
    bool endPosted_ = false;
    // At half rate: the synthesizer renders a block ahead, the output takes
    // from it.
    Upsampler upsampler_;
    std::vector<int16_t> ahead_;
    size_t aheadAt_ = 0;   // samples of ahead_ already written out
    std::vector<float> left_;
    std::vector<float> right_;
};

}   // namespace mirel::sound
