/*
 * Rebuilds the road from its template, first clearing the root's children, then placing and
 * numbering new pieces.
 */
#include "game/template/map/VQPfRoadMap.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"

namespace cafe {

bool VQPfRoadMap::BuildRoad() {
    eng::Transform* root = _rootRoad.Get();
    if (root) {
        // The children are gathered first, so destroying them cannot disturb the walk by index.
        std::vector<eng::GameObject*> old;
        for (int i = 0; i < root->childCount(); ++i)
            if (eng::Transform* c = root->GetChild(i)) old.push_back(c->gameObject());
        for (eng::GameObject* go : old)
            eng::Object::Destroy(go);
    }
    // This check follows the removal, so with a root present the old pieces go even when the
    // result is false.
    if (!_prefabRoad || !root || _roadPieceCount <= 0) return false;
    for (int i = 0; i < _roadPieceCount; ++i) {
        eng::GameObject* piece = eng::Templates::Instantiate(_prefabRoad, root);
        // Pieces made before a failure stay under the root.
        if (!piece) return false;
        piece->transform()->SetParent(root, false);
        // Spacing is by index: with a length of 8, the third piece (i = 2) sits at z 16 and its
        // name ends in "[3]".
        piece->transform()->SetLocalPosition({0, 0, _roadPieceLength * float(i)});
        piece->SetName(piece->name() + eng::Format("[{0}]", i + 1));
    }
    return true;
}

}  // namespace cafe
