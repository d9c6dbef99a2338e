#pragma once
// The stream a machine pours into a cup: a fill phase grows it from the spout to the cup, a
// drain phase lets it fall and then hides it, each by driving two inputs of its own copy of the
// "Cafe/LiquidStream" material ("_LiquidState" 0 empty head, 0.5 full, 1 drained; "_FlowAmount"
// 0.001 to 0.99); "_LiquidColor" colours it. The stream object is counter-rotated so that it
// keeps pointing at the floor while the machine part holding it tilts.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/core/pool/VQObjectPoolItemBase.h"

namespace cafe {

class VQPfEffectLiquidDrip : public VQObjectPoolItemBase {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr const char* kShaderName = "Cafe/LiquidStream";
    static constexpr const char* kLiquidStateProperty = "_LiquidState";
    static constexpr const char* kFlowAmountProperty = "_FlowAmount";
    static constexpr const char* kLiquidColorProperty = "_LiquidColor";

    enum class _VQEffectStatus { None = 0, StartFlow = 1, StopFlow = 2 };

    void StartLiquidFlow();
    void StopLiquidFlow();
    // From the start of a flow until the next stop, also once the fill phase is over.
    bool IsDripping() const { return _dripStatus == _VQEffectStatus::StartFlow; }
    // Colours this stream's own material; nothing before the copy exists.
    void SetLiquidDripColor(eng::Color color);
    void Cleanup();

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    _VQEffectStatus DripStatus() const { return _dripStatus; }
    bool IsPhaseRunning() const { return _flagDrip; }
    eng::Material* CopiedMaterial() const { return _matCopied.Get(); }
    eng::Transform* Pivot() const { return _pivot.Get(); }
    float DurationDrip() const { return _durationDrip; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void _BeginPhase(_VQEffectStatus status);
    void _Write(float liquidState, float flowAmount);
    static float _Progress(const eng::AnimationCurve& curve, float t);

    eng::Ref<eng::Transform> _pivot;
    float _liquidBegin = 0;
    float _liquidFull = 0.5f;
    float _liquidEnd = 1;
    float _flowAmountEmpty = 0.001f;
    float _flowAmountFull = 0.99f;
    eng::AnimationCurve _curveFillFulling = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve _curveFillEmptying = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve _curveFlowAmoutFulling = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve _curveFlowAmoutEmptying = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::Ref<eng::Renderer> _rendererLiquid;
    eng::Ref<eng::Material> _liquidMaterial;
    float _durationDrip = 0.2f;
    bool _useLookingAtFloor = true;
    eng::Ref<eng::Material> _matCopied;
    _VQEffectStatus _dripStatus = _VQEffectStatus::None;
    bool _flagDrip = false;
    float _elapsed = 0;
    int _propertyIDLiquidState = -1;
    int _propertyIDFlowAmount = -1;
    bool _verifiedOriginalRotation = false;
};

}  // namespace cafe
