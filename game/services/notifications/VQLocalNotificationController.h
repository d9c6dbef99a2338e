#pragma once
// Schedules one weekly reminder per item when the app loses focus (a text pair drawn at random
// from the item's own), and cancels every scheduled and delivered one when it regains focus.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace cafe {

class VQLocalNotificationController : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    struct _VQNotificationTextData {
        std::string strLocaleKeyTitle;
        std::string strLocaleKeyMessage;
    };
    struct _VQNotificationItems {
        int Day = 0;  // Sunday 0 .. Saturday 6
        bool OverrideDeliveryTime = false;
        int Hour = 0;
        int Minute = 0;
        std::vector<_VQNotificationTextData> NotificationText;
    };

    const std::vector<_VQNotificationItems>& WeeklyNotification() const { return _weeklyNotification; }
    int FireTimeHour() const { return _fireTimeHour; }
    int FireTimeMinute() const { return _fireTimeMinute; }

    // The focus handling, as the engine's notice runs it (tests call it too).
    void HandleFocus(bool hasFocus);

protected:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override { HandleFocus(hasFocus); }

private:
    int _fireTimeHour = 20;
    int _fireTimeMinute = 0;
    std::vector<_VQNotificationItems> _weeklyNotification;
};

}  // namespace cafe
