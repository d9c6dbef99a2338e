#pragma once
// The fruit drinks' cup (juice and smoothie): one liquid whose material follows the fruit of the
// recipe and whose scale grows with the fill. Each cup names its renderer and its two fruits.
#include "game/world/objects/VQPfCustomerCupBase.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

namespace cafe {

class VQPfCustomerCupFruitBase : public VQPfCustomerCupBase {
    ENG_DESIGNER_ACCESS;

public:
    void _OnAwake() override;
    void SetFillAmount(float fill) override;
    void NotifyRecipe(VQRecipeType recipe) override;

    // Sets the liquid type and material without touching the recipe.
    void _setJuiceType(VQRecipeType recipe);
    VQRecipeType CurrentJuiceType() const { return _currentJuiceType; }

protected:
    explicit VQPfCustomerCupFruitBase(VQRecipeType initialJuice) : _currentJuiceType(initialJuice) {}

    struct FruitLiquid {
        eng::Renderer* liquid = nullptr;
        VQRecipeType first = VQRecipeType::None;
        eng::Material* firstMaterial = nullptr;
        VQRecipeType second = VQRecipeType::None;
        eng::Material* secondMaterial = nullptr;
    };
    virtual FruitLiquid _Liquid() const = 0;
    // The liquid's height for a fill already clamped to [0, 1].
    virtual float _LiquidHeight(float fill) const { return fill; }

private:
    float _horizontalScaleFrom = 1;
    float _horizontalScaleTo = 1;
    VQRecipeType _currentJuiceType;
};

}  // namespace cafe
