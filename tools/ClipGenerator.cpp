// Writes the game's sound clips as 16-bit mono WAV files, each synthesised from metal partials,
// filtered noise bands, thumps, plucked and struck tones and formant voices. Every clip draws its
// noise from a generator seeded by its own name, so a rerun gives the same bytes.
//   make_clips [OUTPUT_DIR]           write every clip (default: assets/audio)
//   make_clips --check DIR            exit 1 when a file in DIR differs from what would be written
//   make_clips --sampler FILE         every clip in one file, a second of silence between them
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buf = std::vector<double>;

size_t Frames(double seconds) {
    return size_t(std::max(0.0, seconds) * kRate + 0.5);
}

// A small generator of its own per clip: order and count of draws elsewhere never matter.
class Rng {
public:
    explicit Rng(const std::string& seed) {
        uint32_t h = 2166136261u;
        for (char c : seed)
            h = (h ^ uint8_t(c)) * 16777619u;
        _s = h | 1u;
    }
    double Uniform() {  // 0..1
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        return double(_s) / 4294967296.0;
    }
    double Range(double a, double b) { return a + (b - a) * Uniform(); }
    double Signed() { return Uniform() * 2 - 1; }

private:
    uint32_t _s;
};

// RBJ biquads.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    static Biquad Make(double b0, double b1, double b2, double a0, double a1, double a2) {
        Biquad q;
        q.b0 = b0 / a0;
        q.b1 = b1 / a0;
        q.b2 = b2 / a0;
        q.a1 = a1 / a0;
        q.a2 = a2 / a0;
        return q;
    }
    static double W(double f) { return 2 * kPi * std::min(f, kRate * 0.45) / kRate; }
    static Biquad BandPass(double f, double Q) {
        const double w = W(f), al = std::sin(w) / (2 * Q);
        return Make(al, 0, -al, 1 + al, -2 * std::cos(w), 1 - al);
    }
    static Biquad LowPass(double f, double Q = 0.707) {
        const double w = W(f), al = std::sin(w) / (2 * Q), c = std::cos(w);
        return Make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
    }
    static Biquad HighPass(double f, double Q = 0.707) {
        const double w = W(f), al = std::sin(w) / (2 * Q), c = std::cos(w);
        return Make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
    }
    // New coefficients, the running state kept (a swept filter).
    void Retune(const Biquad& n) {
        b0 = n.b0;
        b1 = n.b1;
        b2 = n.b2;
        a1 = n.a1;
        a2 = n.a2;
    }
    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Buf Filter(Buf b, Biquad q) {
    for (double& s : b)
        s = q.Step(s);
    return b;
}

// A clip being built: sounds are added at times; a looping clip wraps what runs past its end.
struct Mix {
    Buf out;
    bool wrap = false;
    void Add(const Buf& b, double at, double gain = 1) {
        const size_t off = Frames(at);
        if (wrap) {
            for (size_t i = 0; i < b.size(); ++i)
                out[(off + i) % out.size()] += b[i] * gain;
            return;
        }
        if (out.size() < off + b.size()) out.resize(off + b.size(), 0);
        for (size_t i = 0; i < b.size(); ++i)
            out[off + i] += b[i] * gain;
    }
};

// Exponential decay with a short linear attack.
double Env(double t, double attack, double decay) {
    const double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return a * std::exp(-t / std::max(decay, 1e-4));
}

// 1 inside the clip, ramping in over `attack` and out over `release`.
double Gate(double t, double len, double attack, double release) {
    return std::min(1.0, t / std::max(attack, 1e-4)) * std::clamp((len - t) / std::max(release, 1e-4), 0.0, 1.0);
}

struct Partial {
    double ratio;
    double amp;
    double decay;  // seconds to 1/e
};

// Struck metal, glass, ceramic and bells: inharmonic partials, each dying at its own rate.
Buf Struck(double f0, const std::vector<Partial>& partials, double len, double attack = 0.0008) {
    Buf b(Frames(len), 0);
    for (const Partial& p : partials) {
        const double f = f0 * p.ratio;
        if (f >= kRate * 0.45) continue;
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = double(i) / kRate;
            b[i] += p.amp * std::sin(2 * kPi * f * t) * Env(t, attack, p.decay);
        }
    }
    return b;
}

Buf Coin(double f0, double len = 0.35) {
    return Struck(f0, {{1, 1, 0.09}, {1.51, 0.7, 0.07}, {2.27, 0.5, 0.05}, {3.14, 0.35, 0.035}}, len);
}

Buf Bell(double f0, double len, double ring = 0.6) {
    return Struck(f0,
                  {{0.5, 0.25, ring * 1.4}, {1, 1, ring}, {2, 0.45, ring * 0.6}, {2.4, 0.3, ring * 0.5},
                   {3, 0.22, ring * 0.35}, {4.2, 0.12, ring * 0.25}, {5.4, 0.08, ring * 0.18}},
                  len, 0.002);
}

// Glockenspiel-like: bright, short.
Buf Glock(double f0, double len = 0.6) {
    return Struck(f0, {{1, 1, 0.35}, {2.76, 0.35, 0.12}, {5.4, 0.15, 0.05}}, len);
}

// Noise through a band, shaped by an envelope of time.
Buf Band(Rng& r, double len, double lo, double hi, const std::function<double(double)>& env) {
    Buf b(Frames(len), 0);
    for (double& s : b)
        s = r.Signed();
    if (lo > 0) b = Filter(Filter(b, Biquad::HighPass(lo)), Biquad::HighPass(lo));
    if (hi > 0) b = Filter(Filter(b, Biquad::LowPass(hi)), Biquad::LowPass(hi));
    for (size_t i = 0; i < b.size(); ++i)
        b[i] *= env(double(i) / kRate);
    return b;
}

Buf Burst(Rng& r, double len, double lo, double hi, double decay, double attack = 0.001) {
    return Band(r, len, lo, hi, [=](double t) { return Env(t, attack, decay); });
}

// A low body hit: a sine falling from f0 to f1, with a little low noise.
Buf Thump(Rng& r, double f0, double f1, double decay, double len) {
    Buf b(Frames(len), 0);
    double ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = f1 + (f0 - f1) * std::exp(-t / (decay * 0.5));
        ph += 2 * kPi * f / kRate;
        b[i] = std::sin(ph) * Env(t, 0.002, decay);
    }
    Mix m{b};
    m.Add(Burst(r, len, 0, 450, decay * 0.6), 0, 0.35);
    return m.out;
}

// A resonant body struck once (wood, plastic).
Buf Tock(double f, double decay, double len) {
    return Struck(f, {{1, 1, decay}, {2.3, 0.3, decay * 0.5}}, len, 0.0005);
}

// A held tone with harmonics falling as 1/k^tilt (brass, reeds, motors), pitch from a function.
Buf Harmonic(double len, const std::function<double(double)>& pitch, int harmonics, double tilt,
             const std::function<double(double)>& env) {
    Buf b(Frames(len), 0);
    double ph = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = pitch(t);
        ph += 2 * kPi * f / kRate;
        double s = 0;
        for (int k = 1; k <= harmonics && f * k < kRate * 0.45; ++k)
            s += std::sin(ph * k) / std::pow(k, tilt);
        b[i] = s * env(t);
    }
    return b;
}

// A plucked or struck string (piano, bass): harmonics that die faster the higher they are.
Buf Pluck(double f, double len, double decay, int harmonics, double tilt, double brightness = 1) {
    Buf b(Frames(len), 0);
    for (int k = 1; k <= harmonics; ++k) {
        const double fk = f * k * std::sqrt(1 + 0.0004 * k * k);
        if (fk >= kRate * 0.45) break;
        const double amp = std::pow(brightness, k - 1) / std::pow(k, tilt);
        const double dk = decay / std::pow(k, 0.6);
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = double(i) / kRate;
            b[i] += amp * std::sin(2 * kPi * fk * t) * Env(t, 0.004, dk);
        }
    }
    // The key's release: a short fade at the end, so a note never stops on a click.
    const size_t fade = std::min(b.size(), Frames(0.03));
    for (size_t i = 0; i < fade; ++i)
        b[b.size() - 1 - i] *= double(i) / double(fade);
    return b;
}

struct Formants {
    double f1, f2, f3;
    double g2 = 0.5, g3 = 0.25;
};

// A hummed or sung syllable: a glottal buzz whose pitch follows a curve, through three formants.
Buf Voice(double len, const std::function<double(double)>& pitch, Formants fm, double attack, double release,
          double vibrato = 0.015) {
    const Buf src = Harmonic(
        len, [&](double t) { return pitch(t) * (1 + vibrato * std::sin(2 * kPi * 5.5 * t)); }, 40, 1.2,
        [&](double t) {
            const double g = Gate(t, len, attack, release);
            return g * g;
        });
    Buf out(src.size(), 0);
    const double bw[3] = {90, 120, 160};
    const double f[3] = {fm.f1, fm.f2, fm.f3};
    const double g[3] = {1, fm.g2, fm.g3};
    for (int k = 0; k < 3; ++k) {
        const Buf part = Filter(src, Biquad::BandPass(f[k], f[k] / bw[k]));
        for (size_t i = 0; i < out.size(); ++i)
            out[i] += part[i] * g[k];
    }
    return out;
}

// A buzzer or reed: odd harmonics, rounded off above `cutoff`.
Buf Square(double len, double f, double cutoff, double attack, double release) {
    Buf b = Harmonic(len, [f](double) { return f; }, 15, 1.0, [&](double t) { return Gate(t, len, attack, release); });
    const Buf even = Harmonic(len, [f](double) { return 2 * f; }, 7, 1.0,
                              [&](double t) { return 0.5 * Gate(t, len, attack, release); });
    for (size_t i = 0; i < b.size(); ++i)
        b[i] -= even[i];
    return Filter(Filter(b, Biquad::LowPass(cutoff)), Biquad::LowPass(cutoff));
}

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// ---- What the clips are made of --------------------------------------------------------------

Buf Click(Rng& r, double f = 2600) {
    Mix m;
    m.Add(Burst(r, 0.02, f * 0.6, f * 1.8, 0.003), 0);
    m.Add(Tock(f * 0.7, 0.006, 0.04), 0, 0.6);
    return m.out;
}

Buf LeverClick(Rng& r, double body) {
    Mix m;
    m.Add(Burst(r, 0.03, 1500, 6000, 0.004), 0, 0.8);
    m.Add(Tock(body, 0.012, 0.08), 0.002, 0.9);
    return m.out;
}

Buf Cardboard(Rng& r, double len, double decay) {
    return Burst(r, len, 250, 2200, decay, 0.003);
}

Buf Clatter(Rng& r, int hits, double span, double lo, double hi) {
    Mix m;
    for (int i = 0; i < hits; ++i) {
        const double at = i == 0 ? 0 : r.Range(0.02, span);
        const double f = r.Range(lo, hi);
        const double gain = r.Range(0.5, 1.0);
        m.Add(Struck(f, {{1, 1, 0.03}, {1.7, 0.6, 0.02}, {2.9, 0.4, 0.015}}, 0.12), at, gain);
        m.Add(Burst(r, 0.03, 800, 5000, 0.006), at, 0.4);
    }
    return m.out;
}

Buf Shower(Rng& r, int coins, double span, double lo, double hi) {
    Mix m;
    for (int i = 0; i < coins; ++i) {
        const double f = r.Range(lo, hi);
        const double at = i == 0 ? 0 : r.Range(0, span);
        const double gain = r.Range(0.4, 1.0);
        m.Add(Coin(f, 0.3), at, gain);
    }
    return m.out;
}

Buf Sparkle(Rng& r, int pings, double span, double lo, double hi) {
    Mix m;
    for (int i = 0; i < pings; ++i) {
        const double u = double(i) / std::max(1, pings - 1);
        const double f = lo * std::pow(hi / lo, u) * r.Range(0.98, 1.02);
        const double gain = r.Range(0.5, 0.9);
        m.Add(Glock(f, 0.5), u * span, gain);
    }
    m.Add(Band(r, span + 0.4, 5000, 0, [=](double t) { return 0.08 * Env(t, 0.05, span * 0.6); }), 0);
    return m.out;
}

// Noise through a band-pass whose centre glides from f0 to f1.
Buf SweptBand(const Buf& in, double f0, double f1, double Q) {
    Buf out(in.size(), 0);
    Biquad q = Biquad::BandPass(f0, Q);
    for (size_t i = 0; i < in.size(); ++i) {
        if (i % 128 == 0) q.Retune(Biquad::BandPass(f0 + (f1 - f0) * double(i) / double(in.size()), Q));
        out[i] = q.Step(in[i]);
    }
    return out;
}

const Formants kHum{260, 1900, 2600, 0.15, 0.05};  // "mm": closed lips
const Formants kAh{750, 1200, 2600, 0.55, 0.2};    // "ah"
const Formants kAw{600, 900, 2500, 0.5, 0.15};     // "aw"
const Formants kOo{350, 800, 2300, 0.35, 0.1};     // "oo"

Formants Scaled(Formants f, double k) {
    return {f.f1 * k, f.f2 * k, f.f3 * k, f.g2, f.g3};
}

// A pleased "mm-hm!": two hummed syllables, the second higher.
Buf Pleased(double base, double formantScale) {
    Mix m;
    m.Add(Voice(0.22, [=](double t) { return base * (1.0 + 0.1 * t / 0.22); }, Scaled(kHum, formantScale), 0.03,
                0.06),
          0);
    m.Add(Voice(0.3, [=](double t) { return base * (1.25 + 0.12 * std::sin(kPi * t / 0.3)); },
                Scaled(kHum, formantScale), 0.02, 0.12),
          0.25);
    return m.out;
}

// A let-down "aww": falling pitch on an open vowel.
Buf LetDown(double base, double formantScale) {
    return Voice(0.7, [=](double t) { return base * (1.15 - 0.35 * t / 0.7); }, Scaled(kAw, formantScale), 0.05,
                 0.25, 0.01);
}

// A delighted "ooh-ah!": a rising "oo" that opens to "ah".
Buf Delighted(double base, double formantScale) {
    Mix m;
    m.Add(Voice(0.35, [=](double t) { return base * (1.0 + 0.5 * t / 0.35); }, Scaled(kOo, formantScale), 0.03,
                0.05, 0.02),
          0);
    m.Add(Voice(0.4, [=](double t) { return base * (1.55 - 0.2 * t / 0.4); }, Scaled(kAh, formantScale), 0.02, 0.2,
                0.03),
          0.33);
    return m.out;
}

Buf Brass(double f, double len) {
    return Filter(Harmonic(len, [f](double) { return f; }, 18, 1.0, [len](double t) { return Gate(t, len, 0.03, 0.08); }),
                  Biquad::LowPass(2500));
}

// The cafe's music: eight bars at 80 beats a minute (24 s), piano comping and a melody, a
// plucked bass and brushes, built on a loop so the end runs into the start.
Buf Music(Rng& r) {
    constexpr double beat = 0.75, bar = 4 * beat, length = 8 * bar;
    Mix m{Buf(Frames(length), 0), true};
    // Semitones from A4: the bass root, the piano's voicing, the melody (one note a half bar;
    // -99 rests).
    struct Chord {
        int root;
        std::vector<int> voicing;
        std::vector<int> tune;
    };
    const std::vector<Chord> chords = {
        {-21, {-9, -5, -2, 2}, {7, 4}},    // Cmaj7
        {-24, {-9, -5, -2, 3}, {3, -99}},  // Am7
        {-19, {-7, -4, 0, 3}, {5, 8}},     // Dm7
        {-26, {-7, -4, -2, 2}, {7, 5}},    // G7
        {-17, {-10, -5, -2, 2}, {2, 4}},   // Em7
        {-24, {-8, -5, -2, 1}, {7, -99}},  // A7
        {-19, {-7, -4, 0, 3}, {8, 10}},    // Dm7
        {-26, {-7, -4, -2, 2}, {7, 3}},    // G7
    };
    for (size_t b = 0; b < chords.size(); ++b) {
        const double t0 = double(b) * bar;
        const Chord& c = chords[b];
        // Bass on beats 1 and 3 (root, fifth) and a passing note before the next bar.
        m.Add(Pluck(Note(c.root), 1.6, 0.55, 6, 1.6, 0.6), t0, 0.55);
        m.Add(Pluck(Note(c.root + 7), 1.4, 0.5, 6, 1.6, 0.6), t0 + 2 * beat, 0.45);
        const int next = chords[(b + 1) % chords.size()].root;
        m.Add(Pluck(Note(next + 1), 0.7, 0.35, 6, 1.6, 0.6), t0 + 3 * beat + 0.375, 0.3);
        // Piano on beat 1 and the "and" of 2, softly spread.
        for (double at : {0.0, 1.5 * beat}) {
            for (size_t k = 0; k < c.voicing.size(); ++k)
                m.Add(Pluck(Note(c.voicing[k]), 1.8, 0.9, 9, 1.5, 0.75), t0 + at + 0.012 * double(k),
                      at == 0 ? 0.16 : 0.11);
        }
        // The melody an octave up, with a grace note before the second of each bar.
        for (size_t h = 0; h < c.tune.size(); ++h) {
            if (c.tune[h] == -99) continue;
            const double at = t0 + double(h) * 2 * beat;
            m.Add(Pluck(Note(c.tune[h] + 12), 1.4, 0.8, 7, 1.7, 0.7), at + (h ? 0.0 : 0.375), 0.2);
            if (h) m.Add(Pluck(Note(c.tune[h] + 10), 0.4, 0.3, 7, 1.7, 0.7), at - 0.19, 0.08);
        }
        // Brushes: a swirl through every beat, a tap on 2 and 4.
        for (int k = 0; k < 4; ++k) {
            const double at = t0 + k * beat;
            m.Add(Band(r, beat, 2500, 7500, [=](double t) { return 0.05 * std::pow(std::sin(kPi * t / beat), 2); }),
                  at);
            if (k % 2) m.Add(Burst(r, 0.12, 1800, 6000, 0.03, 0.002), at, 0.12);
        }
    }
    return m.out;
}

// A ratchet wheel: a tick every 1/14 s, seamless over two seconds.
Buf Ratchet(Rng& r) {
    constexpr double length = 2.0;
    Mix m{Buf(Frames(length), 0), true};
    for (int i = 0; i < 28; ++i) {
        const double at = double(i) / 14.0;
        const double f = r.Range(2300, 2500);
        const double gain = r.Range(0.7, 1.0);
        m.Add(Struck(f, {{1, 1, 0.012}, {1.8, 0.5, 0.008}}, 0.06), at, gain);
        m.Add(Burst(r, 0.02, 2000, 8000, 0.003), at, 0.5);
    }
    return m.out;
}

// ---- The clips -------------------------------------------------------------------------------

struct Clip {
    std::string name;
    double peak;  // the clip is scaled to this peak
    bool loop;
    std::function<Buf(Rng&)> make;
};

Buf Upgraded(Rng& r) {
    Mix m;
    const int run[] = {3, 5, 7, 10, 12, 15, 19};  // a pentatonic run up from C5
    for (int i = 0; i < 7; ++i)
        m.Add(Glock(Note(run[i]), 0.6), i * 0.055, 0.6 + 0.05 * i);
    m.Add(Bell(Note(22), 1.0, 0.5), 7 * 0.055, 0.6);
    m.Add(Band(r, 0.9, 6000, 0, [](double t) { return 0.06 * Env(t, 0.2, 0.3); }), 0.1);
    return m.out;
}

Buf OrderDelivered(Rng& r) {
    Mix m;
    m.Add(Thump(r, 140, 60, 0.09, 0.3), 0);
    m.Add(Cardboard(r, 0.15, 0.04), 0, 0.5);
    m.Add(Bell(Note(15), 1.0, 0.45), 0.12, 0.7);
    return m.out;
}

Buf TrashBox(Rng& r) {
    Mix m;
    m.Add(Band(r, 0.22, 400, 3000, [](double t) { return 0.3 * t / 0.22; }), 0);
    m.Add(Thump(r, 110, 50, 0.12, 0.45), 0.2);
    // The bin's hollow ring.
    m.Add(Filter(Burst(r, 0.4, 0, 0, 0.12), Biquad::BandPass(320, 12)), 0.2, 1.5);
    m.Add(Cardboard(r, 0.12, 0.03), 0.2, 0.4);
    return m.out;
}

Buf PickupBox(Rng& r) {
    Mix m;
    m.Add(Band(r, 0.18, 300, 2500, [](double t) { return std::sin(kPi * t / 0.18) * 0.5; }), 0);
    m.Add(Thump(r, 160, 90, 0.04, 0.12), 0.15, 0.5);
    return m.out;
}

Buf DropBox(Rng& r) {
    Mix m;
    m.Add(Thump(r, 120, 48, 0.13, 0.4), 0);
    m.Add(Filter(Cardboard(r, 0.1, 0.02), Biquad::LowPass(380)), 0, 0.8);
    m.Add(Thump(r, 90, 50, 0.05, 0.15), 0.11, 0.3);
    return m.out;
}

Buf PlaceStock(Rng& r) {
    Mix m;
    m.Add(Tock(330, 0.04, 0.15), 0);
    m.Add(Thump(r, 170, 110, 0.03, 0.1), 0, 0.5);
    m.Add(Burst(r, 0.03, 1000, 4000, 0.006), 0, 0.2);
    return m.out;
}

// Wood creaking under a hand: stick-slip pulses through a resonant body, their rate wandering.
Buf HoldFurniture(Rng& r) {
    Mix m;
    double t = 0;
    while (t < 0.55) {
        const double rate = 28 + 14 * std::sin(kPi * t / 0.55) + r.Range(-3, 3);
        const double f = r.Range(520, 640);
        m.Add(Filter(Burst(r, 0.03, 0, 0, 0.004), Biquad::BandPass(f, 14)), t, 2.0 * std::sin(kPi * t / 0.55));
        t += 1.0 / rate;
    }
    return m.out;
}

Buf RefusedKnock(Rng& r) {
    Mix m;
    for (double at : {0.0, 0.15}) {
        m.Add(Thump(r, 180, 120, 0.05, 0.16), at);
        m.Add(Filter(Tock(300, 0.03, 0.1), Biquad::LowPass(900)), at, 0.6);
    }
    return m.out;
}

// Tape torn off a roll: a fast crackle that swells and stops, then the box closes.
Buf TapeTear(Rng& r) {
    Mix m;
    double t = 0;
    while (t < 0.42) {
        m.Add(Burst(r, 0.01, 900, 6000, 0.0015), t, 0.4 + 0.6 * std::sin(kPi * t / 0.42));
        t += r.Range(0.003, 0.011);
    }
    m.Add(Thump(r, 130, 70, 0.05, 0.15), 0.45, 0.6);
    return m.out;
}

Buf Blender(Rng& r) {
    const double len = 1.6;
    Buf motor = Harmonic(len, [](double t) { return 95 + 60 * std::min(1.0, t / 0.2); }, 30, 0.9,
                         [len](double t) { return Gate(t, len, 0.08, 0.15); });
    Mix m{Filter(motor, Biquad::LowPass(2200))};
    m.Add(Band(r, len, 600, 4000,
               [len](double t) { return 0.5 * (0.7 + 0.3 * std::sin(2 * kPi * 9 * t)) * Gate(t, len, 0.1, 0.15); }),
          0, 0.35);
    return m.out;
}

// Coffee poured into a cup: a gurgling stream whose note rises as the cup fills, with bubbles.
Buf Pour(Rng& r) {
    const double len = 1.1;
    Mix m;
    const Buf stream = Band(r, len, 300, 3000, [len](double t) { return 0.4 * Gate(t, len, 0.06, 0.2); });
    m.Add(SweptBand(stream, 500, 950, 5), 0, 2.0);
    for (double t = 0.03; t < len - 0.15; t += r.Range(0.03, 0.07)) {
        const double f0 = r.Range(500, 900) * (1 + 0.6 * t / len);
        m.Add(Harmonic(0.03, [f0](double u) { return f0 * (1 + 12 * u); }, 1, 1,
                       [](double u) { return std::sin(kPi * u / 0.03); }),
              t, 0.25);
    }
    return m.out;
}

Buf Grinder(Rng& r) {
    const double len = 0.9;
    Mix m;
    m.Add(LeverClick(r, 700), 0);
    m.Add(Band(r, len, 900, 5000,
               [len](double t) {
                   const double grit = 0.55 + 0.45 * std::sin(2 * kPi * 47 * t) * std::sin(2 * kPi * 3.1 * t);
                   return 0.6 * grit * Gate(t, len, 0.05, 0.1);
               }),
          0.05);
    m.Add(Filter(Harmonic(len, [](double) { return 72; }, 12, 1.0, [len](double t) { return Gate(t, len, 0.05, 0.1); }),
                 Biquad::LowPass(600)),
          0.05, 0.35);
    return m.out;
}

Buf Steam(Rng& r) {
    const double len = 1.6;
    Mix m;
    m.Add(Band(r, len, 2500, 9500, [len](double t) { return Gate(t, len, 0.12, 0.25); }), 0);
    // The milk under the wand, a soft gurgle.
    m.Add(Band(r, len, 250, 900,
               [len](double t) { return 0.25 * (0.5 + 0.5 * std::sin(2 * kPi * 11 * t)) * Gate(t, len, 0.3, 0.25); }),
          0, 0.6);
    return m.out;
}

Buf SyrupDrops(Rng& r) {
    Mix m;
    for (int i = 0; i < 3; ++i) {
        const double at = 0.05 + i * 0.3 + r.Range(-0.03, 0.03);
        const double f0 = r.Range(220, 280);
        m.Add(Harmonic(0.06, [f0](double u) { return f0 * (1 + 18 * u); }, 2, 2,
                       [](double u) { return Env(u, 0.004, 0.02); }),
              at);
        m.Add(Thump(r, 140, 90, 0.03, 0.08), at, 0.3);
    }
    return m.out;
}

Buf PowderRustle(Rng& r) {
    Mix m;
    for (double t = 0; t < 0.7; t += r.Range(0.004, 0.02)) {
        const double gain = r.Range(0.2, 1.0) * std::sin(kPi * t / 0.7);
        m.Add(Burst(r, 0.008, 4000, 10000, 0.002), t, gain);
    }
    return m.out;
}

Buf IceClink(Rng& r) {
    Mix m;
    for (int i = 0; i < 4; ++i) {
        const double f = r.Range(2600, 3600);
        const double at = i == 0 ? 0 : r.Range(0.04, 0.3);
        const double gain = r.Range(0.5, 1.0);
        m.Add(Struck(f, {{1, 1, 0.025}, {1.62, 0.7, 0.018}, {2.41, 0.5, 0.012}}, 0.12), at, gain);
    }
    return m.out;
}

Buf CupClink(Rng& r) {
    Mix m;
    m.Add(Struck(2900, {{1, 1, 0.07}, {1.62, 0.5, 0.05}, {2.17, 0.35, 0.03}}, 0.25), 0);
    m.Add(Burst(r, 0.01, 2000, 8000, 0.002), 0, 0.3);
    return m.out;
}

// A card terminal waking: three soft rising beeps.
Buf TerminalWake(Rng&) {
    Mix m;
    const int wake[] = {3, 10, 15};
    for (int i = 0; i < 3; ++i) {
        const double f = Note(wake[i]);
        m.Add(Harmonic(0.16, [f](double) { return f; }, 2, 3, [](double t) { return Env(t, 0.006, 0.08); }), i * 0.09,
              0.6);
    }
    return m.out;
}

// The till's drawer slides out on its runners, hits its stop, and the coins in it shake.
Buf Drawer(Rng& r) {
    Mix m;
    m.Add(Band(r, 0.26, 250, 2500, [](double t) { return 0.35 * (0.6 + 0.4 * std::sin(2 * kPi * 38 * t)); }), 0);
    m.Add(Thump(r, 160, 80, 0.06, 0.2), 0.25);
    m.Add(Shower(r, 4, 0.08, 2400, 3400), 0.26, 0.35);
    return m.out;
}

Buf CoinClink(Rng&) {
    Mix m;
    m.Add(Coin(2650), 0);
    m.Add(Coin(3100, 0.25), 0.045, 0.45);
    return m.out;
}

Buf PaperFlick(Rng& r) {
    Mix m;
    m.Add(Burst(r, 0.06, 1500, 7000, 0.012, 0.002), 0);
    m.Add(Burst(r, 0.05, 1000, 5000, 0.01, 0.004), 0.05, 0.6);
    return m.out;
}

Buf TillBell(Rng& r) {
    Mix m;
    m.Add(Thump(r, 150, 80, 0.05, 0.15), 0, 0.6);
    m.Add(Bell(Note(21), 1.1, 0.55), 0.05);
    m.Add(Bell(Note(21) * 1.005, 1.0, 0.5), 0.17, 0.7);
    m.Add(Shower(r, 5, 0.15, 2500, 3500), 0.05, 0.3);
    return m.out;
}

Buf KeypadBeep(Rng&) {
    return Harmonic(0.075, [](double) { return 1400; }, 3, 2.5, [](double t) { return Gate(t, 0.075, 0.004, 0.01); });
}

Buf ReaderChime(Rng&) {
    Mix m;
    for (int i = 0; i < 2; ++i) {
        const double f = i ? Note(22) : Note(15);
        m.Add(Harmonic(0.35, [f](double) { return f; }, 3, 2.2, [](double t) { return Env(t, 0.005, 0.12); }), i * 0.14);
    }
    return m.out;
}

Buf DoubleBuzz(double f, double gap) {
    Mix m;
    m.Add(Square(0.16, f, 1000, 0.005, 0.02), 0);
    m.Add(Square(0.2, f * 0.95, 1000, 0.005, 0.03), 0.16 + gap);
    return m.out;
}

Buf CoinsInHand(Rng& r) {
    Mix m;
    m.Add(Shower(r, 7, 0.22, 2300, 3600), 0.03);
    m.Add(Thump(r, 150, 90, 0.04, 0.12), 0.22, 0.5);  // closed in the hand
    return m.out;
}

Buf CardTap(Rng& r) {
    Mix m;
    m.Add(Tock(1800, 0.006, 0.05), 0);
    m.Add(Burst(r, 0.015, 1500, 5000, 0.003), 0, 0.6);
    return m.out;
}

// The sign flaps over, then the shop-door bell swings.
Buf SignAndDoorBell(Rng& r) {
    Mix m;
    m.Add(Burst(r, 0.04, 300, 3000, 0.008), 0, 0.7);
    m.Add(Tock(420, 0.02, 0.08), 0.03, 0.5);
    const double f = Note(27);
    for (int i = 0; i < 4; ++i)
        m.Add(Bell(f * (1 + 0.01 * (i % 2)), 1.0, 0.35), 0.08 + i * 0.09, 0.7 - 0.12 * i);
    return m.out;
}

Buf Horn(Rng&) {
    Mix m;
    m.Add(Square(0.45, 415, 1800, 0.01, 0.04), 0);
    m.Add(Square(0.45, 523, 1800, 0.01, 0.04), 0, 0.9);
    return m.out;
}

// A brass fanfare: three pick-ups and a held major chord.
Buf Fanfare(Rng&) {
    Mix m;
    for (int i = 0; i < 3; ++i)
        m.Add(Brass(Note(-2), 0.12), i * 0.13, 0.6);
    for (int s : {-2, 2, 5, 10})
        m.Add(Brass(Note(s), 0.7), 0.4, 0.35);
    return m.out;
}

// A muted trombone's "wah-wah": four falling notes, the mute opening and closing on each.
Buf WahWah(Rng&) {
    Mix m;
    const int notes[] = {-14, -15, -16, -17};
    for (int i = 0; i < 4; ++i) {
        const double len = i == 3 ? 0.9 : 0.36;
        const double f = Note(notes[i]);
        const Buf raw = Harmonic(len, [f](double t) { return f * (1 + 0.01 * std::sin(2 * kPi * 5 * t)); }, 20, 0.9,
                                 [len](double t) { return Gate(t, len, 0.03, 0.1); });
        Buf wah(raw.size(), 0);
        Biquad q = Biquad::LowPass(350, 2.5);
        for (size_t k = 0; k < raw.size(); ++k) {
            if (k % 128 == 0) {
                const double t = double(k) / kRate;
                const double open = std::sin(kPi * std::min(1.0, t / std::min(len, 0.36)));
                q.Retune(Biquad::LowPass(350 + 1500 * open, 2.5));
            }
            wah[k] = q.Step(raw[k]);
        }
        m.Add(wah, i * 0.38);
    }
    return m.out;
}

Buf Chime(Rng&) {
    Mix m;
    const int notes[] = {15, 19, 22};
    for (int i = 0; i < 3; ++i)
        m.Add(Bell(Note(notes[i]), 1.2, 0.5), i * 0.16, 0.7);
    return m.out;
}

std::vector<Clip> Clips() {
    std::vector<Clip> v = {
        // The interface and the economy.
        {"button_click", 0.7, false, [](Rng& r) { return Click(r); }},
        {"upgraded", 0.75, false, Upgraded},
        {"order_delivered", 0.8, false, OrderDelivered},
        {"gift_arrived", 0.75, false, [](Rng& r) { return Sparkle(r, 6, 0.45, Note(19), Note(36)); }},
        {"trash_box", 0.8, false, TrashBox},
        // Carrying and furniture.
        {"pickup_box", 0.7, false, PickupBox},
        {"drop_box", 0.85, false, DropBox},
        {"place_stock", 0.7, false, PlaceStock},
        {"hold_furniture", 0.7, false, HoldFurniture},
        {"failed_to_place_furniture", 0.8, false, RefusedKnock},
        {"repack_furniture", 0.75, false, TapeTear},
        // Machines: pour, burrs, steam, lever clicks (knob, tap, pump, shaker), syrup, powder,
        // blender, ice and the cup.
        {"blender_working", 0.7, false, Blender},
        {"liquid_drip", 0.7, false, Pour},
        {"lever_coffee_grinder_click", 0.75, false, Grinder},
        {"lever_steam_click", 0.7, false,
         [](Rng& r) {
             Mix m;
             m.Add(LeverClick(r, 1200), 0, 0.8);
             m.Add(LeverClick(r, 1350), 0.05, 1.0);
             return m.out;
         }},
        {"lever_water_outlet_click", 0.7, false,
         [](Rng& r) {
             Mix m;
             m.Add(LeverClick(r, 850), 0);
             m.Add(Struck(950, {{1, 1, 0.05}, {2.7, 0.4, 0.02}}, 0.15), 0.004, 0.5);
             return m.out;
         }},
        {"lever_syrup_click", 0.7, false,
         [](Rng& r) {
             Mix m;
             m.Add(LeverClick(r, 600), 0);
             m.Add(Thump(r, 200, 120, 0.04, 0.12), 0.08, 0.6);
             m.Add(Burst(r, 0.08, 500, 2000, 0.02, 0.005), 0.09, 0.4);
             return m.out;
         }},
        {"lever_cinnamon_powder_click", 0.7, false,
         [](Rng& r) {
             Mix m;
             m.Add(LeverClick(r, 900), 0, 0.7);
             for (int i = 0; i < 3; ++i)
                 m.Add(Burst(r, 0.06, 3000, 9000, 0.015, 0.003), 0.04 + i * 0.065, 0.6);
             return m.out;
         }},
        {"syrup_dripping", 0.7, false, SyrupDrops},
        {"powder_sprinkle", 0.6, false, PowderRustle},
        {"steam", 0.65, false, Steam},
        {"ice_collision", 0.7, false, IceClink},
        {"tap_customer_cup", 0.65, false, CupClink},
        // Checkout.
        {"start_card_checkout", 0.65, false, TerminalWake},
        {"start_cash_checkout", 0.75, false, Drawer},
        {"cash_cent_button_click", 0.7, false, CoinClink},
        {"cash_bill_button_click", 0.65, false, PaperFlick},
        {"cash_checkout_success", 0.8, false, TillBell},
        {"cash_checkout_fail", 0.7, false, [](Rng&) { return Square(0.45, 92, 900, 0.01, 0.05); }},
        {"card_button_click", 0.6, false, KeypadBeep},
        {"card_checkout_success", 0.7, false, ReaderChime},
        {"card_checkout_fail", 0.7, false, [](Rng&) { return DoubleBuzz(118, 0.07); }},
        {"cash_collected", 0.75, false, CoinsInHand},
        {"payment_correct", 0.7, false, [](Rng&) { return Bell(Note(27), 0.9, 0.35); }},
        {"tap_card_to_begin_checkout", 0.6, false, CardTap},
        {"tap_cash_to_begin_checkout", 0.6, false, [](Rng& r) { return Burst(r, 0.09, 800, 4500, 0.02, 0.004); }},
        // Tables, the sign and the car.
        {"tap_tray_trash", 0.75, false, [](Rng& r) { return Clatter(r, 4, 0.2, 600, 2400); }},
        {"tap_open_sign", 0.75, false, SignAndDoorBell},
        {"car_horn_short", 0.75, false, Horn},
        // Payment voices, hummed.
        {"payment_success_female", 0.7, false, [](Rng&) { return Pleased(240, 1.0); }},
        {"payment_success_male", 0.7, false, [](Rng&) { return Pleased(125, 0.86); }},
        {"payment_fail_female", 0.7, false, [](Rng&) { return LetDown(280, 1.0); }},
        {"payment_fail_male", 0.7, false, [](Rng&) { return LetDown(140, 0.86); }},
        {"payment_success_with_joy_female", 0.7, false, [](Rng&) { return Delighted(260, 1.0); }},
        {"payment_success_with_joy_male", 0.7, false, [](Rng&) { return Delighted(130, 0.86); }},
        // The earlier template's: fanfare, "wah-wah", coin shower, sparkle, chime, buzz.
        {"level_cleared", 0.8, false, Fanfare},
        {"level_fail", 0.75, false, WahWah},
        {"money_obtained", 0.75, false, [](Rng& r) { return Shower(r, 14, 0.7, 2200, 3800); }},
        {"jewel_rewarded", 0.7, false, [](Rng& r) { return Sparkle(r, 8, 0.5, Note(24), Note(43)); }},
        {"arrive_at_finish_line", 0.7, false, Chime},
        {"wrong", 0.7, false, [](Rng&) { return DoubleBuzz(110, 0.04); }},
        {"loop_wheel_spin", 0.6, true, Ratchet},
    };
    // Five rising bells, one for each star.
    const int stars[] = {3, 5, 7, 10, 12};
    for (int s = 0; s < 5; ++s) {
        const int n = stars[s];
        v.push_back({"star_rating_" + std::to_string(s + 1), 0.7, false, [n](Rng&) { return Bell(Note(n + 12), 1.2, 0.45); }});
    }
    v.push_back({"bgm_main", 0.5, true, Music});
    return v;
}

std::vector<float> Render(const Clip& c) {
    Rng rng(c.name);
    Buf b = c.make(rng);
    double peak = 0;
    for (double s : b)
        peak = std::max(peak, std::fabs(s));
    const double scale = peak > 0 ? c.peak / peak : 0;
    // One-shots come to rest: a few milliseconds of fade, then a last silent sample.
    if (!c.loop) {
        const size_t fade = std::min(b.size(), Frames(0.004));
        for (size_t i = 0; i < fade; ++i)
            b[b.size() - 1 - i] *= double(i) / double(fade);
        b.push_back(0);
    }
    std::vector<float> out(b.size());
    for (size_t i = 0; i < b.size(); ++i)
        out[i] = float(b[i] * scale);
    return out;
}

std::vector<uint8_t> Encode(const std::vector<float>& samples) {
    eng::WavData wav;
    wav.channels = 1;
    wav.frequency = kRate;
    wav.samples = samples;
    return eng::WavFile::Encode16(wav);
}

bool Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) std::cerr << "cannot write " << file << "\n";
    return bool(f);
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--check" || mode == "--sampler") {
        if (argc < 3) {
            std::cerr << "usage: make_clips " << mode << (mode == "--check" ? " DIR" : " FILE") << "\n";
            return 2;
        }
        if (mode == "--check") {
            int differing = 0;
            for (const Clip& c : Clips()) {
                const auto file = std::filesystem::path(argv[2]) / (c.name + ".wav");
                if (ReadFile(file) != Encode(Render(c))) {
                    std::cerr << file << " differs from what make_clips writes\n";
                    ++differing;
                }
            }
            return differing ? 1 : 0;
        }
        std::vector<float> all;
        for (const Clip& c : Clips()) {
            const auto s = Render(c);
            all.insert(all.end(), s.begin(), s.end());
            all.insert(all.end(), Frames(1.0), 0.f);
        }
        return Write(argv[2], Encode(all)) ? 0 : 1;
    }
    const std::filesystem::path dir = argc > 1 ? argv[1] : "assets/audio";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int written = 0;
    for (const Clip& c : Clips()) {
        if (!Write(dir / (c.name + ".wav"), Encode(Render(c)))) return 1;
        ++written;
    }
    std::cout << "wrote " << written << " clips to " << dir << "\n";
    return 0;
}
