#include "game/world/machines/VQPfBlenderMachineLiquid.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfBlenderMachineLiquid::SetLiquidHeight(float heightRatio) {}

void VQPfBlenderMachineLiquid::SetPouringHeight(float pouringRatio) {}

void VQPfBlenderMachineLiquid::SetSmoothieStartColor(eng::Color color) {}

void VQPfBlenderMachineLiquid::SetSmoothieEndColor(eng::Color color) {}

void VQPfBlenderMachineLiquid::FindOriginalSharedMaterials(eng::Transform* parent, MaterialCache& materials) {
}

auto VQPfBlenderMachineLiquid::LiquidMaterial() const -> eng::Material* {
    return {};
}

void VQPfBlenderMachineLiquid::Awake() {}

void VQPfBlenderMachineLiquid::Update() {}

void VQPfBlenderMachineLiquid::OnDestroy() {}

void VQPfBlenderMachineLiquid::_VerifyAwake() {}

void VQPfBlenderMachineLiquid::_SetLiquidHeight(float h) {}

void VQPfBlenderMachineLiquid::_SetPouringHeight(float r) {}

}  // namespace cafe
