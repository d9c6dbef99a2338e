// The city's customer spawn-and-exit pairs: one pair per pavement end, each walker leaving at the
// far end from where it came.
#include "content/characters/customer/CustomerContent.h"
#include "content/characters/customer/CustomerDesigner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace cafe::content {

VQNPCSpawnPoints* AddCustomerSpawnPoints(eng::Transform* city,
                                         const std::vector<eng::Vector3>& pavementEnds) {
    auto* root = eng::GameObject::Create("CustomerSpawnPoints", city);
    std::vector<eng::Transform*> points;
    for (size_t i = 0; i < pavementEnds.size(); ++i) {
        auto* p = eng::GameObject::Create("PavementEnd" + std::to_string(i), root->transform());
        p->transform()->SetLocalPosition(pavementEnds[i]);
        points.push_back(p->transform());
    }
    std::vector<IVQNPCSpawnPoints::VQNPCSpawnPointInfo> pairs;
    for (size_t i = 0; i < points.size(); ++i) {
        eng::Transform* from = points[i];
        eng::Transform* to = points[points.size() - 1 - i];
        if (from == to) continue;
        // Face the walker towards where it is going.
        from->LookAt(to->position());
        pairs.push_back({from, to});
    }
    auto* spawns = root->AddComponent<VQNPCSpawnPoints>();
    eng::Designer<CustomerContentTag>::SetSpawnPoints(*spawns, std::move(pairs));
    return spawns;
}

}  // namespace cafe::content
