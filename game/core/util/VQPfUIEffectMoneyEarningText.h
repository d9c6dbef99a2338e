#pragma once
// The pooled floating gain text (item 38101): a coloured amount that appears at a UI position on
// the next frame, rises (or sinks) by a twentieth of the screen height over a second, fades and
// goes back to the pool. Everything runs on game time.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfUIEffectMoneyEarningText : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kMoveScreenFraction = 0.05f;
    static constexpr float kMoveTime = 1.f;
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kReturnTime = 1.3f;

    // `uiPosition` is in screen pixels (overlay canvas world space).
    void StartEffect(const std::string& text, eng::Color color, eng::Vector3 uiPosition, bool moveDown);
    bool IsShowing() const { return _showing; }
    const std::string& Text() const { return _text; }
    eng::Color TextColor() const { return _color; }
    bool MovesDown() const { return _moveDown; }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

private:
    eng::Routine _Run(eng::Vector3 from);
    eng::Transform* _Mover() const;
    void _SetAlpha(float a);

    eng::Ref<eng::RectTransform> _pivot;
    eng::Ref<eng::Text> _textEarning;
    std::string _text;
    eng::Color _color = eng::Color::Green();
    bool _moveDown = false;
    bool _showing = false;
};

}  // namespace cafe
