/*
 * Simulates a notification service with two in-memory lists. Send puts an entry in _scheduled;
 * Poll moves it to _delivered once its fire time has come, then calls a presenter and the received
 * handler. Nothing is delivered between polls, so Poll has to be called regularly with local time.
 * Cancel works on the scheduled list, Dismiss on the delivered one.
 */
#include "engine/device/LoggedNotificationCentre.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace eng {

namespace {

std::string When(DateTime t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute());
    return buf;
}

}  // namespace

void LoggedNotificationCentre::RegisterChannel(const NotificationChannel& channel) {
    for (NotificationChannel& c : _channels)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    _channels.push_back(channel);
}

int32_t LoggedNotificationCentre::Send(const LocalNotification& notification, const std::string& /*channelId*/) {
    LocalNotification n = notification;
    if (!n.id) {
        // Skips ids that callers chose themselves: with 1 and 2 scheduled and _nextId at 1, the
        // new entry gets 3 and _nextId becomes 4.
        while (std::any_of(_scheduled.begin(), _scheduled.end(), [&](const auto& s) { return s.id == _nextId; }))
            ++_nextId;
        n.id = _nextId++;
    }
    // Keeps each id scheduled at most once: sending under a used id replaces the earlier entry.
    Cancel(*n.id);
    Log::Info("Notification " + std::to_string(*n.id) + " scheduled for " + When(n.fireTime) + ": " + n.title);
    _scheduled.push_back(n);
    return *n.id;
}

void LoggedNotificationCentre::Cancel(int32_t id) {
    auto it = std::find_if(_scheduled.begin(), _scheduled.end(), [&](const auto& s) { return s.id == id; });
    if (it == _scheduled.end()) return;
    Log::Info("Notification " + std::to_string(id) + " cancelled");
    _scheduled.erase(it);
}

void LoggedNotificationCentre::CancelAll() {
    if (!_scheduled.empty()) Log::Info("Notifications cancelled: " + std::to_string(_scheduled.size()));
    _scheduled.clear();
}

void LoggedNotificationCentre::Dismiss(int32_t id) {
    std::erase_if(_delivered, [&](const auto& d) { return d.id == id; });
}

void LoggedNotificationCentre::DismissAll() { _delivered.clear(); }

void LoggedNotificationCentre::Poll(DateTime nowLocal) {
    for (size_t i = 0; i < _scheduled.size();) {
        if (_scheduled[i].fireTime > nowLocal) {
            ++i;
            continue;
        }
        LocalNotification n = _scheduled[i];
        // Erasing slides the next entry into slot i, so i does not advance. The callbacks below
        // get the copy, and as the entry has already left the list, a handler may send under the
        // same id again without cancelling it.
        _scheduled.erase(_scheduled.begin() + long(i));
        Log::Info("Notification " + std::to_string(n.id.value_or(0)) + " delivered: " + n.title);
        _delivered.push_back(n);
        if (_presenter) {
            _presenter(n);
        } else if (_useWindowPresenter && WindowPresenterSlot()) {
            WindowPresenterSlot()(n);
        }
        RaiseReceived(n);
    }
}

}  // namespace eng
