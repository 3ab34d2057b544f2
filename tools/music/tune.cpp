/*
 * Parses the tune notation into a Tune. Tokenizing splits the text into words and the
 * one-character tokens '{', '}' and '|', each with its line number. run() then reads top-level
 * statements for title, tempo, meter, definitions and tracks. A track's body goes through play(),
 * which expands repeat groups and $-definitions recursively and turns note tokens into TuneNotes
 * while it moves a tick cursor forward. Velocity, gate, roll and the last duration carry over from
 * token to token within one track and are reset after it. Every mistake is thrown as a TuneError
 * naming the source and line.
 */
#include "tune.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace mirel::music {
namespace {

// One word or brace or bar token, with the 1-based line it came from.
struct Token {
    std::string text;
    int line;
};

// General MIDI programs the tunes use, by a short name (0-based numbers).
// clang-format off
const std::map<std::string, int, std::less<>> kPrograms = {
    {"piano", 0},       {"brightpiano", 1}, {"epiano", 4},      {"celesta", 8},
    {"glockenspiel", 9}, {"musicbox", 10},  {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13},  {"nylonguitar", 24}, {"steelguitar", 25}, {"acousticbass", 32},
    {"fingerbass", 33}, {"violin", 40},     {"cello", 42},      {"pizzicato", 45},
    {"harp", 46},       {"strings", 48},    {"slowstrings", 49}, {"choir", 52},
    {"horn", 60},       {"oboe", 68},       {"bassoon", 70},    {"clarinet", 71},
    {"piccolo", 72},    {"flute", 73},      {"recorder", 74},   {"panflute", 75},
    {"whistle", 78},    {"ocarina", 79},    {"warmpad", 89},
};
// clang-format on

// Drum names for the General MIDI percussion channel.
// clang-format off
const std::map<std::string, int, std::less<>> kDrums = {
    {"kick", 36},  {"side", 37},   {"snare", 38}, {"clap", 39},  {"hat", 42},
    {"pedal", 44}, {"ohat", 46},   {"crash", 49}, {"ride", 51},  {"bell", 53},
    {"tamb", 54},  {"cabasa", 69}, {"shaker", 70}, {"tri", 80},  {"otri", 81},
    {"chime", 84},
};
// clang-format on

class Parser {
public:
    // All tokens are made up front; parsing then walks through them with pos_.
    Parser(std::string_view text, std::string source) : source_(std::move(source)) { tokenize(text); }

    Tune run()
    {
        while (pos_ < tokens_.size()) {
            const Token& t = tokens_[pos_++];
            // Underscores in the title word stand for spaces, since a token cannot hold a space.
            if (t.text == "title") {
                tune_.title = take(t).text;
                std::replace(tune_.title.begin(), tune_.title.end(), '_', ' ');
            } else if (t.text == "tempo") {
                const double bpm = number(take(t));
                // The top-level tempo goes to the front at tick 0. After the stable sort below,
                // any tempo= that a track recorded at tick 0 stays behind it.
                tune_.tempi.insert(tune_.tempi.begin(), TempoChange{0, bpm});
            } else if (t.text == "meter") {
                meter(take(t));
            } else if (t.text == "def") {
                const Token& name = take(t);
                // A later def with the same name replaces the earlier one. Definitions are kept as
                // tokens and expanded only when a track plays them, so a def must come before any
                // track that uses it.
                defs_[name.text] = block(t);
            } else if (t.text == "track") {
                track(t);
            } else {
                fail(t, "unknown statement '" + t.text + "'");
            }
        }
        // This check passes when a top-level tempo was given, or when the first tempo= that a
        // track recorded happens to be at tick 0.
        if (tune_.tempi.empty() || tune_.tempi.front().tick != 0)
            throw TuneError(source_ + ": no 'tempo' given");
        // Track tempo changes were appended in track order, not time order. The stable sort orders
        // them by tick and keeps equal ticks in the order they were recorded.
        std::stable_sort(tune_.tempi.begin(), tune_.tempi.end(),
                         [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
        return tune_;
    }

private:
    [[noreturn]] void fail(const Token& at, const std::string& what) const
    {
        throw TuneError(source_ + ":" + std::to_string(at.line) + ": " + what);
    }

    void tokenize(std::string_view text)
    {
        int line = 1;
        std::string word;
        // Ends the current word, if there is one, as a token on the current line.
        auto flush = [&] {
            if (!word.empty())
                tokens_.push_back({word, line});
            word.clear();
        };
        bool comment = false;
        for (char c : text) {
            // A newline ends both a word and a comment.
            if (c == '\n') {
                flush();
                comment = false;
                ++line;
            } else if (comment) {
            } else if (c == '#' && word.empty()) {   // '#' inside a word is a sharp
                comment = true;
            } else if (c == '{' || c == '}' || c == '|') {
                flush();
                // These three characters are tokens of their own even when they touch a word, so
                // "{C4" gives "{" and "C4".
                tokens_.push_back({std::string(1, c), line});
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                flush();
            } else {
                word += c;
            }
        }
        flush();
    }

    // Returns the next token and fails at the position of `after` when the text runs out. The
    // reference points into tokens_, which does not change after tokenizing.
    const Token& take(const Token& after)
    {
        if (pos_ >= tokens_.size())
            fail(after, "unexpected end after '" + after.text + "'");
        return tokens_[pos_++];
    }

    double number(const Token& t) const
    {
        try {
            size_t used = 0;
            // stod reads a leading number and stops at the rest, so the whole token must be used:
            // "120" is taken and "120bpm" fails.
            const double v = std::stod(t.text, &used);
            if (used == t.text.size())
                return v;
        } catch (const std::exception&) {
        }
        fail(t, "expected a number, got '" + t.text + "'");
    }

    // Accepts only plain decimal digits, with no sign, then checks the range lo..hi. Empty text
    // fails, and any running value past 100000 marks the text as bad.
    int integer(const Token& t, std::string_view text, int lo, int hi) const
    {
        int v = 0;
        bool ok = !text.empty();
        for (char c : text) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                ok = false;
            else
                v = v * 10 + (c - '0');
            if (v > 100000)
                ok = false;
        }
        if (!ok || v < lo || v > hi)
            fail(t, "'" + std::string(text) + "' is not a number from " + std::to_string(lo) + " to " +
                        std::to_string(hi));
        return v;
    }

    void meter(const Token& t)
    {
        const auto slash = t.text.find('/');
        if (slash == std::string::npos)
            fail(t, "meter is written like 3/4");
        // "6/8" gives numerator 6 and denominator 8, each within 1..16.
        tune_.meterNumerator = integer(t, std::string_view(t.text).substr(0, slash), 1, 16);
        tune_.meterDenominator = integer(t, std::string_view(t.text).substr(slash + 1), 1, 16);
        const int d = tune_.meterDenominator;
        // A power of two has one bit set, so d & (d - 1) is zero: 8 & 7 = 0, while 6 & 5 = 4. Here
        // d is at least 1.
        if ((d & (d - 1)) != 0)
            fail(t, "meter denominator must be a power of two");
    }

    // The tokens between '{' and its matching '}'.
    std::vector<Token> block(const Token& after)
    {
        const Token& open = take(after);
        if (open.text != "{")
            fail(open, "expected '{'");
        std::vector<Token> body;
        // Nested braces stay in the body so that play() can read them as repeat groups; only the
        // brace that brings depth back to zero ends the block. Running out of tokens fails through
        // take().
        int depth = 1;
        while (true) {
            const Token& t = take(open);
            if (t.text == "{")
                ++depth;
            if (t.text == "}" && --depth == 0)
                return body;
            body.push_back(t);
        }
    }

    void track(const Token& at)
    {
        TunePart part;
        // The track name; underscores become spaces, as in the title.
        part.name = take(at).text;
        std::replace(part.name.begin(), part.name.end(), '_', ' ');
        // Options are key=value tokens up to the '{' that opens the body.
        while (pos_ < tokens_.size() && tokens_[pos_].text != "{") {
            const Token& opt = tokens_[pos_++];
            const auto eq = opt.text.find('=');
            if (eq == std::string::npos)
                fail(opt, "track option is written key=value");
            const std::string key = opt.text.substr(0, eq);
            const std::string_view value = std::string_view(opt.text).substr(eq + 1);
            if (key == "prog") {
                const auto named = kPrograms.find(value);
                part.program = named != kPrograms.end() ? named->second : integer(opt, value, 0, 127);
            } else if (key == "ch") {
                // ch is written 1..16 and stored as 0..15.
                part.channel = integer(opt, value, 1, 16) - 1;
            } else if (key == "vol") {
                part.volume = integer(opt, value, 0, 127);
            } else if (key == "pan") {
                part.pan = integer(opt, value, 0, 127);
            } else if (key == "rev") {
                part.reverb = integer(opt, value, 0, 127);
            } else if (key == "cho") {
                part.chorus = integer(opt, value, 0, 127);
            } else if (key == "vel") {
                // vel, gate and roll are parser state, not part fields: they set the starting
                // values for this track's body and are reset after it.
                velocity_ = integer(opt, value, 1, 127);
            } else if (key == "gate") {
                gate_ = integer(opt, value, 1, 100);
            } else if (key == "roll") {
                roll_ = integer(opt, value, 0, kTicksPerQuarter);
            } else {
                fail(opt, "unknown track option '" + key + "'");
            }
        }
        // This runs after the options, so two tracks that both leave out ch= share channel 0 and
        // the second one fails.
        for (const TunePart& other : tune_.parts)
            if (other.channel == part.channel)
                fail(at, "channel already used by " + other.name);
        const std::vector<Token> body = block(at);
        // Each track starts at tick 0 with a quarter-note duration.
        tick_ = 0;
        duration_ = kTicksPerQuarter;
        // play() adds notes and controls through part_, which points at this local part until the
        // part is moved into the tune below.
        part_ = &part;
        play(body, 0);
        // end is the cursor after the last note or rest, so trailing rests count here, which they
        // do not in endTick().
        part.end = tick_;
        checkOverlaps(part);
        tune_.parts.push_back(std::move(part));
        velocity_ = 80;
        gate_ = 92;
        roll_ = 0;
    }

    void play(const std::vector<Token>& body, int depth)
    {
        // Limits recursion through repeats and definitions, so a definition that plays itself
        // fails here instead of recursing without end.
        if (depth > 16)
            fail(body.empty() ? Token{"", 0} : body.front(), "definitions nest too deep");
        for (size_t i = 0; i < body.size(); ++i) {
            const Token& t = body[i];
            const std::string& s = t.text;
            if (s == "|") {
                // In 4/4 a bar is 1920 ticks: a bar line at tick 960 fails, and bar lines at 0 or
                // 3840 pass.
                if (tick_ % tune_.barTicks() != 0)
                    fail(t, "bar line in the middle of a bar");
            } else if (s == "{") {
                // Finds the matching '}' by counting nested braces.
                size_t close = i + 1;
                for (int d = 1; close < body.size(); ++close) {
                    if (body[close].text == "{")
                        ++d;
                    if (body[close].text == "}" && --d == 0)
                        break;
                }
                if (close >= body.size())
                    fail(t, "'{' without '}'");
                // A "*N" token right after the group repeats it N times (1..64); without it the
                // group plays once.
                const bool counted = close + 1 < body.size() && body[close + 1].text.starts_with('*');
                const int times =
                    counted ? integer(body[close + 1], std::string_view(body[close + 1].text).substr(1), 1, 64) : 1;
                const std::vector<Token> inner(body.begin() + i + 1, body.begin() + close);
                for (int n = 0; n < times; ++n)
                    play(inner, depth + 1);
                // Moves past the group and its count, if there is one.
                i = counted ? close + 1 : close;
            } else if (s == "}") {
                fail(t, "'}' without '{'");
            } else if (s.starts_with('$')) {
                const auto def = defs_.find(s.substr(1));
                if (def == defs_.end())
                    fail(t, "no definition named '" + s.substr(1) + "'");
                play(def->second, depth + 1);
            } else if (s.starts_with("tempo=")) {
                // Records a tempo change at this track's current tick in the tune-wide tempo list.
                tune_.tempi.push_back({tick_, number({s.substr(6), t.line})});
            } else if (s.starts_with("cc")) {
                const auto eq = s.find('=');
                if (eq == std::string::npos)
                    fail(t, "control change is written ccN=V");
                // "cc7=100" sets controller 7 to 100 at the current tick.
                part_->controls.push_back({tick_, integer(t, std::string_view(s).substr(2, eq - 2), 0, 127),
                                           integer(t, std::string_view(s).substr(eq + 1), 0, 127)});
            } else if (s.size() > 1 && s[0] == 'v' && (s[1] == '+' || s[1] == '-')) {
                // "v+10" and "v-10" change the velocity relative to its current value and clamp it
                // to 1..127, so 120 plus 20 gives 127.
                const int step = integer(t, std::string_view(s).substr(2), 0, 127);
                velocity_ = std::clamp(velocity_ + (s[1] == '+' ? step : -step), 1, 127);
            } else if (s.size() > 1 && s[0] == 'v' && std::isdigit(static_cast<unsigned char>(s[1]))) {
                // "v64" sets the velocity outright.
                velocity_ = integer(t, std::string_view(s).substr(1), 1, 127);
            } else if (s.starts_with("roll=")) {
                roll_ = integer(t, std::string_view(s).substr(5), 0, kTicksPerQuarter);
            } else if (s.size() > 1 && s[0] == 'g' && std::isdigit(static_cast<unsigned char>(s[1]))) {
                gate_ = integer(t, std::string_view(s).substr(1), 1, 100);
            } else {
                // Any other token must be a note, a chord or a rest.
                noteOrRest(t);
            }
        }
    }

    // "4", "8.", "8t", "2+8": a whole note is 1.
    uint32_t duration(const Token& t, std::string_view text) const
    {
        // Pieces joined by '+' are added together. Each piece is a power-of-two division of a
        // whole note (1920 ticks), and each dot adds half of the previous addition: "4" is 480,
        // "4." is 720, "4.." is 840 and "2+8" is 1200.
        uint32_t total = 0;
        while (!text.empty()) {
            const auto plus = text.find('+');
            std::string_view piece = text.substr(0, plus);
            text = plus == std::string_view::npos ? std::string_view{} : text.substr(plus + 1);
            size_t digits = 0;
            while (digits < piece.size() && std::isdigit(static_cast<unsigned char>(piece[digits])))
                ++digits;
            const int division = integer(t, piece.substr(0, digits), 1, 64);
            if ((division & (division - 1)) != 0)
                fail(t, "note value must be 1, 2, 4, 8, 16, 32 or 64");
            uint32_t ticks = kTicksPerQuarter * 4 / division;
            uint32_t add = ticks;
            for (char c : piece.substr(digits)) {
                if (c == '.') {
                    add /= 2;
                    ticks += add;
                } else if (c == 't') {
                    // A triplet takes two thirds, and later dots count from the new value: "8t" is
                    // 160 and "8t." is 240.
                    ticks = ticks * 2 / 3;
                    add = ticks;
                } else {
                    fail(t, "bad duration '" + std::string(piece) + "'");
                }
            }
            total += ticks;
        }
        // Only empty text after ':' gives zero, since even "64t" is 20 ticks.
        if (total == 0)
            fail(t, "empty duration");
        return total;
    }

    std::optional<int> pitch(std::string_view text) const
    {
        // Drum names are tried first, then "nK" for a raw key number 0..127, then letter names.
        if (const auto d = kDrums.find(text); d != kDrums.end())
            return d->second;
        if (text.size() >= 2 && text[0] == 'n') {
            int v = 0;
            for (char c : text.substr(1)) {
                if (!std::isdigit(static_cast<unsigned char>(c)))
                    return std::nullopt;
                v = v * 10 + (c - '0');
                if (v > 127)
                    return std::nullopt;
            }
            return v;
        }
        // The semitone of each letter above C, indexed from A.
        static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
        if (text.empty() || text[0] < 'A' || text[0] > 'G')
            return std::nullopt;
        int key = kSteps[text[0] - 'A'];
        size_t i = 1;
        while (i < text.size() && (text[i] == '#' || text[i] == 'b'))
            key += text[i++] == '#' ? 1 : -1;
        const bool negative = i < text.size() && text[i] == '-';
        if (negative)
            ++i;
        // Exactly one octave digit must remain after the accidentals and the optional minus sign.
        if (i + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        const int octave = (text[i] - '0') * (negative ? -1 : 1);
        // Octaves are counted so that C4 is key 60: 0 + 12 * (4 + 1). A4 gives 69 and C-1 gives 0,
        // while G#9 would be 128 and is refused.
        key += 12 * (octave + 1);
        if (key < 0 || key > 127)
            return std::nullopt;
        return key;
    }

    // "C5", "C5:8", "F3/A3/C4:2", "r:4", "kick:8".
    void noteOrRest(const Token& t)
    {
        std::string_view text = t.text;
        const auto colon = text.find(':');
        if (colon != std::string_view::npos) {
            // A duration after ':' also becomes the default for the notes that follow, so "C5:8 D5
            // E5" gives three eighths.
            duration_ = duration(t, text.substr(colon + 1));
            text = text.substr(0, colon);
        }
        // A rest makes no notes and only moves the cursor.
        if (text != "r") {
            // Applies the gate: a quarter at the default gate of 92 sounds for 480 * 92 / 100 =
            // 441 ticks. At least 1 tick always sounds.
            const uint32_t sounding = std::max<uint32_t>(1, duration_ * gate_ / 100);
            uint32_t delay = 0;   // a rolled chord strikes its notes one after another
            while (!text.empty()) {
                const auto slash = text.find('/');
                const auto key = pitch(text.substr(0, slash));
                if (!key)
                    fail(t, "not a note: '" + t.text + "'");
                if (delay >= sounding)
                    fail(t, "chord rolled longer than it sounds");
                // Each chord note starts `delay` ticks later and is shortened by the same amount,
                // so all the notes end together. With roll 30, the second note of a quarter starts
                // 30 ticks late and sounds for 411 ticks.
                part_->notes.push_back({tick_ + delay, sounding - delay, duration_ - delay, *key, velocity_, t.line});
                text = slash == std::string_view::npos ? std::string_view{} : text.substr(slash + 1);
                delay += roll_;
            }
        }
        // The cursor moves once per token, so a chord takes the time of a single note.
        tick_ += duration_;
    }

    void checkOverlaps(const TunePart& part) const
    {
        // Sorting a copy by key and then tick puts repeated strikes of one key next to each other.
        // A note that starts before the previous note on the same key has stopped sounding is
        // reported at its own line.
        std::vector<TuneNote> notes = part.notes;
        std::sort(notes.begin(), notes.end(), [](const TuneNote& a, const TuneNote& b) {
            return a.key != b.key ? a.key < b.key : a.tick < b.tick;
        });
        for (size_t i = 1; i < notes.size(); ++i) {
            if (notes[i].key == notes[i - 1].key && notes[i].tick < notes[i - 1].tick + notes[i - 1].length)
                throw TuneError(source_ + ":" + std::to_string(notes[i].line) +
                                ": note overlaps the same key in track " + part.name);
        }
    }

    std::string source_;
    std::vector<Token> tokens_;
    // The index of the next unread token in tokens_.
    size_t pos_ = 0;
    // Definition bodies by name, looked up with the text after '$'.
    std::map<std::string, std::vector<Token>, std::less<>> defs_;
    Tune tune_;

    // Set by track() for the duration of play() only.
    TunePart* part_ = nullptr;
    uint32_t tick_ = 0;
    // The last written duration, used by notes that have no ':'.
    uint32_t duration_ = kTicksPerQuarter;
    int velocity_ = 80;
    int gate_ = 92;
    uint32_t roll_ = 0;
};

}   // namespace

uint32_t Tune::endTick() const
{
    // Stays 0 when no part has notes.
    uint32_t end = 0;
    for (const TunePart& p : parts)
        for (const TuneNote& n : p.notes)
            end = std::max(end, n.tick + n.length);
    return end;
}

double Tune::seconds() const
{
    const uint32_t end = endTick();
    double seconds = 0;
    // Adds up each tempo span up to endTick(). A span of t ticks at b bpm lasts t * 60 / (b * 480)
    // seconds, so 960 ticks at 120 bpm is 1 second. Tempo changes at or after the end are not
    // counted.
    for (size_t i = 0; i < tempi.size() && tempi[i].tick < end; ++i) {
        const uint32_t until = i + 1 < tempi.size() ? std::min(tempi[i + 1].tick, end) : end;
        seconds += (until - tempi[i].tick) * 60.0 / (tempi[i].bpm * kTicksPerQuarter);
    }
    return seconds;
}

// Each call builds a fresh Parser over the text and runs it once.
Tune parseTune(std::string_view text, const std::string& sourceName) { return Parser(text, sourceName).run(); }

}   // namespace mirel::music
