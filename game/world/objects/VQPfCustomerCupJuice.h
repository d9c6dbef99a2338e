#pragma once
// A juice glass: the liquid takes the fruit's material and grows with the fill.
#include "game/world/objects/VQPfCustomerCupBase.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

namespace cafe {

class VQPfCustomerCupJuice : public VQPfCustomerCupBase {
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
    eng::Ref<eng::Renderer> _rendererForJuice;
    eng::Ref<eng::Material> _matJuiceOrange;
    eng::Ref<eng::Material> _matJuiceApple;
    float _horizontalScaleFrom = 1;
    float _horizontalScaleTo = 1;
    VQRecipeType _currentJuiceType = VQRecipeType::JuiceOrange;
};

}  // namespace cafe
