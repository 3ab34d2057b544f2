#pragma once
// A small SF2 bank written from scratch, for the tests of the bank cutter:
// presets in banks 0, 8 and 128, global zones, modulators, key-split
// instruments, an instrument shared by two presets, a looped and an
// unlooped sample and a linked stereo pair. Each sample is a waveform of
// its own, so a preset that plays the wrong one sounds different.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace mirel::test {

struct BankLayout {
    // Where the first INFO entry (the version) and the first record of
    // some tables start in the file, for the tests that damage them.
    size_t phdr = 0, pgen = 0, igen = 0, shdr = 0, info = 0;
};

class TestBank {
public:
    struct Preset {
        int bank, program, instrument;
    };
    // clang-format off
    std::vector<Preset> presets = {
        {0, 0, 0}, {0, 1, 1}, {0, 3, 2}, {0, 5, 3}, {8, 1, 4}, {128, 0, 5}, {128, 25, 1},
    };
    // clang-format on
    static constexpr int kInstruments = 6;
    static constexpr int kSamples = 9;
    static constexpr int kPoints = 400;   // per sample

    std::vector<uint8_t> bytes(BankLayout* layout = nullptr) const
    {
        std::vector<uint8_t> pbag, pmod, pgen, inst, ibag, imod, igen, shdr, phdr;
        // Presets: a global zone (attenuation and a modulator), then one
        // zone naming the instrument.
        for (const Preset& p : presets) {
            record(phdr, std::string("preset" + std::to_string(p.program)), 20);
            add16(phdr, uint16_t(p.program));
            add16(phdr, uint16_t(p.bank));
            add16(phdr, uint16_t(pbag.size() / 4));
            add32(phdr, 0);
            add32(phdr, 0);
            add32(phdr, 0);
            bag(pbag, pgen, pmod);
            gen(pgen, 48, uint16_t(10 + p.program));   // initial attenuation
            modulator(pmod, 0x0502, 48, 30);           // velocity → attenuation
            bag(pbag, pgen, pmod);
            gen(pgen, 41, uint16_t(p.instrument));
        }
        record(phdr, std::string("EOP"), 20);
        add16(phdr, 0);
        add16(phdr, 0);
        add16(phdr, uint16_t(pbag.size() / 4));
        add32(phdr, 0);
        add32(phdr, 0);
        add32(phdr, 0);
        bag(pbag, pgen, pmod);
        gen(pgen, 0, 0);
        modulator(pmod, 0, 0, 0);

        // Instruments: a global zone (release), then the keyboard split
        // between two samples; instrument 3 plays the stereo pair (7, 8).
        for (int i = 0; i < kInstruments; ++i) {
            record(inst, std::string("inst" + std::to_string(i)), 20);
            add16(inst, uint16_t(ibag.size() / 4));
            bag(ibag, igen, imod);
            gen(igen, 38, uint16_t(int16_t(-2000 + 300 * i)));   // release
            modulator(imod, 0x0081, 51, 12);                     // CC1 → coarse tune
            const int first = i == 3 ? 7 : i;
            const int second = i == 3 ? 8 : i + 1;
            bag(ibag, igen, imod);
            gen(igen, 43, i == 3 ? 0 | (127 << 8) : 0 | (63 << 8));   // keys 0..63, or all for the pair
            if (i == 3)
                gen(igen, 17, uint16_t(int16_t(-500)));   // pan left
            gen(igen, 54, i % 2 ? 1 : 0);                 // loop or not
            gen(igen, 53, uint16_t(first));
            bag(ibag, igen, imod);
            gen(igen, 43, i == 3 ? 0 | (127 << 8) : 64 | (127 << 8));
            if (i == 3)
                gen(igen, 17, 500);   // pan right
            gen(igen, 54, 1);
            gen(igen, 53, uint16_t(second));
        }
        record(inst, std::string("EOI"), 20);
        add16(inst, uint16_t(ibag.size() / 4));
        bag(ibag, igen, imod);
        gen(igen, 0, 0);
        modulator(imod, 0, 0, 0);

        // Samples, each followed by its guard points.
        std::vector<uint8_t> smpl;
        for (int s = 0; s < kSamples; ++s) {
            const uint32_t start = uint32_t(smpl.size() / 2);
            const double period = 12.0 + 5 * s;
            for (int k = 0; k < kPoints; ++k) {
                const double x = std::sin(2 * M_PI * k / period) + (s % 3) * 0.3 * std::sin(6 * M_PI * k / period);
                add16(smpl, uint16_t(int16_t(9000 * x)));
            }
            smpl.resize(smpl.size() + 2 * 46, 0);
            record(shdr, std::string("sample" + std::to_string(s)), 20);
            add32(shdr, start);
            add32(shdr, start + kPoints);
            add32(shdr, start + 40);
            add32(shdr, start + 40 + uint32_t(period * std::floor(300 / period)));   // whole periods
            add32(shdr, 22050);
            shdr.push_back(60);   // original key
            shdr.push_back(0);    // pitch correction
            const bool left = s == 7, right = s == 8;
            add16(shdr, left ? 8 : right ? 7 : 0);
            add16(shdr, left ? 4 : right ? 2 : 1);
        }
        record(shdr, std::string("EOS"), 46);

        std::vector<uint8_t> info;
        chunk(info, "ifil", {2, 0, 1, 0});
        chunk(info, "isng", bytesOf("EMU8000", 8));
        chunk(info, "INAM", bytesOf("test bank", 10));
        std::vector<uint8_t> sdta;
        chunk(sdta, "smpl", smpl);
        std::vector<uint8_t> pdta;
        const std::vector<std::vector<uint8_t>*> tables = {&phdr, &pbag, &pmod, &pgen, &inst,
                                                           &ibag, &imod, &igen, &shdr};
        const char* ids[] = {"phdr", "pbag", "pmod", "pgen", "inst", "ibag", "imod", "igen", "shdr"};
        size_t offsets[9];
        for (int t = 0; t < 9; ++t) {
            offsets[t] = pdta.size() + 8;
            chunk(pdta, ids[t], *tables[t]);
        }
        std::vector<uint8_t> body{'s', 'f', 'b', 'k'};
        const size_t infoAt = body.size() + 12;
        list(body, "INFO", info);
        list(body, "sdta", sdta);
        const size_t pdtaAt = 8 + body.size() + 12;   // RIFF header; LIST header and "pdta"
        list(body, "pdta", pdta);
        std::vector<uint8_t> file;
        chunk(file, "RIFF", body);
        if (layout) {
            layout->info = 8 + infoAt;
            layout->phdr = pdtaAt + offsets[0];
            layout->pgen = pdtaAt + offsets[3];
            layout->igen = pdtaAt + offsets[7];
            layout->shdr = pdtaAt + offsets[8];
        }
        return file;
    }

    static void add16(std::vector<uint8_t>& out, uint16_t v)
    {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    }
    static void add32(std::vector<uint8_t>& out, uint32_t v)
    {
        add16(out, uint16_t(v));
        add16(out, uint16_t(v >> 16));
    }

private:
    static void record(std::vector<uint8_t>& out, const std::string& text, size_t size)
    {
        const size_t at = out.size();
        out.resize(at + size, 0);
        std::memcpy(out.data() + at, text.data(), std::min(text.size(), size_t(19)));
    }
    static std::vector<uint8_t> bytesOf(const char* text, size_t size)
    {
        std::vector<uint8_t> out(size, 0);
        std::memcpy(out.data(), text, std::min(std::strlen(text), size - 1));
        return out;
    }
    static void bag(std::vector<uint8_t>& bags, const std::vector<uint8_t>& gens, const std::vector<uint8_t>& mods)
    {
        add16(bags, uint16_t(gens.size() / 4));
        add16(bags, uint16_t(mods.size() / 10));
    }
    static void gen(std::vector<uint8_t>& out, uint16_t oper, uint16_t amount)
    {
        add16(out, oper);
        add16(out, amount);
    }
    static void modulator(std::vector<uint8_t>& out, uint16_t source, uint16_t destination, int16_t amount)
    {
        add16(out, source);
        add16(out, destination);
        add16(out, uint16_t(amount));
        add16(out, 0);
        add16(out, 0);
    }
    static void chunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& body)
    {
        out.insert(out.end(), id, id + 4);
        add32(out, uint32_t(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        if (body.size() & 1)
            out.push_back(0);
    }
    static void list(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body)
    {
        std::vector<uint8_t> typed(type, type + 4);
        typed.insert(typed.end(), body.begin(), body.end());
        chunk(out, "LIST", typed);
    }
};

}   // namespace mirel::test
