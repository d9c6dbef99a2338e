#pragma once
// The delivery desk 41 on the counter line with the riders' point, the bag shelf beside it and the
// order TV above, and the pooled paper bag 12013.
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace cafe {
class VQPfDeliveryDesk;
}

namespace cafe::content::delivery {

// The desk's counter goes under `counters`; the shelf and the TV, shown only with the service
// opened, under `openedRoot`.
VQPfDeliveryDesk* BuildDeliveryCorner(eng::Transform* counters, eng::Transform* openedRoot);
eng::GameObject* BuildVQPfDeliveryBag(eng::Transform* parent);
void RegisterDeliveryTemplates();

}  // namespace cafe::content::delivery
