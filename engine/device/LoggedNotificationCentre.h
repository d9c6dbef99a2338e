#pragma once
// The desktop's notification service. There is no tray: scheduled notifications are kept in
// memory and every schedule, cancel and delivery is logged; one that falls due while the game runs
// is delivered (the received callback runs) when Poll sees it. Permission is granted at once.
#include <functional>
#include <vector>

#include "engine/device/NotificationCentre.h"

namespace eng {

class LoggedNotificationCentre : public NotificationCentre {
public:
    // Shown for each delivered notification when set (the window's message box).
    using Presenter = std::function<void(const LocalNotification&)>;

    void RegisterChannel(const NotificationChannel& channel) override;
    int32_t Send(const LocalNotification& notification, const std::string& channelId) override;
    void Cancel(int32_t id) override;
    void CancelAll() override;
    void Dismiss(int32_t id) override;
    void DismissAll() override;
    std::optional<LocalNotification> LastOpened() const override { return std::nullopt; }
    void ClearBadge() override { _badge = 0; }
    bool HasPermission() const override { return true; }
    void RequestPermission(std::function<void(bool)> done) override {
        if (done) done(true);
    }

    // Delivers every scheduled notification due at `nowLocal`.
    void Poll(DateTime nowLocal);
    void SetPresenter(Presenter p) { _presenter = std::move(p); }
    // With a window the backend offers a presenter (a message box, which blocks); a centre uses it
    // only when told to.
    static void SetWindowPresenter(Presenter p) { WindowPresenterSlot() = std::move(p); }
    void SetUseWindowPresenter(bool on) { _useWindowPresenter = on; }

    const std::vector<LocalNotification>& Scheduled() const { return _scheduled; }
    const std::vector<LocalNotification>& Delivered() const { return _delivered; }

private:
    static Presenter& WindowPresenterSlot() {
        static Presenter p;
        return p;
    }

    bool _useWindowPresenter = false;
    std::vector<LocalNotification> _scheduled;
    std::vector<LocalNotification> _delivered;
    std::vector<NotificationChannel> _channels;
    int32_t _nextId = 1;
    int32_t _badge = 0;
    Presenter _presenter;
};

}  // namespace eng
