/*
 * Stands in for the device's notifications by logging each changing call as text and keeping what
 * was sent with its final id. Nothing is delivered by time: sending only records, and Deliver
 * raises the received event by itself.
 */
#pragma once
// A notification service that notes every call and delivers when the test says so.
#include <string>
#include <vector>

#include "engine/device/NotificationCentre.h"

namespace cafe::test {

class ScriptedNotificationCentre : public eng::NotificationCentre {
public:
    void RegisterChannel(const eng::NotificationChannel& c) override { calls.push_back("channel " + c.id); }
    int32_t Send(const eng::LocalNotification& n, const std::string& channel) override {
        // An id given by the caller is used as it is and does not advance nextId. Without one, ids
        // run 100, 101 and so on, so a test that picks its own should stay clear of that range.
        int32_t id = n.id ? *n.id : nextId++;
        // The stored copy carries the id that was settled on, even where the caller's notification
        // had none.
        eng::LocalNotification copy = n;
        copy.id = id;
        sent.push_back(copy);
        calls.push_back("send " + std::to_string(id) + " " + channel);
        return id;
    }
    void Cancel(int32_t id) override { calls.push_back("cancel " + std::to_string(id)); }
    // The sent list is a history: cancelling or dismissing removes nothing from it.
    void CancelAll() override { calls.push_back("cancel all"); }
    void Dismiss(int32_t id) override { calls.push_back("dismiss " + std::to_string(id)); }
    void DismissAll() override { calls.push_back("dismiss all"); }
    std::optional<eng::LocalNotification> LastOpened() const override { return std::nullopt; }
    void ClearBadge() override { calls.push_back("clear badge"); }
    bool HasPermission() const override { return permissionGranted; }
    void RequestPermission(std::function<void(bool)> done) override {
        calls.push_back("permission");
        // The answer comes before this call returns, so permissionGranted must be set beforehand.
        // An empty callback is skipped.
        if (done) done(permissionGranted);
    }
    void Deliver(const eng::LocalNotification& n) { RaiseReceived(n); }

    bool permissionGranted = true;
    int32_t nextId = 100;
    std::vector<std::string> calls;
    std::vector<eng::LocalNotification> sent;
};

}  // namespace cafe::test
