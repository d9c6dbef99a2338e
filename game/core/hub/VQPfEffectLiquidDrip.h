#pragma once
// A liquid stream on a machine template, drawn with the "Cafe/LiquidStream" material: the start
// phase grows the stream ("_LiquidState" 0 to 0.5), the stop phase lets it fall (0.5 to 1) and then
// hides it. The stream colours its own copy of the material.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

namespace cafe {

class VQPfEffectLiquidDrip : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr const char* kShaderName = "Cafe/LiquidStream";
    static constexpr const char* kLiquidStateProperty = "_LiquidState";
    static constexpr const char* kLiquidColorProperty = "_LiquidColor";

    void StartLiquidFlow();
    void StopLiquidFlow();
    // True while in the start-flow state.
    bool IsDripping() const { return _dripping; }
    void SetLiquidDripColor(eng::Color color);
    float LiquidState() const { return _liquidState; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _VerifyAwake();
    void _SetState(float value);
    void _ShowStream(bool show);

    eng::Ref<eng::Renderer> _renderer;
    float _durationStart = 0.25f;
    float _durationStop = 0.25f;
    eng::Ref<eng::Material> _material;
    bool _dripping = false;
    float _liquidState = 0;
    eng::TweenHandle _tween;
};

}  // namespace cafe
