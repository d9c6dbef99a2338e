#pragma once
// The notification store: one little-endian file rewritten whole each time (version byte, count,
// then per item hasId, id, title, body, data, badge and the local delivery time in ticks).
#include <cstdint>
#include <filesystem>
#include <vector>

#include "game/services/notifications/IVQPendingNotificationsSerializer.h"

namespace cafe {

class VQDefaultSerializer : public IVQPendingNotificationsSerializer {
public:
    static constexpr uint8_t Version = 1;

    explicit VQDefaultSerializer(std::filesystem::path filename) : filename(std::move(filename)) {}

    bool Serialize(const VQPendingList& notifications) override;
    std::optional<VQPendingList> Deserialize(VQGameNotificationsPlatform* platform) override;

    // The bytes Serialize writes, and the list a file's bytes hold (none when they are broken).
    static std::vector<uint8_t> Encode(const VQPendingList& notifications);
    static std::optional<VQPendingList> Decode(const std::vector<uint8_t>& bytes, VQGameNotificationsPlatform* platform);

    const std::filesystem::path filename;
};

}  // namespace cafe
