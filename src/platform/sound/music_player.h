#pragma once
// The music as the sound system plays it: each piece either streams from
// its kept file in the cache folder (kept_music.h) or is synthesized by the
// music engine, which then also has it kept in the background
// (music_keeper.h) for the next time. The engine, with its bank, is loaded
// only while some piece in use is not kept: when every tune of the program
// folder is kept as the system opens, it is not loaded at all, and a piece
// that is not kept loads it on its "Open".
//
// A piece from its file behaves as the synthesized one does: the same
// frames (the synthesizer's own, doubled by the same interpolator), its end
// notice after the same frame, its ring-out, pause, resume and halt.
//
// The audio thread calls `render`; everything else runs on the GUI thread
// (the keeper's notices excepted). Both go through `mutex_`, then the
// engine's own.

#include "platform/sound/kept_music.h"
#include "platform/sound/music_engine.h"
#include "platform/sound/music_keeper.h"
#include "platform/sound/upsampler.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace mirel::sound {

class MusicPlayer {
public:
    struct Setup {
        QByteArray soundFont;
        int outputRate = 44100;
        SynthSettings settings;
        // The cache folder, made and writable; empty: nothing is kept, the
        // synthesizer plays everything.
        QString folder;
    };

    // Reads the bank's bytes for the keys, looks for the kept `tunes` (the
    // program folder's pieces, read at synthRate(setup)) and loads the
    // synthesizer unless all of them are kept. nullptr, with the reason in
    // `error`, when the bank cannot be loaded.
    static std::unique_ptr<MusicPlayer> create(const Setup& setup, std::vector<std::shared_ptr<const Sequence>> tunes,
                                               QString& error);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    static int synthRate(const Setup& setup)
    {
        return setup.settings.halfRate ? setup.outputRate / 2 : setup.outputRate;
    }
    int synthRate() const { return synthRate(setup_); }

    void setNotices(MusicEngine::Notices notices);
    // A piece has been opened: it is looked for in the cache, and the
    // synthesizer is readied for it when it is not kept.
    void prepare(const Sequence& sequence);
    void start(std::shared_ptr<const Sequence> sequence, uint64_t token);
    void pause();
    void resume(uint64_t token);
    void halt();
    void disarm();
    bool sounding() const;
    void render(int16_t* out, int frames);

    // For tests and the benchmark.
    bool synthesizerLoaded() const;
    bool isKept(const Sequence& sequence) const;
    void waitForKeeping();

private:
    explicit MusicPlayer(const Setup& setup) : setup_(setup) {}
    uint64_t keyOf(const Sequence& sequence) const;
    std::shared_ptr<const KeptTune> kept(uint64_t key) const;
    std::shared_ptr<const KeptTune> lookUp(uint64_t key);
    bool loadSynthesizer(const PresetSet& presets, QString& error);
    void keepInBackground(const std::shared_ptr<const Sequence>& first);
    void renderFile(int16_t* out, int frames);
    void fillAhead();
    void checkFileEnd();

    const Setup setup_;
    uint64_t bankHash_ = 0;
    std::vector<std::shared_ptr<const Sequence>> tunes_;   // the program folder's
    std::unique_ptr<MusicKeeper> keeper_;
    bool keptTunes_ = false;   // the folder's tunes have been handed to the keeper

    mutable std::mutex keptMutex_;   // the keeper adds to kept_ from its thread
    std::map<uint64_t, std::shared_ptr<const KeptTune>> kept_;

    mutable std::mutex mutex_;
    MusicEngine::Notices notices_;
    std::unique_ptr<MusicEngine> engine_;
    // The piece from its file.
    bool fromFile_ = false;
    std::shared_ptr<const KeptTune> tune_;
    uint64_t token_ = 0;
    bool running_ = false;
    bool endPosted_ = false;
    int64_t read_ = 0;            // synthesizer frames read from the file
    int64_t emitted_ = 0;         // output frames written since the start
    int64_t endFrame_ = 0;        // output frames: Done is due
    int64_t stopFrame_ = 0;       // output frames: rung out
    std::vector<int16_t> file_;   // frames read ahead from the file
    size_t fileAt_ = 0;           // samples of file_ used
    Upsampler upsampler_;
    std::vector<int16_t> ahead_;
    size_t aheadAt_ = 0;
    std::vector<float> left_;
    std::vector<float> right_;
};

}   // namespace mirel::sound
