#pragma once
// The bag shelf beside the delivery desk: an ordered row of stand points, first in, first out.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace cafe {

class VQDataTypeDeliveryOrderInfo;
class VQPfCustomerTray;
class VQPfDeliveryBag;

class VQPfDeliveryWaitLine : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    using OrderPtr = std::shared_ptr<VQDataTypeDeliveryOrderInfo>;

    bool IsFull() const;
    // Starts the packing sequence.
    void PushNewDeliveryItem(OrderPtr order, VQPfCustomerTray* tray, bool removeTrayAfterPush);
    // A bag for a restored order, placed at once; it holds no items.
    void CreateAndPushNewItem(const VQDataTypeDeliveryOrderInfo* order);
    VQPfDeliveryBag* PopupDeliveryBag();
    int GetItemCount() const { return int(_occupied.size()); }
    void RefreshLayout(bool withEffect);
    VQPfDeliveryBag* BagAt(int index) const;

protected:
    void Awake() override;

private:
    eng::Transform* _NextStandPoint() const;
    // The stand point for the bag at `index`: the point itself, the overflow point past the
    // last one, else the shelf.
    eng::Transform* _NextStandPointFor(int index) const;
    eng::Routine _CoroutinePack(OrderPtr order, eng::Ref<VQPfCustomerTray> tray, bool removeTrayAfterPush);

    std::vector<eng::Ref<eng::Transform>> _waitPoints;
    eng::Ref<eng::Transform> _overflowPoint;
    std::vector<eng::Ref<VQPfDeliveryBag>> _occupied;
};

}  // namespace cafe
