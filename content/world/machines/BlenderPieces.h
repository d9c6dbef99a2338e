#pragma once
// What the three blender piece templates share: a small body that falls with drag, its collider
// and the piece component.
#include <functional>

#include "game/core/pool/ObjectPoolItemType.h"
#include "game/data/vocabulary/VQInteractableType.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe::content::machines {

// `look` adds the shapes under the piece's root; the collider is a box of `size`.
eng::GameObject* BuildBlenderPiece(eng::Transform* parent, VQObjectPoolItemType item,
                                   VQInteractableType::VQType type, float size,
                                   const std::function<void(eng::Transform*)>& look);

}  // namespace cafe::content::machines
