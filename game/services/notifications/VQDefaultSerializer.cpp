/*
 * Converts the pending list to bytes and back, and keeps those bytes in one file. Serialize goes
 * through Encode, and Deserialize through Decode, which must read the fields in exactly the order
 * Encode writes them. Decoding is all or nothing: one bad field discards the whole list. Only the
 * notification and its delivery time are stored, so the Scheduled and Reschedule marks do not
 * survive a round trip.
 */
#include "game/services/notifications/VQDefaultSerializer.h"

#include "engine/core/Log.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/FileUtil.h"
#include "game/services/notifications/VQGameNotificationsPlatform.h"

namespace cafe {

std::vector<uint8_t> VQDefaultSerializer::Encode(const VQPendingList& notifications) {
    eng::BinaryWriter w;
    w.WriteByte(Version);
    int32_t count = 0;
    // The count is written ahead of the items, so this pass must use the same filter as the loop
    // below. A list of three with one null entry writes 2 and then two items; a count of 3 would
    // make Decode run past the end and reject the file.
    for (const auto& p : notifications)
        count += p && p->Notification ? 1 : 0;
    w.WriteInt32(count);
    for (const auto& p : notifications) {
        if (!p || !p->Notification) continue;
        const VQGameNotification& n = *p->Notification;
        // The flag tells the reader whether four id bytes follow.
        w.WriteBool(n.Id().has_value());
        if (n.Id()) w.WriteInt32(*n.Id());
        w.WriteString(n.Title());
        w.WriteString(n.Body());
        w.WriteString(n.Data());
        w.WriteInt32(n.BadgeNumber());
        w.WriteInt64(p->DeliveryTime.ticks);
    }
    return w.TakeBytes();
}

bool VQDefaultSerializer::Serialize(const VQPendingList& notifications) {
    std::vector<uint8_t> bytes = Encode(notifications);
    // Through a temporary file that replaces the old one: a failed write keeps the old store.
    if (!eng::FileUtil::WriteAllBytesAtomic(filename, bytes)) {
        eng::Log::Error("Notifications: the pending notifications could not be saved");
        return false;
    }
    return true;
}

std::optional<VQPendingList> VQDefaultSerializer::Decode(const std::vector<uint8_t>& bytes,
                                                         VQGameNotificationsPlatform* platform) {
    eng::BinaryReader r(bytes);
    uint8_t version = 0;
    int32_t count = 0;
    if (!r.ReadByte(version) || !r.ReadInt32(count)) return std::nullopt;
    // Smallest item: hasId, three empty strings (or two), badge and ticks.
    const int64_t minItem = version == 0 ? 1 + 2 + 4 + 8 : 1 + 3 + 4 + 8;
    // Checks the count before looping on it. Five bytes are the version and count; a version 1
    // item takes at least 16, so a count of 3 needs 48 more bytes, 53 in all. The product is taken
    // in 64 bits because a large count would overflow 32. Passing is no proof that the items are
    // whole, so each read below is still checked.
    if (count < 0 || int64_t(bytes.size()) - 5 < int64_t(count) * minItem) return std::nullopt;
    VQPendingList list;
    for (int32_t i = 0; i < count; ++i) {
        // Without a platform the items become plain notifications, so bytes can be decoded on
        // their own.
        auto n = platform ? platform->CreateNotification() : std::make_shared<VQGameNotification>();
        bool hasId = false;
        if (!r.ReadBool(hasId)) return std::nullopt;
        if (hasId) {
            int32_t id = 0;
            if (!r.ReadInt32(id)) return std::nullopt;
            n->SetId(id);
        }
        std::string title, body, data;
        if (!r.ReadString(title) || !r.ReadString(body)) return std::nullopt;
        // Version 0 items have no data string; data then stays empty.
        if (version != 0 && !r.ReadString(data)) return std::nullopt;
        int32_t badge = 0;
        int64_t ticks = 0;
        if (!r.ReadInt32(badge) || !r.ReadInt64(ticks)) return std::nullopt;
        // Keeps ticks outside the DateTime range from becoming a delivery time.
        if (ticks < 0 || ticks > eng::DateTime::MaxTicks) return std::nullopt;
        n->SetTitle(std::move(title));
        n->SetBody(std::move(body));
        n->SetData(std::move(data));
        n->SetBadgeNumber(badge);
        // The file holds bare ticks, so the Local kind is put back here.
        list.push_back(VQPendingNotification::Create(n, eng::DateTime{ticks, eng::DateTimeKind::Local}));
    }
    return list;
}

std::optional<VQPendingList> VQDefaultSerializer::Deserialize(VQGameNotificationsPlatform* platform) {
    // A missing file is normal before the first save, so it gives no list without an error line.
    if (!eng::FileUtil::Exists(filename)) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = eng::FileUtil::ReadAllBytes(filename);
    if (!bytes) {
        eng::Log::Error("Notifications: the pending notifications could not be read");
        return std::nullopt;
    }
    std::optional<VQPendingList> list = Decode(*bytes, platform);
    if (!list) eng::Log::Error("Notifications: the saved pending notifications are damaged and were ignored");
    return list;
}

}  // namespace cafe
