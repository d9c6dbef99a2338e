/*
 * Wraps the engine's notification record by value and renames its fields for the game, so callers
 * change it through setters and the device service receives a copy.
 */
#pragma once
// One notification of the device's service, wrapped: title, body, data, badge and the service's id.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/device/NotificationCentre.h"

namespace cafe {

class VQGameNotification {
public:
    // A new notification asks to be shown in the foreground too; one wrapped from an existing
    // record keeps that record's own flag.
    VQGameNotification() { _n.showInForeground = true; }
    explicit VQGameNotification(eng::LocalNotification n) : _n(std::move(n)) {}

    // Empty until an id has been set or came with the record.
    std::optional<int32_t> Id() const { return _n.id; }
    void SetId(std::optional<int32_t> id) { _n.id = id; }
    const std::string& Title() const { return _n.title; }
    void SetTitle(std::string t) { _n.title = std::move(t); }
    const std::string& Body() const { return _n.text; }
    void SetBody(std::string b) { _n.text = std::move(b); }
    const std::string& Data() const { return _n.data; }
    void SetData(std::string d) { _n.data = std::move(d); }
    int32_t BadgeNumber() const { return _n.badge; }
    void SetBadgeNumber(int32_t b) { _n.badge = b; }
    eng::LocalNotification InternalNotification() const { return _n; }

private:
    eng::LocalNotification _n;
};

}  // namespace cafe
