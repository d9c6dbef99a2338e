#pragma once
// A notification the manager has scheduled or queued, with its local delivery time.
#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/services/notifications/VQGameNotification.h"

namespace cafe {

class VQPendingNotification {
public:
    // Null when no notification is given (callers test for it).
    static std::shared_ptr<VQPendingNotification> Create(std::shared_ptr<VQGameNotification> notification,
                                                         eng::DateTime deliveryTime) {
        if (!notification) return nullptr;
        auto p = std::make_shared<VQPendingNotification>();
        p->Notification = std::move(notification);
        p->DeliveryTime = deliveryTime;
        return p;
    }

    void Schedule() { Scheduled = true; }

    std::shared_ptr<VQGameNotification> Notification;
    eng::DateTime DeliveryTime;
    bool Reschedule = false;
    bool Scheduled = false;
};

using VQPendingList = std::vector<std::shared_ptr<VQPendingNotification>>;

}  // namespace cafe
