/*
 * Plays voice clips as SDL_mixer chunks, each on a channel the caller takes and releases. Loaded
 * chunks are cached by bytes and output format with a count of users, most recently loaded first.
 * Unused chunks are freed, oldest first, once they exceed kKeptBytes. Each channel carries a
 * token, under mutex_, that SDL_mixer's finish callback reports through s_live. install must
 * follow each opening of the output.
 */
#include "platform/sound/voice_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace mirel::sound {

VoiceMixer* VoiceMixer::s_live = nullptr;

VoiceMixer::VoiceMixer(std::function<void(uint64_t)> ended) : ended_(std::move(ended)) { s_live = this; }

VoiceMixer::~VoiceMixer()
{
    // Cleared only if no newer mixer has taken over, so a later mixer keeps getting the callbacks.
    if (s_live == this)
        s_live = nullptr;
    for (const Kept& k : kept_)
        Mix_FreeChunk(k.chunk);
}

void VoiceMixer::install()
{
    // SDL_mixer starts every opened output with its default channels.
    Mix_AllocateChannels(std::max(channelsUsed_, 8));
    Mix_Volume(-1, volume_);
    Mix_ChannelFinished(&VoiceMixer::channelFinished);
    open_ = true;
}

void VoiceMixer::setVolume(int percent)
{
    // Rounds onto SDL_mixer's 0..128 scale: 50% gives (50*128+50)/100 = 64, and 100% gives 128.
    volume_ = (std::clamp(percent, 0, 100) * MIX_MAX_VOLUME + 50) / 100;
    if (open_)
        Mix_Volume(-1, volume_);
}

void SDLCALL VoiceMixer::channelFinished(int channel)
{
    if (VoiceMixer* mixer = s_live)
        mixer->finished(channel);
}

void VoiceMixer::finished(int channel)
{
    std::lock_guard lock(mutex_);
    // A token of 0 marks a paused, halted or idle channel, which reports no end.
    if (channel >= 0 && size_t(channel) < tokens_.size() && tokens_[size_t(channel)] != 0)
        ended_(tokens_[size_t(channel)]);
}

Mix_Chunk* VoiceMixer::load(const QByteArray& bytes, QString& error)
{
    Format format;
    Mix_QuerySpec(&format.rate, &format.format, &format.channels);
    // A hit must also match the output format, because the chunk holds samples already converted
    // to it.
    const auto it =
        std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.format == format && k.bytes == bytes; });
    if (it != kept_.end()) {
        ++it->users;
        // Moves the hit to the front, keeping the order that trimKept frees by.
        std::rotate(kept_.begin(), it, it + 1);
        return kept_.front().chunk;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        error = QString::fromUtf8(Mix_GetError());
        return nullptr;
    }
    kept_.insert(kept_.begin(), Kept{bytes, format, chunk, 1});
    trimKept();
    return chunk;
}

void VoiceMixer::free(Mix_Chunk* chunk)
{
    if (!chunk)
        return;
    const auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.chunk == chunk; });
    if (it == kept_.end()) {
        Mix_FreeChunk(chunk);
        return;
    }
    if (it->users > 0)
        --it->users;
    trimKept();
}

// The least recently loaded of the chunks no device holds go first.
void VoiceMixer::trimKept()
{
    // Only chunks with no users count against kKeptBytes; alen is each chunk's converted length in
    // bytes.
    size_t unused = 0;
    for (const Kept& k : kept_)
        if (k.users == 0)
            unused += k.chunk->alen;
    // Walks from the oldest loaded: with 600 KiB unused, unused chunks go from the back until at
    // most 512 KiB remain.
    for (auto it = kept_.end(); it != kept_.begin() && unused > kKeptBytes;) {
        --it;
        if (it->users != 0)
            continue;
        unused -= it->chunk->alen;
        Mix_FreeChunk(it->chunk);
        it = kept_.erase(it);
    }
}

int VoiceMixer::takeChannel()
{
    if (!freeChannels_.empty()) {
        const int channel = freeChannels_.back();
        freeChannels_.pop_back();
        return channel;
    }
    const int channel = channelsUsed_++;
    // Grows SDL_mixer's channels four at a time; while the output is closed, install allocates
    // them later.
    if (open_ && channel >= Mix_AllocateChannels(-1))
        Mix_AllocateChannels(channel + 4);
    std::lock_guard lock(mutex_);
    // Under the lock, because finished reads tokens_ on the audio thread.
    tokens_.resize(size_t(channelsUsed_), 0);
    return channel;
}

void VoiceMixer::releaseChannel(int channel)
{
    if (channel >= 0)
        freeChannels_.push_back(channel);
}

void VoiceMixer::setToken(int channel, uint64_t token)
{
    std::lock_guard lock(mutex_);
    if (channel >= 0 && size_t(channel) < tokens_.size())
        tokens_[size_t(channel)] = token;
}

bool VoiceMixer::play(int channel, Mix_Chunk* chunk, uint64_t token, QString& error)
{
    // The token is set before playing, so an end reported at once still carries it.
    setToken(channel, token);
    if (open_)
        Mix_Volume(channel, volume_);   // a channel allocated after the last setVolume starts loud
    if (open_ && Mix_PlayChannel(channel, chunk, 0) >= 0)
        return true;
    setToken(channel, 0);
    error = QString::fromUtf8(Mix_GetError());
    return false;
}

void VoiceMixer::pause(int channel)
{
    // A paused channel reports nothing until resume gives it a token again.
    setToken(channel, 0);
    if (open_)
        Mix_Pause(channel);
}

bool VoiceMixer::resume(int channel, uint64_t token)
{
    setToken(channel, token);
    if (open_) {
        Mix_Resume(channel);
        if (Mix_Playing(channel))
            return true;
    }
    setToken(channel, 0);
    return false;
}

void VoiceMixer::halt(int channel)
{
    // Cleared first, because halting also fires the finish callback, and a halted clip is not a
    // natural end.
    setToken(channel, 0);
    if (open_)
        Mix_HaltChannel(channel);
}

// A paused clip counts as playing: it holds the output open for its "play".
bool VoiceMixer::anyPlaying() const { return open_ && Mix_Playing(-1) > 0; }

}   // namespace mirel::sound
