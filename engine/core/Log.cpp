/*
 * Filters log messages by level and passes them to a replaceable sink, or to stderr when none is
 * set. One shared state holds the sink and the minimum level; the sink is called with the state's
 * mutex held, so messages reach it one at a time. A Capture replaces both for its lifetime and
 * puts the old ones back when it ends, so nested captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace eng {
namespace {

struct LogState {
    // Recursive so that a sink that logs (or swaps the sink) cannot deadlock.
    std::recursive_mutex mutex;
    Log::Sink sink;
    // Debug lines are opt-in (Log::SetMinLevel or a Log::Capture).
    std::atomic<LogLevel> minLevel{LogLevel::Info};
};

LogState& State() {
    // Built on first use, so logging also works from static initialisers in other files.
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "Debug";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    // Reached only when a number outside the enum was cast to LogLevel.
    return "Unknown";
}

void Log::Debug(std::string_view message, const void* context) {
    Write(LogLevel::Debug, message, context);
}
void Log::Info(std::string_view message, const void* context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, const void* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const void* context) {
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const void* /*context*/) {
    LogState& state = State();
    // Tested before taking the lock, so filtered messages cost one atomic read.
    if (level < state.minLevel.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(level, message);
    } else {
        DefaultSink(level, message);
    }
}

void Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // An empty sink brings back the stderr output.
    state.sink = std::move(sink);
}

void Log::SetMinLevel(LogLevel level) {
    State().minLevel.store(level, std::memory_order_relaxed);
}

LogLevel Log::MinLevel() {
    return State().minLevel.load(std::memory_order_relaxed);
}

void Log::DefaultSink(LogLevel level, std::string_view message) {
    std::string line;
    // The longest level name has 7 characters, so brackets, space and newline bring the extra to
    // at most 11, and the line is allocated once.
    line.reserve(message.size() + 12);
    line += '[';
    line += LogLevelName(level);
    line += "] ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

Log::Capture::Capture(LogLevel minLevel) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    _previousSink = state.sink;
    _previousLevel = state.minLevel.load();
    state.minLevel.store(minLevel);
    // The sink keeps a pointer to this Capture, so the object must stay where it is until
    // destroyed. Captured lines are not passed on to the previous sink.
    state.sink = [this](LogLevel level, std::string_view text) {
        // Readers take only this mutex, so they can look at the lines without holding up the
        // logger's own lock.
        std::lock_guard own(_mutex);
        _lines.push_back(Line{level, std::string(text)});
    };
}

Log::Capture::~Capture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(_previousSink);
    state.minLevel.store(_previousLevel);
}

std::vector<Log::Capture::Line> Log::Capture::lines() const {
    std::lock_guard lock(_mutex);
    // Returns a copy made under the lock, as other threads may still be adding lines.
    return _lines;
}

std::vector<std::string> Log::Capture::Texts() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> texts;
    texts.reserve(_lines.size());
    for (const Line& line : _lines)
        texts.push_back(line.text);
    return texts;
}

bool Log::Capture::Contains(std::string_view text) const {
    std::lock_guard lock(_mutex);
    // Matches a whole line, not a part: "disk" does not find "disk full".
    return std::ranges::any_of(_lines, [text](const Line& line) { return line.text == text; });
}

void Log::Capture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace eng
