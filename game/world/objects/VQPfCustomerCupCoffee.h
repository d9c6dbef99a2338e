/*
 * Declares the coffee cup, which keeps a designer list of surfaces, a lookup built from it and the
 * one surface now in use.
 */
#pragma once
// A coffee cup: one coffee surface per recipe, scaled and raised with the fill.
#include <vector>

#include "engine/io/OrderedMap.h"
#include "game/world/objects/VQPfCustomerCupBase.h"

namespace cafe {

class VQPfCustomerCupCoffee : public VQPfCustomerCupBase {
    ENG_DESIGNER_ACCESS;

public:
    struct _VQCoffeeSurfaceInfo {
        VQRecipeType Recipe = VQRecipeType::None;
        eng::Ref<eng::Transform> Sufface;
    };

    void _OnAwake() override;
    void Cleanup() override;
    void SetFillAmount(float fill) override;
    void NotifyRecipe(VQRecipeType recipe) override;

    eng::Transform* CurrentSurface() const;

private:
    void _VerifyAwake();

    // Each entry needs a recipe other than None and a surface, or the set-up stays unfinished.
    std::vector<_VQCoffeeSurfaceInfo> _coffeeSurfaces;
    float _scaleFrom = 1;
    float _scaleTo = 1.48f;
    float _localPosFrom = 0;
    float _localPosTo = 0.09f;
    eng::OrderedMap<VQRecipeType, eng::Ref<eng::Transform>> _suffaceCache;
    eng::Ref<eng::Transform> _sufface;
    // Turns true only after a pass over the whole list has succeeded.
    bool _awakeVerified = false;
};

}  // namespace cafe
