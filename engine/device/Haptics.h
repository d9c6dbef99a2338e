#pragma once
// The device's vibration: three impact presets played on request. A desktop has no vibration
// motor, so every request is recorded (for tests and the debug log) and nothing plays; a device
// port installs a player that drives its motor.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace eng {

enum class HapticImpact { Light = 0, Medium = 1, Heavy = 2 };

std::string_view HapticImpactName(HapticImpact impact);

class Haptics {
public:
    struct Request {
        HapticImpact impact = HapticImpact::Light;
        int64_t frame = 0;   // the engine frame of the request
        float time = 0.f;    // game time of the request
    };
    using Player = std::function<void(HapticImpact)>;

    // Records the request, logs it at debug level and hands it to the installed player, if any.
    static void Play(HapticImpact impact);
    // Null leaves requests recorded only.
    static void SetPlayer(Player player);

    static const std::vector<Request>& Requests();
    static size_t Count(HapticImpact impact);
    static void Clear();
};

}  // namespace eng
