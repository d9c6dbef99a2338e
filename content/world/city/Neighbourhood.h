#pragma once
// What stands round the cafe's block: the neighbours' shopfronts and houses along both sides of
// the street, street lamps, trees, parked cars and the town's skyline beyond, so that the
// horizon is a town. Seen, and solid to walk into, but no part of the walkers' navigation.
namespace eng {
class Transform;
}

namespace cafe::content::city {

void BuildNeighbourhood(eng::Transform* cityRoot);

}  // namespace cafe::content::city
