#pragma once
// A smoothie cup: the liquid takes the fruit's material; its height follows the filling curve.
#include "game/world/objects/VQPfCustomerCupBase.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

namespace cafe {

class VQPfCustomerCupSmoothie : public VQPfCustomerCupBase {
    ENG_DESIGNER_ACCESS;

public:
    void _OnAwake() override;
    void Cleanup() override;
    void SetFillAmount(float fill) override;
    void NotifyRecipe(VQRecipeType recipe) override;

    // Sets the liquid type and material without touching the recipe.
    void _setJuiceType(VQRecipeType recipe);
    VQRecipeType CurrentJuiceType() const { return _currentJuiceType; }

private:
    eng::Ref<eng::Renderer> _rendererForSmoothie;
    eng::Ref<eng::Material> _matSmoothieStrawberry;
    eng::Ref<eng::Material> _matSmoothieMango;
    float _horizontalScaleFrom = 1;
    float _horizontalScaleTo = 1;
    VQRecipeType _currentJuiceType = VQRecipeType::Smoothie_Strawberry;
};

}  // namespace cafe
