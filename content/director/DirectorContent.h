#pragma once
// The director's templates (the cafe level) and their load-time check. Registered before the
// core content so the real level takes the place of the bare stand-in.
#include <string>
#include <vector>

namespace cafe {
class VQPfCity;
}

namespace cafe::content {

void RegisterDirectorContent();
// The level template's shape: map root, success points, one stage whose one task is the
// director, the light override, no navigation entries and no camera presets on the director.
std::vector<std::string> CheckDirectorLevel();
// What the director reads of a city: its navigation data, start point, a delivery area with a
// non-zero half size and no height, outdoor cans with indicator and staff working points, the
// gift-crate point, and every staff spawn and ready point on the navigation mesh (within the
// radius the director checks before creating staff).
std::vector<std::string> CheckDirectorCity(VQPfCity& city);

}  // namespace cafe::content
