#pragma once
// Kinds of designer-assigned assets held by the registries. Materials, sprites and textures are
// engine assets; until the rendering module provides their types they are held as object handles.
#include "engine/core/Object.h"

namespace cafe {

using MaterialRef = eng::Ref<eng::Object>;
using SpriteRef = eng::Ref<eng::Object>;

}  // namespace cafe
