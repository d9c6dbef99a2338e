#pragma once
// Saves and restores the manager's pending notifications.
#include <optional>

#include "game/services/notifications/VQPendingNotification.h"

namespace cafe {

class VQGameNotificationsPlatform;

class IVQPendingNotificationsSerializer {
public:
    virtual ~IVQPendingNotificationsSerializer() = default;
    // False when the store could not be written (the old one is kept).
    virtual bool Serialize(const VQPendingList& notifications) = 0;
    // No list when there is no store or it cannot be read.
    virtual std::optional<VQPendingList> Deserialize(VQGameNotificationsPlatform* platform) = 0;
};

}  // namespace cafe
