#pragma once
// The pooled earning text (item 38101): a short coloured amount beside a currency counter that
// appears at the end of the frame it was started in, slides a little away from the counter (up for
// a gain, down for a loss), fades and goes back to the pool. Everything runs on game time.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectMoneyEarningText : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    // `posInCVUI` is in screen pixels (the overlay canvas's world space).
    void StartEffect(const std::string& strText, eng::Color textColor, eng::Vector3 posInCVUI, bool moveDown);
    void StopEffect();
    void SetPositionInWorld(eng::Vector3 posInWorld);

    // From the start until it is back in the pool.
    bool IsShowing() const { return _showing; }
    const std::string& Text() const { return _shownText; }
    eng::Color TextColor() const { return _shownColor; }
    bool MovesDown() const { return _moveDown; }
    eng::RectTransform* MovingPart() const { return _pivotMove.Get(); }
    eng::Vector2 MoveOffsetRatio() const { return _moveOffsetRatio; }
    float DurationMove() const { return _durationMove; }
    float DurationFadeOut() const { return _durationFadeOut; }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine _CoroutineMove(eng::Vector3 posInCVUI, bool moveDown);
    void _HideAndStop();

    eng::Ref<eng::RectTransform> _pivotMove;
    eng::Ref<eng::Text> _text;
    eng::Vector2 _moveOffsetRatio{0, -0.05f};
    float _durationMove = 1.f;
    float _durationFadeOut = 0.2f;

    std::string _shownText;
    eng::Color _shownColor = eng::Color::White();
    bool _moveDown = false;
    bool _showing = false;
};

}  // namespace cafe
