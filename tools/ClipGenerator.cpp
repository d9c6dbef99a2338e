// Writes the game's placeholder sound clips (tones, chirps and noise bursts) as 16-bit mono WAV
// files. Usage: make_clips [OUTPUT_DIR]   (default: assets/audio)
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Voice {
    double freq = 440;    // start frequency, Hz
    double freqEnd = 0;   // end frequency for a chirp; 0 keeps `freq`
    double start = 0;     // seconds into the clip
    double length = 0.1;  // seconds
    double noise = 0;     // 0 pure tone .. 1 pure noise
    double gain = 0.5;
    double attack = 0.005;  // seconds
};

struct Clip {
    std::string name;
    std::vector<Voice> voices;
};

// Small deterministic noise so regenerated files are byte-identical.
uint32_t g_seed = 0x12345678u;
double Noise() {
    g_seed = g_seed * 1664525u + 1013904223u;
    return double(g_seed >> 8) / double(1u << 23) - 1.0;
}

std::vector<float> Render(const Clip& c) {
    double total = 0;
    for (const auto& v : c.voices)
        total = std::max(total, v.start + v.length);
    std::vector<float> out(size_t(total * kRate) + 1, 0.f);
    for (const auto& v : c.voices) {
        const size_t n = size_t(v.length * kRate);
        const size_t off = size_t(v.start * kRate);
        double phase = 0;
        double lowpass = 0;
        for (size_t i = 0; i < n && off + i < out.size(); ++i) {
            const double t = double(i) / kRate;
            const double u = t / v.length;
            const double f = v.freqEnd > 0 ? v.freq + (v.freqEnd - v.freq) * u : v.freq;
            phase += 2 * kPi * f / kRate;
            const double env = std::min(1.0, t / std::max(v.attack, 1e-4)) * std::pow(1.0 - u, 2.0);
            lowpass += (Noise() - lowpass) * 0.35;
            const double s = (1 - v.noise) * std::sin(phase) + v.noise * lowpass * 2.0;
            out[off + i] += float(s * env * v.gain);
        }
    }
    return out;
}

Voice Tone(double f, double start, double len, double gain = 0.45) {
    return {f, 0, start, len, 0, gain, 0.004};
}
Voice Chirp(double f0, double f1, double start, double len, double gain = 0.45) {
    return {f0, f1, start, len, 0, gain, 0.004};
}
Voice Burst(double start, double len, double gain = 0.5, double tone = 0) {
    return {tone > 0 ? tone : 200, 0, start, len, tone > 0 ? 0.7 : 1.0, gain, 0.002};
}

std::vector<Clip> Clips() {
    std::vector<Clip> v = {
        {"button_click", {Tone(1200, 0, 0.05)}},
        {"level_cleared", {Tone(523, 0, 0.15), Tone(659, 0.12, 0.15), Tone(784, 0.24, 0.3)}},
        {"level_fail", {Tone(392, 0, 0.2), Tone(311, 0.18, 0.35)}},
        {"jewel_rewarded", {Chirp(900, 1800, 0, 0.25)}},
        {"arrive_at_finish_line", {Tone(660, 0, 0.1), Tone(880, 0.1, 0.2)}},
        {"money_obtained", {Tone(1318, 0, 0.08), Tone(1760, 0.07, 0.12)}},
        {"upgraded", {Chirp(500, 1000, 0, 0.18), Tone(1000, 0.17, 0.2)}},
        {"wrong", {Tone(180, 0, 0.25, 0.5)}},
        {"order_delivered", {Burst(0, 0.12, 0.5), Tone(880, 0.1, 0.15)}},
        {"repack_furniture", {Burst(0, 0.2, 0.45, 400)}},
        {"blender_working", {Burst(0, 0.9, 0.35, 110)}},
        {"start_card_checkout", {Tone(740, 0, 0.1), Tone(988, 0.09, 0.12)}},
        {"start_cash_checkout", {Tone(587, 0, 0.1), Tone(880, 0.09, 0.12)}},
        {"cash_cent_button_click", {Tone(2637, 0, 0.06, 0.35), Tone(3136, 0.03, 0.05, 0.25)}},
        {"cash_bill_button_click", {Burst(0, 0.08, 0.4, 900)}},
        {"cash_checkout_success", {Tone(784, 0, 0.1), Tone(1047, 0.09, 0.2)}},
        {"cash_checkout_fail", {Tone(220, 0, 0.3, 0.5)}},
        {"card_button_click", {Tone(1500, 0, 0.04)}},
        {"card_checkout_success", {Tone(880, 0, 0.1), Tone(1175, 0.09, 0.2)}},
        {"card_checkout_fail", {Tone(247, 0, 0.3, 0.5)}},
        {"cash_collected", {Tone(2093, 0, 0.08), Tone(2637, 0.06, 0.1)}},
        {"payment_correct", {Tone(1047, 0, 0.08), Tone(1319, 0.07, 0.08), Tone(1568, 0.14, 0.15)}},
        {"liquid_drip", {Chirp(700, 1400, 0, 0.06), Chirp(600, 1300, 0.12, 0.06)}},
        {"lever_coffee_grinder_click", {Burst(0, 0.35, 0.4, 160)}},
        {"lever_steam_click", {Tone(900, 0, 0.05)}},
        {"lever_water_outlet_click", {Tone(850, 0, 0.05)}},
        {"lever_syrup_click", {Tone(800, 0, 0.05)}},
        {"lever_cinnamon_powder_click", {Tone(950, 0, 0.05)}},
        {"syrup_dripping", {Chirp(400, 700, 0, 0.1), Chirp(380, 650, 0.2, 0.1)}},
        {"powder_sprinkle", {Burst(0, 0.3, 0.25)}},
        {"steam", {Burst(0, 0.8, 0.3)}},
        {"tap_tray_trash", {Burst(0, 0.06, 0.4, 500)}},
        {"trash_box", {Burst(0, 0.18, 0.5, 250)}},
        {"tap_open_sign", {Tone(700, 0, 0.06), Tone(1050, 0.05, 0.08)}},
        {"tap_customer_cup", {Tone(1600, 0, 0.05)}},
        {"tap_card_to_begin_checkout", {Tone(1100, 0, 0.07)}},
        {"tap_cash_to_begin_checkout", {Tone(950, 0, 0.07)}},
        {"pickup_box", {Burst(0, 0.1, 0.45, 300)}},
        {"drop_box", {Burst(0, 0.15, 0.55, 150)}},
        {"place_stock", {Tone(660, 0, 0.06)}},
        {"hold_furniture", {Chirp(300, 600, 0, 0.12)}},
        {"failed_to_place_furniture", {Tone(200, 0, 0.12), Tone(200, 0.15, 0.12)}},
        {"car_horn_short", {Tone(415, 0, 0.3, 0.3), Tone(523, 0, 0.3, 0.3)}},
        {"ice_collision", {Tone(3000, 0, 0.04, 0.3), Tone(2500, 0.05, 0.04, 0.3)}},
        {"gift_arrived", {Tone(784, 0, 0.1), Tone(988, 0.1, 0.1), Tone(1175, 0.2, 0.2)}},
        {"payment_success_female", {Chirp(500, 700, 0, 0.2)}},
        {"payment_success_male", {Chirp(250, 350, 0, 0.2)}},
        {"payment_fail_female", {Chirp(600, 400, 0, 0.25)}},
        {"payment_fail_male", {Chirp(300, 200, 0, 0.25)}},
        {"payment_success_with_joy_female", {Chirp(500, 900, 0, 0.15), Chirp(700, 1000, 0.15, 0.15)}},
        {"payment_success_with_joy_male", {Chirp(250, 450, 0, 0.15), Chirp(350, 500, 0.15, 0.15)}},
        {"loop_wheel_spin", {Burst(0, 0.5, 0.3, 600)}},
    };
    for (int star = 1; star <= 5; ++star) {
        v.push_back(
            {"star_rating_" + std::to_string(star), {Tone(440 * std::pow(2.0, (star * 2) / 12.0), 0, 0.25)}});
    }
    // Music: a gentle four-bar loop.
    Clip music{"bgm_main", {}};
    const double notes[] = {523, 659, 784, 659, 587, 698, 880, 698, 523, 659, 784, 988, 880, 784, 659, 587};
    for (int i = 0; i < 16; ++i) {
        music.voices.push_back(Tone(notes[i], i * 0.3, 0.3, 0.18));
        if (i % 4 == 0) music.voices.push_back(Tone(notes[i] / 2, i * 0.3, 1.2, 0.12));
    }
    v.push_back(music);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "assets/audio";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int written = 0;
    for (const Clip& c : Clips()) {
        eng::WavData wav;
        wav.channels = 1;
        wav.frequency = kRate;
        wav.samples = Render(c);
        const auto bytes = eng::WavFile::Encode16(wav);
        std::ofstream f(dir / (c.name + ".wav"), std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!f) {
            std::cerr << "cannot write " << (dir / (c.name + ".wav")) << "\n";
            return 1;
        }
        ++written;
    }
    std::cout << "wrote " << written << " clips to " << dir << "\n";
    return 0;
}
