#pragma once
// The pooled toast (item 36002). This form holds the text for its showing time and goes back
// to the pool; a toast started within 0.5 s of the last one shown is dropped unseen. Its template
// gives it a label on a pill that is fitted to the text.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectInformMessage : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    const std::string& Message() const { return _message; }
    void SetMessage(std::string message);
    float ShowingDuration() const { return _showingDuration; }
    void SetShowingDuration(float seconds) { _showingDuration = seconds < 0.01f ? 0.01f : seconds; }
    void StartEffect(float delay);
    bool IsShowing() const { return _showing; }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

    // Real time of the last toast actually shown; tests reset it.
    static inline double LastShownRealTime = -1000.0;

private:
    eng::Routine _Run(float delay);
    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Text> _textMessage;
    eng::Vector2 _padding{80, 36};
    std::string _message;
    float _showingDuration = 1.5f;
    bool _showing = false;
};

}  // namespace cafe
