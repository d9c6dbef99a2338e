#pragma once
// The director's templates (the cafe level) and their load-time check. Registered before the
// core content so the real level takes the place of the bare stand-in.
#include <string>
#include <vector>

namespace cafe::content {

void RegisterDirectorContent();
// The level template's shape: map root, success points, one stage whose one task is the
// director, the light override, no navigation entries and no camera presets on the director.
std::vector<std::string> CheckDirectorLevel();

}  // namespace cafe::content
