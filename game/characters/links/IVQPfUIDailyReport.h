#pragma once
// The day's report (pool 40111) the player opens from the close-cafe dialog; leaving it ends the day.
#include <functional>

namespace eng {
class Component;
}

namespace cafe {

class IVQPfUIDailyReport {
public:
    virtual ~IVQPfUIDailyReport() = default;

    // `energy` is the HUD's energy counter the report's rewards fly to (null without one). Without
    // onExit the report is destroyed at once; otherwise onExit runs once, after the stars are
    // credited as energy. The pause flag is ignored: the report's sequences run on game time and
    // would never end with time frozen.
    virtual void ShowDialogBox(bool pauseTimer, bool withEffect, eng::Component* energy,
                               std::function<void()> onExit) = 0;
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
