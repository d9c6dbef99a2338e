#pragma once
// Puts each install into one sample of the publisher's A/B test: "control" or a configured name,
// drawn once with equal chances and stored.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/services/kit/frame/BaseManager.h"

namespace cafe::Pellmark::Quaykit {

class ABTestingManager : public BaseManager {
public:
    std::string GetPlayerSample();
    std::vector<std::string> GetABSamples() const;
    float GetABPercent() const;
    std::string ConvertSample(const std::string& name, bool raw) const;
    // A sample (the empty text too) is stored; none deletes the stored one.
    void SetSample(const std::optional<std::string>& sample);
    std::string GetSample() const;
    bool IsSample() const;
    bool IsPlayerSample(const std::string& name);
    bool IsPlayerSampleContains(const std::string& text);

    // The draw on [0, 1]; tests pin it.
    static void SetRandomSource(std::function<float()> source) { RandomSource() = std::move(source); }

protected:
    void Awake() override;
    void Start() override;

private:
    static std::function<float()>& RandomSource();
    void GenerateSample();
    static float _Draw();
    std::string _Version() const;

    std::map<std::string, bool> _results;
    std::optional<std::string> _sample;
};

}  // namespace cafe::Pellmark::Quaykit
