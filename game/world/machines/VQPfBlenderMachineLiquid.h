/*
 * Declares the liquid's ratio-driven controls, the curves behind them and the material copy they
 * write to. Callers pass plain ratios and colours, while the shader property names and curve
 * shapes stay inside the class. It also reports its own material as the original one, for code
 * that swaps materials and later restores them.
 */
#pragma once
// The liquid inside the blender jar: a shader-driven fill on its own material copy.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/vocabulary/VQInteractableType.h"
#include "game/world/objects/IOriginalMaterial.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

namespace cafe {

class VQPfBlenderMachineLiquid : public eng::Component, public IOriginalMaterial {
    ENG_DESIGNER_ACCESS;

public:
    // These strings must match the shader's property names exactly; the start colour's property
    // has no "Smoothie" in it, unlike its constant.
    static constexpr const char* _PropertyName_Smoothie_Start_Color = "_Start_Color";
    static constexpr const char* _PropertyName_Smoothie_End_Color = "_Smoothie_Color";
    static constexpr const char* _PropertyName_FillAmount = "_FillAmount";
    static constexpr const char* _PropertyName_BlendSpeed = "_Blend_Speed";
    static constexpr const char* _PropertyName_WavePower = "_WavePower";
    static constexpr const char* _PropertyName_WaveHeight = "_WaveHeight";
    static constexpr const char* _PropertyName_ColorBlend = "_ColorBlend";

    // Both clamp to 0..1 first.
    void SetLiquidHeight(float heightRatio);
    void SetPouringHeight(float pouringRatio);
    void SetSmoothieStartColor(eng::Color color);
    void SetSmoothieEndColor(eng::Color color);
    void FindOriginalSharedMaterials(eng::Transform* parent, MaterialCache& materials) override;
    // Does not trigger the setup, so it returns null until the copy has been made.
    eng::Material* LiquidMaterial() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void _VerifyAwake();
    void _SetLiquidHeight(float h);
    void _SetPouringHeight(float r);

    // Each curve maps the height ratio to one shader property.
    eng::AnimationCurve _fillAmount = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve _blendSpeed = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve _wavePower = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve _waveHeight = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve _colorBlend = eng::AnimationCurve::Linear(0, 0, 1, 1);
    // Falls as the pour advances: the default gives 0.11 at ratio 0, 0.005 at 0.5 and -0.1 at 1.
    eng::AnimationCurve _pouringFillAmount = eng::AnimationCurve::Linear(0, 0.11f, 1, -0.1f);
    eng::Ref<eng::Renderer> _rendererLiquid;
    // Owned here: created during setup and destroyed with the component.
    eng::Ref<eng::Material> _matLiquid;
    bool _awakeVerified = false;
    bool _flagHeight = false;
    float _elapsed = 0;
    float _duration = 0.01f;
    VQInteractableType::VQRecipeType _currentRecipeType =
        VQInteractableType::VQRecipeType::Smoothie_Strawberry;
};

}  // namespace cafe
