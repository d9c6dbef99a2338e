#pragma once
// Kinds of designer-assigned assets held by the registries.
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"

namespace cafe {

using MaterialRef = eng::Ref<eng::Material>;
using SpriteRef = eng::Ref<eng::Sprite>;

}  // namespace cafe
