/*
 * Keeps material references as public fields and adds one lookup that picks a skybox by map type.
 * There is nothing to load, so Initialize only moves the status from Shutdown to Started, the
 * state the hub waits for.
 */
#pragma once
// Designer-assigned materials reachable through the hub.
#include <vector>

#include "engine/core/Component.h"
#include "game/core/hub/AssetRegistries.h"
#include "game/core/hub/IGameManager.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class MaterialManager : public eng::Component, public IGameManager {
    ENG_DESIGNER_ACCESS;

public:
    ManagerStatus status() const override { return _status; }
    void Initialize() override { _status = ManagerStatus::Started; }
    void _Initialize() {}
    bool IsInitialized() const { return _bInitialized; }

    eng::Material* MaterialSkyboxOf(DescriptorElement::VQMapType mapType) const {
        // The type is matched by its number: 101 gives SkyboxMap1 and every other value gives
        // null, so callers have to handle null.
        return int(mapType) == 101 ? SkyboxMap1.Get() : nullptr;
    }

    MaterialRef SkyboxMap1;
    MaterialRef OverlayMaterial;
    MaterialRef ImageGrayScale;
    std::vector<MaterialRef> FurnitureInstallable1;
    std::vector<MaterialRef> FurnitureInstallable2;
    std::vector<MaterialRef> FurnitureNotInstallable1;
    std::vector<MaterialRef> FurnitureNotInstallable2;

private:
    ManagerStatus _status = ManagerStatus::Shutdown;
    bool _bInitialized = false;
};

}  // namespace cafe
