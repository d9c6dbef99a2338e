#pragma once
// The string-keyed global event bus. Listeners take no argument, a float or an int; a broadcast
// calls the listeners of its argument kind in the order they were added, inside the call.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class EventBus {
public:
    using ListenerId = uint64_t;
    static ListenerId AddListener(std::string_view event, std::function<void()> fn);
    static ListenerId AddListener(std::string_view event, std::function<void(float)> fn);
    static ListenerId AddListener(std::string_view event, std::function<void(int)> fn);
    // Takes effect at once, also for listeners not yet called in a running broadcast.
    static void RemoveListener(std::string_view event, ListenerId id);
    static void RemoveAllListeners();
    static void Broadcast(std::string_view event);
    static void Broadcast(std::string_view event, float value);
    static void Broadcast(std::string_view event, int value);
    static size_t ListenerCount(std::string_view event);

    // Headless record of broadcasts, for tests.
    struct Record {
        std::string event;
        enum class Kind { None, Float, Int } kind;
        float f;
        int i;
        int64_t frame;
    };
    static void SetRecording(bool on);
    static const std::vector<Record>& Recorded();
    static void ClearRecorded();
};

}  // namespace eng
