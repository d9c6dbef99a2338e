/*
 * Puts the install into one sample of the test and answers questions about it. GetPlayerSample is
 * the entry: it returns the cached value, or has GenerateSample draw and store one when none is
 * stored, then reads it back through the data manager. Sample texts carry the configured version
 * in front, so names are compared after ConvertSample. Hub, config and data manager are looked up
 * at each use and may be null, in which case the methods fall back to defaults.
 */
#include "game/services/kit/frame/ABTestingManager.h"

#include "engine/core/Log.h"
#include <random>

#include "game/services/kit/frame/ZQDataManager.h"
#include "game/services/kit/frame/ZQManager.h"

namespace cafe::Pellmark::Quaykit {

namespace {

// Blanks inside the text stay: "  a b " gives "a b". A text of blanks alone gives the empty text.
std::string Trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    const size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

ZQConfig* Config() {
    ZQManager* hub = ZQManager::instance();
    return hub ? hub->zqConfig() : nullptr;
}

ZQDataManager* Data() {
    ZQManager* hub = ZQManager::instance();
    return hub ? hub->dataManager() : nullptr;
}

}  // namespace

// Empty until a source is set; GenerateSample then uses _Draw. A static inside the function is
// built on first use, so the order in which files initialise does not matter.
std::function<float()>& ABTestingManager::RandomSource() {
    static std::function<float()> source;
    return source;
}

void ABTestingManager::Awake() {
    if (ZQManager* hub = _OwnHub()) hub->Register(this);
}

void ABTestingManager::Start() {
    if (ZQConfig* c = Config(); c && c->ABDebugLog) eng::Log::Info("[AB Testing] : " + GetPlayerSample());
}

std::string ABTestingManager::_Version() const {
    ZQConfig* c = Config();
    return std::to_string(c ? c->ABVersion : 1u);
}

std::string ABTestingManager::ConvertSample(const std::string& name, bool raw) const {
    return raw ? Trim(name) : _Version() + "-" + Trim(name);
}

// With version 2 and the names "red" and "blue" this gives "2-control", "2-red", "2-blue". Without
// configured names the list is empty, with no control either.
std::vector<std::string> ABTestingManager::GetABSamples() const {
    std::vector<std::string> out;
    ZQConfig* c = Config();
    if (!c || c->ABSamples.empty()) return out;
    out.push_back(ConvertSample("control", false));
    for (const std::string& name : c->ABSamples)
        out.push_back(ConvertSample(name, false));
    return out;
}

// The control counts as a sample, so two configured names give 1/3 each. Zero stands for no test
// and avoids a division by zero.
float ABTestingManager::GetABPercent() const {
    const size_t n = GetABSamples().size();
    return n == 0 ? 0.f : 1.f / float(n);
}

void ABTestingManager::SetSample(const std::optional<std::string>& sample) {
    ZQDataManager* d = Data();
    if (!d) return;
    if (sample) {
        d->SetPlayerSample(*sample);
    } else if (d->HasPlayerSample()) {
        d->DeletePlayerSample();
    }
}

std::string ABTestingManager::GetSample() const {
    ZQDataManager* d = Data();
    return d ? d->GetPlayerSample() : std::string();
}

bool ABTestingManager::IsSample() const {
    ZQDataManager* d = Data();
    return d && d->HasPlayerSample();
}

// A generator of the kit's own: a draw from the game's seeded generator would shift every later
// draw of the game, so a seeded run would no longer play as before.
float ABTestingManager::_Draw() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.f, 1.f)(engine);
}

void ABTestingManager::GenerateSample() {
    // A stored sample is not drawn again, which keeps the install in its group from one run to the
    // next.
    if (IsSample()) return;
    const std::vector<std::string> samples = GetABSamples();
    const float r = RandomSource() ? RandomSource()() : _Draw();
    const float percent = GetABPercent();
    for (size_t i = 0; i < samples.size(); ++i) {
        // Each sample owns an equal slice of the range. With three samples a draw of 0.5 is not
        // below 0.333 but is below 0.667, so the second is taken.
        if (r < percent * float(i + 1)) {
            SetSample(samples[i]);
            return;
        }
    }
    // Reached when there are no samples, or when the draw is not below the last bound, as with a
    // source that returns 1. The empty text is then stored as the sample.
    SetSample(std::string());
}

std::string ABTestingManager::GetPlayerSample() {
    // The first answer holds for the life of this object; the results cached by IsPlayerSample
    // rely on that.
    if (_sample) return *_sample;
    GenerateSample();
    _sample = GetSample();
#ifdef CAFE_TEST_BUILD
    // Testers may force a sample; it lives in memory only and never exists in a release build.
    if (ZQConfig* c = Config(); c && ZQManager::IsTestBuild() && !c->ABForcedSample.empty())
        _sample = ConvertSample(c->ABForcedSample, false);
#endif
    return *_sample;
}

bool ABTestingManager::IsPlayerSample(const std::string& name) {
    if (auto it = _results.find(name); it != _results.end()) return it->second;
    const bool is = GetPlayerSample() == ConvertSample(name, false);
    _results[name] = is;
    return is;
}

bool ABTestingManager::IsPlayerSampleContains(const std::string& text) {
    const std::string sample = GetPlayerSample();
    const std::string head = _Version() + "-";
    // Only a sample of the current version counts: a stored "1-red" answers false once the
    // configured version is 2.
    if (sample.rfind(head, 0) != 0) return false;
    return sample.find(text) != std::string::npos;
}

}  // namespace cafe::Pellmark::Quaykit
