#pragma once
// The cafe building in the city's frame: shell, sections, counters, staff zone, placement areas,
// default furniture, service roots and staff points, wired into its VQPfCafe.
namespace eng {
class SplinePath;
class Transform;
}  // namespace eng

namespace cafe {
class VQPfCafe;
}

namespace cafe::content::city {

// Builds every section with the largest one shown and both services' opened roots on, as the
// navigation bake wants them; the cafe's creation closes the services and shows section 0.
VQPfCafe* BuildCafeBuilding(eng::Transform* cityRoot, eng::SplinePath* lane);

}  // namespace cafe::content::city
