#pragma once
// The pooled energy flight (item 36006): energy icons that leave a UI position and fly into a
// counter, then call back and go back to the pool. Runs on game time.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectEnergyCollected : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kFlightTime = 0.6f;
    // Later icons of one flight leave this much after the one before.
    static constexpr float kIconInterval = 0.08f;

    // Hides the icon and shows it at `position` (screen pixels) on the next frame, after layouts.
    void SetPositionInCVUI(eng::Vector3 position);
    // Flies `imageCount` icons to `destination`; `amount` is shown beside them with showText.
    // applyDestination false keeps the icons where they are for the flight's length.
    void ShowEffect(bool applyDestination, eng::Vector3 destination, bool showText, int imageCount,
                    int amount, std::function<void()> onComplete);
    // The same flight as a routine to await; nothing while a flight is already showing.
    eng::Routine CoroutineShowEffect(bool applyDestination, eng::Vector3 destination, bool showText,
                                     int imageCount, int amount, std::function<void()> onComplete);
    bool IsShowing() const { return _showing; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

private:
    eng::Routine _PlaceNextFrame(eng::Vector3 position);

    eng::Ref<eng::RectTransform> _imageIcon;
    eng::Ref<eng::Text> _textAmount;
    bool _showing = false;
};

}  // namespace cafe
