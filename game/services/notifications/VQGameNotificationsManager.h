#pragma once
// The persistent manager of local notifications: schedules them through the platform, keeps the
// pending list, saves it to "notifications.bin" in the data folder at every loss of focus and
// reads it back at the end of its start and at every regain of focus. It hears focus changes after
// every other component, so the reminders scheduled at a focus loss are saved, and the cancel of a
// focus gain runs before the restore.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/device/NotificationCentre.h"
#include "game/services/notifications/IVQPendingNotificationsSerializer.h"
#include "game/services/notifications/VQGameNotificationsPlatform.h"
#include "game/services/notifications/VQPendingNotification.h"

namespace cafe {

class VQGameNotificationsManager : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    enum class OperatingMode : int {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        QueueAndClear = 3,
        RescheduleAfterClearing = 4,
        QueueClearAndReschedule = 7,
    };
    static bool HasFlag(OperatingMode mode, OperatingMode flag) { return (int(mode) & int(flag)) != 0; }

    static constexpr const char* _androidChannelID = "mychannelid";
    static constexpr const char* DefaultFilename = "notifications.bin";
    static constexpr eng::TimeSpan MinimumNotificationTime{2 * eng::TimeSpan::TicksPerSecond};
    // Late in the focus notices: after the reminder controller.
    static constexpr int kFocusPriority = 1000;

    static VQGameNotificationsManager* Instance();
    static bool HasInstance() { return _instance.Get() != nullptr; }
    // The device service the next manager opens (none: the desktop's logged one).
    static void SetCentre(std::shared_ptr<eng::NotificationCentre> centre);

    std::shared_ptr<VQGameNotification> CreateNotification() const;
    std::shared_ptr<VQPendingNotification> ScheduleNotification(std::shared_ptr<VQGameNotification> notification,
                                                                eng::DateTime deliveryTime);
    std::shared_ptr<VQPendingNotification> ScheduleNotification(const std::string& title, const std::string& message,
                                                                eng::DateTime deliveryTime,
                                                                std::optional<int32_t> notificationID = std::nullopt);
    std::shared_ptr<VQPendingNotification> ScheduleWeeklyNotification(const std::string& title,
                                                                      const std::string& message, int32_t day,
                                                                      int32_t hour, int32_t minute,
                                                                      std::optional<int32_t> notificationID = std::nullopt);
    // The next time at hour:minute on weekday `day` (Sunday 0) from `now`; none for a day outside 0..6.
    static std::optional<eng::DateTime> NextWeekly(eng::DateTime now, int32_t day, int32_t hour, int32_t minute);
    // A queued notification's id from a hash: never negative, whatever the hash.
    static int32_t IdFromHash(int32_t h) { return int32_t(uint32_t(h) & 0x7FFFFFFFu); }
    void CancelNotification(int32_t notificationId);
    void CancelAllNotifications();
    void DismissNotification(int32_t notificationId);
    void DismissAllNotifications();
    std::shared_ptr<VQGameNotification> GetLastNotification() const;

    OperatingMode Mode() const { return mode; }
    void SetMode(OperatingMode m) { mode = m; }
    bool AutoBadging() const { return autoBadging; }
    bool Initialized() const { return _initialized; }
    bool InForeground() const { return inForeground; }
    VQGameNotificationsPlatform* Platform() const { return _platform.get(); }
    VQPendingList& PendingNotifications() { return _pending; }
    IVQPendingNotificationsSerializer* Serializer() const { return _serializer.get(); }
    void SetSerializer(std::shared_ptr<IVQPendingNotificationsSerializer> s) { _serializer = std::move(s); }

    eng::Signal<std::shared_ptr<VQPendingNotification>> LocalNotificationDelivered;
    eng::Signal<std::shared_ptr<VQPendingNotification>> LocalNotificationExpired;

    // The focus handling, as the engine's notice runs it (tests call it too).
    void HandleFocus(bool hasFocus);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override { HandleFocus(hasFocus); }
    int ApplicationNoticePriority() const override { return kFocusPriority; }

private:
    void _Initialize();
    void _OnForegrounding();
    void _OnFocusLost();
    void _ScheduleItNow(VQGameNotification& notification, eng::DateTime deliveryTime);
    void _OnNotificationReceived(const std::shared_ptr<VQGameNotification>& received);

    static inline eng::Ref<VQGameNotificationsManager> _instance;
    std::string _androidLargeIcon = "icon_0";
    std::string _androidSmallIcon = "icon_1";
    OperatingMode mode = OperatingMode::NoQueue;
    bool autoBadging = true;
    std::unique_ptr<VQGameNotificationsPlatform> _platform;
    VQPendingList _pending;
    std::shared_ptr<IVQPendingNotificationsSerializer> _serializer;
    bool _initialized = false;
    bool inForeground = true;
};

}  // namespace cafe
