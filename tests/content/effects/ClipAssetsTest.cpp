/*
 * Measures the audio clips on disk sample by sample, so that a clip that is silent, too loud,
 * badly looped or of the wrong character fails a test. One test walks the names from AllShipped
 * and checks peak, length and loudness. Another looks at the seam of the two looping clips. The
 * last turns clips into spectra: SpectrumOf finds the loudest stretch, PowerAt gives the power at
 * a single frequency, and Spectrum condenses the result into a band share or a flatness figure
 * that is compared with a limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/effects/audio/HubAudioContent.h"
#include "engine/audio/AudioClip.h"
#include "support/EngineFixture.h"

namespace cafe::content {
namespace {

constexpr double kPi = 3.14159265358979323846;

eng::AudioClip* Shipped(std::string_view name) {
    return eng::AudioClip::Load(AudioAssetPath(name));
}

// Power at `f` over a Hann-windowed stretch of the clip (Goertzel).
double PowerAt(const std::vector<float>& s, int rate, double f, size_t from, size_t n) {
    // The recurrence below needs just this one cosine for a frequency, and `f` need not fall on a
    // whole number of cycles in the window.
    const double w = 2 * kPi * f / rate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < n && from + i < s.size(); ++i) {
        // The window fades both ends to zero; a hard cut would smear a tone's power over distant
        // frequencies and spoil the band shares.
        const double hann = 0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(n - 1));
        const double s0 = s[from + i] * hann + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Squared magnitude from the last two states. It is not divided by the window length, so
    // compare values only when they come from the same stretch.
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// The power spectrum of the clip's loudest stretch of `seconds`, in `step` Hz steps up to `top`.
struct Spectrum {
    std::vector<double> hz, power;
    // The band includes `lo` and excludes `hi`, so adjacent bands never count a frequency twice. A
    // silent clip gives 0 instead of a division by zero.
    double Share(double lo, double hi) const {
        double in = 0, all = 0;
        for (size_t i = 0; i < hz.size(); ++i) {
            all += power[i];
            if (hz[i] >= lo && hz[i] < hi) in += power[i];
        }
        return all > 0 ? in / all : 0;
    }
    // Geometric over arithmetic mean inside a band: near 1 for noise, near 0 for a few tones.
    double Flatness(double lo, double hi) const {
        // The geometric mean is taken through logarithms, and the tiny 1e-12 keeps the logarithm
        // finite where a power is zero. Powers of 1 and 100 give 10 / 50.5, about 0.2; equal
        // powers give 1.
        double logSum = 0, sum = 0;
        int n = 0;
        for (size_t i = 0; i < hz.size(); ++i) {
            if (hz[i] < lo || hz[i] >= hi) continue;
            logSum += std::log(power[i] + 1e-12);
            sum += power[i];
            ++n;
        }
        return n ? std::exp(logSum / n) / (sum / n) : 0;
    }
};

// A clip shorter than `seconds` is analysed whole. With the default arguments the grid runs from
// 20 to 9980 Hz, since `top` itself is left out.
Spectrum SpectrumOf(const eng::AudioClip& clip, double seconds, double step = 20, double top = 10000) {
    const auto& s = clip.data();
    const size_t n = std::min(s.size(), size_t(seconds * clip.frequency()));
    size_t best = 0;
    // Starts below any possible energy, so the first window is taken even when it is silent.
    double bestEnergy = -1;
    // Windows overlap by about three quarters, so a short burst is not split between two of them.
    // The step is at least 1, or a tiny `n` would keep the loop in place for ever.
    for (size_t from = 0; from + n <= s.size(); from += std::max<size_t>(1, n / 4)) {
        double e = 0;
        for (size_t i = 0; i < n; ++i)
            e += double(s[from + i]) * s[from + i];
        if (e > bestEnergy) {
            bestEnergy = e;
            best = from;
        }
    }
    Spectrum out;
    for (double f = step; f < top; f += step) {
        out.hz.push_back(f);
        out.power.push_back(PowerAt(s, clip.frequency(), f, best, n));
    }
    return out;
}

std::vector<std::string> AllShipped() {
    std::vector<std::string> names;
    for (const AudioSlotFile& f : AudioSlotFiles())
        names.emplace_back(f.file);
    for (std::string_view f : StarRatingFiles())
        names.emplace_back(f);
    names.emplace_back(kWheelSpinFile);
    names.emplace_back(kMusicFile);
    return names;
}

using ClipAssetsTest = eng::test::EngineTest;

TEST_F(ClipAssetsTest, EveryShippedClipIsHeardWholeAndUnclipped) {
    for (const std::string& name : AllShipped()) {
        SCOPED_TRACE(name);
        eng::AudioClip* clip = Shipped(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(CheckClip(clip, name), std::vector<std::string>{});
        const auto& s = clip->data();
        float peak = 0;
        for (float x : s)
            peak = std::max(peak, std::fabs(x));
        // Both bounds are on a full scale of 1: too low a peak would be lost in the mix, and 0.95
        // leaves headroom before clipping.
        EXPECT_GT(peak, 0.4f);
        EXPECT_LT(peak, 0.95f);
        const bool music = name == kMusicFile;
        EXPECT_GE(clip->length(), music ? 24.f : 0.03f);
        EXPECT_LE(clip->length(), music ? 60.f : 3.f);
        // Loud enough to be heard: the loudest 50 ms carries real energy.
        const size_t win = std::min(s.size(), size_t(0.05 * clip->frequency()));
        double loudest = 0;
        for (size_t from = 0; from + win <= s.size(); from += std::max<size_t>(1, win / 2)) {
            double e = 0;
            for (size_t i = 0; i < win; ++i)
                e += double(s[from + i]) * s[from + i];
            // Root mean square of the window. A single spike can pass the peak check above but not
            // this one, because its energy is averaged over 50 ms.
            loudest = std::max(loudest, std::sqrt(e / double(win)));
        }
        EXPECT_GT(loudest, 0.05) << "loudest 50 ms rms";
    }
}

TEST_F(ClipAssetsTest, LoopsRunFromTheirEndIntoTheirStartWithoutAClick) {
    for (std::string_view name : {kMusicFile, kWheelSpinFile}) {
        SCOPED_TRACE(std::string(name));
        eng::AudioClip* clip = Shipped(name);
        ASSERT_NE(clip, nullptr);
        const auto& s = clip->data();
        ASSERT_GT(s.size(), 2u);
        // The step across the seam is no bigger than the clip's ordinary steps.
        std::vector<float> steps;
        for (size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::fabs(s[i] - s[i - 1]));
        // Only the 99th percentile has to be in its place, so a partial sort is enough. With 1000
        // samples there are 999 steps and the index is 989.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float p99 = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(s.front() - s.back()), p99);
        // And the sound goes on across it: neither side of the seam falls silent.
        const size_t n = size_t(0.1 * clip->frequency());
        double head = 0, tail = 0;
        for (size_t i = 0; i < n; ++i) {
            head += double(s[i]) * s[i];
            tail += double(s[s.size() - 1 - i]) * s[s.size() - 1 - i];
        }
        // Tested both ways, so either side may hold up to 50 times the energy of the other, about
        // 17 dB, before the seam counts as a drop.
        EXPECT_GT(head, tail * 0.02);
        EXPECT_GT(tail, head * 0.02);
    }
}

TEST_F(ClipAssetsTest, SpectraMatchWhatEachSoundIs) {
    const Spectrum coin = SpectrumOf(*Shipped("cash_cent_button_click"), 0.1);
    EXPECT_GT(coin.Share(2000, 10000), 0.8) << "a coin rings above 2 kHz";
    const Spectrum drop = SpectrumOf(*Shipped("drop_box"), 0.15);
    EXPECT_GT(drop.Share(0, 400), 0.8) << "a dropped box thuds below 400 Hz";
    const Spectrum steam = SpectrumOf(*Shipped("steam"), 0.3);
    const Spectrum bell = SpectrumOf(*Shipped("payment_correct"), 0.3);
    EXPECT_GT(steam.Flatness(3000, 9000), 0.2) << "steam is a hiss";
    EXPECT_LT(bell.Flatness(1000, 9000), 0.05) << "a bell is a few tones";
    // The horn: two strong tones of its own, a major third apart.
    // Fine steps: a tone's peak is narrower than the coarse grid.
    const Spectrum horn = SpectrumOf(*Shipped("car_horn_short"), 0.3, 2, 1000);
    size_t first = 0;
    for (size_t i = 0; i < horn.hz.size(); ++i)
        if (horn.power[i] > horn.power[first]) first = i;
    size_t second = first == 0 ? 1 : 0;
    // Bins within 60 Hz of the strongest are its own flanks and would otherwise win second place.
    for (size_t i = 0; i < horn.hz.size(); ++i)
        if (std::fabs(horn.hz[i] - horn.hz[first]) > 60 && horn.power[i] > horn.power[second]) second = i;
    const double lo = std::min(horn.hz[first], horn.hz[second]), hi = std::max(horn.hz[first], horn.hz[second]);
    EXPECT_GT(horn.power[second], 0.4 * horn.power[first]);
    EXPECT_GT(lo, 300);
    EXPECT_LT(hi, 800);
    // A major third in equal temperament is four semitones, 2^(4/12), about 1.26. Tones at 400 and
    // 504 Hz would pass.
    EXPECT_NEAR(hi / lo, 1.26, 0.05);
}

}  // namespace
}  // namespace cafe::content
