#pragma once
// Opens the shipped cafe for the player demo: the cafe's own furniture registered the way the game
// director registers it at load, its plates, shelf and fridge stocked, two tables placed and the
// customer spawner running, so walk-ins come in, shop, queue at the front desk, eat and leave.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace cafe {
class VQPfCity;
}

namespace cafe::content {

class PlayerCityDirector : public eng::Component {
public:
    void SetCity(VQPfCity* city) { _city = city; }
    VQPfCity* City() const { return _city.Get(); }

    // The cafe's default furniture into the records and the stock registry, the front desk
    // registered and opened, the default machines connected to their desks.
    static void RegisterDefaultFurniture(VQPfCity& city);
    // `count` new items of `type` on each of the first `plates` plates of a registered plate
    // container, saved in its record; false when the container or a plate is missing.
    static bool FillPlates(uint64_t containerID, VQInteractableType::VQType type, int plates, int count);
    // A new table of `type` at `position`, facing `yaw` degrees, in the records and the registry.
    static bool PlaceTable(VQInteractableType::VQType type, eng::Vector3 position, float yaw);

protected:
    void Start() override;

private:
    eng::Ref<VQPfCity> _city;
};

}  // namespace cafe::content
