#pragma once
// The pooled coin burst (item 36004): coins spring out in a ring around the point where money was
// picked up in the world, then fly into the money counter with the amount beside them, call back
// and go back to the pool. Runs on game time.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectCoinCollectedCircle : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kBurstTime = 0.25f;
    static constexpr float kBurstRadius = 56.f;
    static constexpr float kFlightTime = 0.55f;
    // Each later coin leaves this much after the one before, so they arrive as a stream.
    static constexpr float kCoinInterval = 0.05f;

    // Where the burst starts: a world point, seen through the main camera when the effect shows.
    void SetPositionInWorld(eng::Vector3 worldPosition);
    // Bursts up to maxCoinImages coins (at least one, at most the template's) and flies them to
    // destination (screen pixels) when flyToDestination; the amount shows with showCoinText.
    void ShowEffect(bool flyToDestination, eng::Vector3 destination, bool showCoinText, int maxCoinImages,
                    float money, std::function<void()> onComplete);
    bool IsShowing() const { return _showing; }
    // The coins the last effect used, for the screen and the tests.
    int ShownCoinCount() const { return _shownCoins; }
    std::string AmountText() const;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

private:
    eng::Routine _CoroutineShowEffect(bool fly, eng::Vector3 destination, bool showText, int coins, float money,
                                      std::function<void()> onComplete);
    void _KillTweens();

    std::vector<eng::Ref<eng::RectTransform>> _coins;
    eng::Ref<eng::Text> _textAmount;
    eng::Vector3 _worldPosition{0};
    bool _showing = false;
    int _shownCoins = 0;
};

}  // namespace cafe
