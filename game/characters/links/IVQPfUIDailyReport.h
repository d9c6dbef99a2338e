#pragma once
// The day's report (pool 40111) the player opens once the cafe is closed. Its next-day button
// credits the stars as energy and then hands control back through onExit, once.
#include <functional>

namespace cafe {

class VQPfUIMoney;

class IVQPfUIDailyReport {
public:
    virtual ~IVQPfUIDailyReport() = default;

    // Without onExit the report is destroyed at once. The energy counter, when given, receives
    // one flying icon per star. The pause flag is ignored: the report's sequences run on game
    // time and would never end with time frozen.
    virtual void ShowDialogBox(bool pauseTimer, bool withEffect, VQPfUIMoney* uiEnergy,
                               std::function<void(IVQPfUIDailyReport*)> onExit) = 0;
    virtual void DestroySelf(float delay, float durationEffect) = 0;
};

}  // namespace cafe
