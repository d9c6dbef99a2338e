/*
 * Runs the life of local notifications around the focus of the app. Scheduling either hands a
 * notification to the platform at once or, in queue mode, holds it in the pending list until focus
 * is lost. Losing focus flushes the queue and saves the list; gaining focus rebuilds the list from
 * the store. While the app runs, Update expires overdue queued items and the platform's signal
 * removes delivered ones. The mode flags decide which of these paths apply, and the platform must
 * exist before any of them does work.
 */
#include "game/services/notifications/VQGameNotificationsManager.h"

#include <algorithm>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/LoggedNotificationCentre.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/services/notifications/VQDefaultSerializer.h"

namespace cafe {

namespace {

// Shared by all managers but read only while one initializes, so a centre set later does not reach
// a manager that is already running.
std::shared_ptr<eng::NotificationCentre>& CentreSlot() {
    static std::shared_ptr<eng::NotificationCentre> centre;
    return centre;
}

// The hash of a fresh random 128-bit identifier.
int32_t RandomId() {
    static std::random_device rd;
    uint64_t hi = (uint64_t(rd()) << 32) | rd();
    uint64_t lo = (uint64_t(rd()) << 32) | rd();
    // Mixes both halves, then folds the upper 32 bits onto the lower ones so that the cut to 32
    // bits still depends on the whole value.
    uint64_t h = hi ^ (lo * 0x9E3779B97F4A7C15ull);
    return VQGameNotificationsManager::IdFromHash(int32_t(uint32_t(h ^ (h >> 32))));
}

}  // namespace

void VQGameNotificationsManager::SetCentre(std::shared_ptr<eng::NotificationCentre> centre) {
    CentreSlot() = std::move(centre);
}

// May find a manager whose Awake has not run yet and initializes it early; the later Awake then
// finds the work done. Returns null when the scene has no manager.
VQGameNotificationsManager* VQGameNotificationsManager::Instance() {
    if (VQGameNotificationsManager* m = _instance.Get()) return m;
    auto* found = eng::FindObjectOfType<VQGameNotificationsManager>();
    if (!found) return nullptr;
    _instance = found;
    found->_Initialize();
    return found;
}

void VQGameNotificationsManager::Awake() {
    // A second manager removes its own object before it initializes, so it never opens a platform
    // and its OnDestroy leaves the first one's instance in place.
    if (auto* other = _instance.Get(); other && other != this) {
        eng::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    _Initialize();
    eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void VQGameNotificationsManager::_Initialize() {
    if (_initialized) return;
    // Set before the work, so a call that comes back in during the setup returns at once.
    _initialized = true;
    std::shared_ptr<eng::NotificationCentre> centre = CentreSlot();
    if (!centre) centre = std::make_shared<eng::LoggedNotificationCentre>();
    _platform = std::make_unique<VQGameNotificationsPlatform>(centre, _androidChannelID, "Notifications",
                                                              "Game notifications");
    _pending.clear();
    // The callbacks hold a Ref and test it, so a call that arrives after the manager is gone does
    // nothing.
    eng::Ref<VQGameNotificationsManager> self(this);
    _platform->NotificationReceived.Add([self](std::shared_ptr<VQGameNotification> n) {
        if (auto* m = self.Get()) m->_OnNotificationReceived(n);
    });
    // A serializer set beforehand is kept. This must come before the permission request, whose
    // callback reads the store.
    if (!_serializer)
        _serializer = std::make_shared<VQDefaultSerializer>(ArchivePaths::GetArchivePathForSavingFile(DefaultFilename));
    // The answer itself is ignored: the saved list is restored whether or not permission was
    // given.
    _platform->RequestNotificationPermission([self](bool) {
        if (auto* m = self.Get()) m->_OnForegrounding();
    });
}

void VQGameNotificationsManager::OnDestroy() {
    if (_platform) {
        _platform->Dispose();
        inForeground = false;
    }
    if (_instance.Get() == this) _instance = nullptr;
}

std::shared_ptr<VQGameNotification> VQGameNotificationsManager::CreateNotification() const {
    if (!_initialized || !_platform) return nullptr;
    return _platform->CreateNotification();
}

void VQGameNotificationsManager::_ScheduleItNow(VQGameNotification& notification, eng::DateTime deliveryTime) {
    _platform->ScheduleNotification(&notification, deliveryTime, _androidSmallIcon, _androidLargeIcon);
}

// Returns the pending entry, or null when the manager is not ready or there is no notification. A
// queued one gets its id now, so that the caller can cancel it before the platform has seen it.
std::shared_ptr<VQPendingNotification> VQGameNotificationsManager::ScheduleNotification(
    std::shared_ptr<VQGameNotification> notification, eng::DateTime deliveryTime) {
    if (!_initialized || !notification || !_platform) return nullptr;
    const bool queue = HasFlag(mode, OperatingMode::Queue);
    if (!queue) {
        _ScheduleItNow(*notification, deliveryTime);
    } else if (!notification->Id()) {
        notification->SetId(RandomId());
    }
    auto pending = VQPendingNotification::Create(std::move(notification), deliveryTime);
    // Marks whether the platform already has it; a focus loss hands over only the unmarked
    // entries.
    pending->Scheduled = !queue;
    _pending.push_back(pending);
    return pending;
}

std::shared_ptr<VQPendingNotification> VQGameNotificationsManager::ScheduleNotification(
    const std::string& title, const std::string& message, eng::DateTime deliveryTime,
    std::optional<int32_t> notificationID) {
    if (!_initialized || !_platform) return nullptr;
    auto n = _platform->CreateNotification();
    n->SetTitle(title);
    n->SetBody(message);
    if (notificationID) n->SetId(notificationID);
    return ScheduleNotification(std::move(n), deliveryTime);
}

// Starts from today at the given time, moves to tomorrow if that has passed, then steps to the
// wanted weekday. On Wednesday at 10:00, a request for Wednesday 09:00 moves to Thursday and then
// six more days, to next Wednesday. A request for 11:00 stays today, as does one for exactly
// 10:00.
std::optional<eng::DateTime> VQGameNotificationsManager::NextWeekly(eng::DateTime now, int32_t day, int32_t hour,
                                                                    int32_t minute) {
    if (day < 0 || day > 6) return std::nullopt;
    eng::DateTime candidate = now.Date().Add(eng::TimeSpan{int64_t(hour) * eng::TimeSpan::TicksPerHour +
                                                           int64_t(minute) * eng::TimeSpan::TicksPerMinute});
    candidate.kind = now.kind;
    if (candidate < now) candidate = candidate.AddDays(1);
    for (int i = 0; i < 7 && candidate.DayOfWeek() != day; ++i)
        candidate = candidate.AddDays(1);
    return candidate;
}

std::shared_ptr<VQPendingNotification> VQGameNotificationsManager::ScheduleWeeklyNotification(
    const std::string& title, const std::string& message, int32_t day, int32_t hour, int32_t minute,
    std::optional<int32_t> notificationID) {
    std::optional<eng::DateTime> when = NextWeekly(eng::Clock::Now(), day, hour, minute);
    if (!when) return nullptr;
    return ScheduleNotification(title, message, *when, notificationID);
}

// Tells the platform even when the id is not in the pending list, since the list may not hold all
// that the platform has scheduled.
void VQGameNotificationsManager::CancelNotification(int32_t notificationId) {
    if (!_initialized || !_platform) return;
    _platform->CancelNotification(notificationId);
    auto it = std::find_if(_pending.begin(), _pending.end(), [&](const auto& p) {
        return p && p->Notification && p->Notification->Id() == notificationId;
    });
    if (it != _pending.end()) _pending.erase(it);
}

void VQGameNotificationsManager::CancelAllNotifications() {
    if (!_platform) return;
    _platform->CancelAllScheduledNotifications();
    _pending.clear();
}

void VQGameNotificationsManager::DismissNotification(int32_t notificationId) {
    if (_platform) _platform->DismissNotification(notificationId);
}

void VQGameNotificationsManager::DismissAllNotifications() {
    if (_platform) _platform->DismissAllDisplayedNotifications();
}

std::shared_ptr<VQGameNotification> VQGameNotificationsManager::GetLastNotification() const {
    return _platform ? _platform->GetLastNotification() : nullptr;
}

// Rebuilds the pending list from the store, dropping items whose time has come. Without the clear
// flag the platform still holds the notifications, so they are only listed again. With it they are
// cancelled and, if the mode asks, scheduled anew.
void VQGameNotificationsManager::_OnForegrounding() {
    _pending.clear();
    if (!_platform) return;
    _platform->OnForeground();
    const bool clear = HasFlag(mode, OperatingMode::ClearOnForegrounding);
    if (!_serializer) {
        if (clear) _platform->CancelAllScheduledNotifications();
        return;
    }
    // A broken store gives no list; the rest of the foregrounding still runs.
    std::optional<VQPendingList> read = _serializer->Deserialize(_platform.get());
    const eng::DateTime now = eng::Clock::Now();
    if (!clear) {
        if (read)
            for (const auto& p : *read)
                if (p && p->DeliveryTime > now) _pending.push_back(p);
        return;
    }
    // Must come before the loop below, or it would cancel what that loop has just scheduled.
    _platform->CancelAllScheduledNotifications();
    if (!HasFlag(mode, OperatingMode::RescheduleAfterClearing) || !read) return;
    for (const auto& p : *read) {
        if (!p || p->DeliveryTime <= now) continue;
        // Goes through the normal path, so in queue mode the item waits for the next focus loss.
        // The Reschedule mark lets that focus loss save it again.
        if (auto again = ScheduleNotification(p->Notification, p->DeliveryTime)) again->Reschedule = true;
    }
}

void VQGameNotificationsManager::HandleFocus(bool hasFocus) {
    if (!_platform || !_initialized) return;
    inForeground = hasFocus;
    if (hasFocus) {
        _OnForegrounding();
        return;
    }
    _platform->OnBackground();
    _OnFocusLost();
}

// First flushes the queue to the platform, then saves. The order matters because only entries
// marked as scheduled are saved.
void VQGameNotificationsManager::_OnFocusLost() {
    const eng::DateTime now = eng::Clock::Now();
    if (HasFlag(mode, OperatingMode::Queue)) {
        // Runs backwards so that an erase does not shift entries still to be visited. Queued items
        // due in under two seconds, or already overdue, are dropped; one due in exactly two
        // seconds stays.
        for (size_t i = _pending.size(); i-- > 0;) {
            const auto& p = _pending[i];
            if (!p->Scheduled && p->DeliveryTime - now < MinimumNotificationTime) _pending.erase(_pending.begin() + long(i));
        }
        // One badge number set by a caller turns automatic numbering off for the whole list.
        const bool badging = autoBadging && std::all_of(_pending.begin(), _pending.end(), [](const auto& p) {
                                 return p->Notification->BadgeNumber() == 0;
                             });
        if (badging) {
            // Sorting makes the badges count up in delivery order: queued items due at 9:00, 12:00
            // and 18:00 get 1, 2 and 3. Entries already scheduled are skipped and use up no
            // number.
            std::stable_sort(_pending.begin(), _pending.end(),
                             [](const auto& a, const auto& b) { return a->DeliveryTime < b->DeliveryTime; });
            int32_t badge = 1;
            for (const auto& p : _pending)
                if (!p->Scheduled) p->Notification->SetBadgeNumber(badge++);
        }
        for (size_t i = _pending.size(); i-- > 0;) {
            const auto& p = _pending[i];
            if (p->Scheduled) continue;
            _ScheduleItNow(*p->Notification, p->DeliveryTime);
            p->Schedule();
        }
        // Back to zero after the handover, so the next focus loss passes the all-zero test again
        // and the store does not keep the automatic numbers.
        if (badging)
            for (const auto& p : _pending)
                p->Notification->SetBadgeNumber(0);
    }
    VQPendingList toSave;
    const bool clear = HasFlag(mode, OperatingMode::ClearOnForegrounding);
    const bool reschedule = HasFlag(mode, OperatingMode::RescheduleAfterClearing);
    for (const auto& p : _pending) {
        // When the next focus gain clears the platform, only items marked for rescheduling are
        // worth saving. Otherwise the platform keeps its notifications and each scheduled entry is
        // saved.
        if (clear) {
            if (reschedule && p->Scheduled && p->Reschedule) toSave.push_back(p);
        } else if (p->Scheduled) {
            toSave.push_back(p);
        }
    }
    // An empty list is written too; it replaces the older one, which would otherwise come back at
    // the next focus gain.
    if (_serializer) _serializer->Serialize(toSave);
}

void VQGameNotificationsManager::Update() {
    if (!_platform) return;
    // Only the logged centre is polled with the clock from here.
    if (auto* logged = dynamic_cast<eng::LoggedNotificationCentre*>(_platform->Centre()))
        logged->Poll(eng::Clock::Now());
    if (!HasFlag(mode, OperatingMode::Queue) || _pending.empty()) return;
    const eng::DateTime now = eng::Clock::Now();
    for (size_t i = _pending.size(); i-- > 0;) {
        // A handler of the expiry signal may shorten the list, so the index is checked again on
        // each pass.
        if (i >= _pending.size()) continue;
        // A copy of the shared pointer, not a reference, because the entry is erased before the
        // signal passes it on.
        auto p = _pending[i];
        if (p->DeliveryTime < now) {
            _pending.erase(_pending.begin() + long(i));
            LocalNotificationExpired(p);
        }
    }
}

// Matches a delivery in the foreground to its pending entry by id. The entry leaves the list
// before the signal fires, so handlers see the list without it; a delivery with no match raises no
// signal.
void VQGameNotificationsManager::_OnNotificationReceived(const std::shared_ptr<VQGameNotification>& received) {
    if (!inForeground || !received) return;
    auto it = std::find_if(_pending.begin(), _pending.end(),
                           [&](const auto& p) { return p->Notification->Id() == received->Id(); });
    if (it == _pending.end()) return;
    auto p = *it;
    _pending.erase(it);
    LocalNotificationDelivered(p);
}

}  // namespace cafe
