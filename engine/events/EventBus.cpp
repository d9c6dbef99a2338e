/*
 * Delivers named events to registered callbacks synchronously, through one list of listeners per
 * event name. Adding appends to a list and returns an id; a broadcast optionally records itself,
 * then walks the list and calls the listeners whose argument type matches. Removal only marks an
 * entry, and marked entries are erased once no broadcast is running on that list, which lets
 * listeners add, remove or broadcast from inside a call. The state is global and has no lock.
 */
#include "engine/events/EventBus.h"

#include <map>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

struct Listener {
    EventBus::ListenerId id;
    // The order of the alternatives is fixed: Broadcast passes 0, 1 or 2 to Raise, which compares
    // it with the index of the held alternative.
    std::variant<std::function<void()>, std::function<void(float)>, std::function<void(int)>> fn;
    bool removed = false;
};
struct Channel {
    std::vector<Listener> listeners;
    int depth = 0;
};

std::map<std::string, Channel, std::less<>>& Channels() {
    static std::map<std::string, Channel, std::less<>> m;
    return m;
}
EventBus::ListenerId g_next = 0;
bool g_recording = false;
std::vector<EventBus::Record>& Records() {
    static std::vector<EventBus::Record> r;
    return r;
}

Channel& ChannelOf(std::string_view e) {
    auto it = Channels().find(e);
    if (it == Channels().end()) it = Channels().emplace(std::string(e), Channel{}).first;
    return it->second;
}

template <class F>
EventBus::ListenerId Add(std::string_view event, F fn) {
    // An empty function is not stored and gives 0, an id no listener gets because counting starts
    // at 1.
    if (!fn) return 0;
    const auto id = ++g_next;
    ChannelOf(event).listeners.push_back(Listener{id, std::move(fn)});
    return id;
}

void Compact(Channel& c) {
    if (c.depth == 0) std::erase_if(c.listeners, [](const Listener& l) { return l.removed; });
}

template <size_t Index, class... A>
void Raise(std::string_view event, EventBus::Record::Kind kind, float f, int i, A... args) {
    // Recorded before the lookup, so an event nobody listens to is recorded too.
    if (g_recording) {
        Records().push_back({std::string(event), kind, f, i, Engine::HasInstance() ? Time::frameCount() : 0});
    }
    auto it = Channels().find(event);
    if (it == Channels().end()) return;
    Channel& c = it->second;
    ++c.depth;
    // Listeners added during this broadcast land past n and wait for the next one. Access is by
    // index because such an add may reallocate the vector.
    const size_t n = c.listeners.size();
    for (size_t k = 0; k < n; ++k) {
        if (c.listeners[k].removed) continue;
        if (c.listeners[k].fn.index() != Index) {
            Log::Debug(std::string("EventBus: listener of another argument kind skipped for ") + std::string(event));
            continue;
        }
        auto fn = std::get<Index>(c.listeners[k].fn);  // the listener may remove itself
        fn(args...);
    }
    --c.depth;
    Compact(c);
}

}  // namespace

EventBus::ListenerId EventBus::AddListener(std::string_view e, std::function<void()> fn) { return Add(e, std::move(fn)); }
EventBus::ListenerId EventBus::AddListener(std::string_view e, std::function<void(float)> fn) {
    return Add(e, std::move(fn));
}
EventBus::ListenerId EventBus::AddListener(std::string_view e, std::function<void(int)> fn) {
    return Add(e, std::move(fn));
}

void EventBus::RemoveListener(std::string_view event, ListenerId id) {
    auto it = Channels().find(event);
    if (it == Channels().end()) return;
    for (auto& l : it->second.listeners)
        if (l.id == id) l.removed = true;
    Compact(it->second);
}

void EventBus::RemoveAllListeners() {
    for (auto& [name, c] : Channels()) {
        // Channels stay in the map even when emptied, since a running Raise still holds a
        // reference to its channel.
        for (auto& l : c.listeners) l.removed = true;
        Compact(c);
    }
}

void EventBus::Broadcast(std::string_view e) { Raise<0>(e, Record::Kind::None, 0.f, 0); }
void EventBus::Broadcast(std::string_view e, float v) { Raise<1>(e, Record::Kind::Float, v, 0, v); }
void EventBus::Broadcast(std::string_view e, int v) { Raise<2>(e, Record::Kind::Int, 0.f, v, v); }

size_t EventBus::ListenerCount(std::string_view event) {
    auto it = Channels().find(event);
    if (it == Channels().end()) return 0;
    size_t n = 0;
    for (auto& l : it->second.listeners) n += l.removed ? 0 : 1;
    return n;
}

void EventBus::SetRecording(bool on) { g_recording = on; }
const std::vector<EventBus::Record>& EventBus::Recorded() { return Records(); }
void EventBus::ClearRecorded() { Records().clear(); }

}  // namespace eng
