#pragma once
// The named materials the world-object models are painted with: one shared material per name,
// made on first use and made again after the engine was reset.
#include <string_view>

namespace eng {
class Material;
}

namespace cafe::content {

// The material of that name; an unknown name gets a magenta one so it shows in screenshots.
eng::Material* ObjectMaterial(std::string_view name);
bool HasObjectMaterial(std::string_view name);

}  // namespace cafe::content
