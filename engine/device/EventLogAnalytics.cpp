/*
 * Turns analytics calls into one-line JSON records and holds them in memory until Flush writes
 * them to disk. An event method starts from Head, adds its own fields and passes the text from
 * Dump to _Append. Flush then groups the lines into chunks, lets _RotateIfNeeded move a full log
 * aside and appends each chunk with _AppendToLog. File errors are not thrown to the caller. The
 * buffer has no lock, so calls on one object must not overlap.
 */
#include "engine/device/EventLogAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace eng {

const char* AnalyticsService::NameOf(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    // Reached only by a number cast to the enum that matches none of its names.
    return "unknown";
}

const char* AnalyticsService::NameOf(AdAnalyticsAction) { return "show"; }

const char* AnalyticsService::NameOf(AdAnalyticsType t) {
    return t == AdAnalyticsType::Interstitial ? "interstitial" : "rewarded_video";
}

namespace {

// Head calls this as the event is recorded, so the time is that of the event and not of the later
// flush.
std::string UtcText() {
    DateTime t = Clock::UtcNow();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second(), t.Millisecond());
    return buf;
}

// The ordered JSON type keeps insertion order, so each record begins with time, service and kind.
nlohmann::ordered_json Head(const std::string& service, const char* kind) {
    nlohmann::ordered_json j;
    j["time"] = UtcText();
    j["service"] = service;
    j["kind"] = kind;
    return j;
}

// Indent -1 keeps the record on one line, and line breaks inside strings are escaped. Invalid
// UTF-8 is replaced, where the default handler would throw.
std::string Dump(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

EventLogAnalytics::EventLogAnalytics(std::filesystem::path dataFolder, std::size_t maxBytes, int keptFiles,
                                     std::string serviceName)
    : _folder(std::move(dataFolder) / kFolderName),
      _maxBytes(maxBytes),
      _keptFiles(keptFiles < 0 ? 0 : keptFiles),
      _service(std::move(serviceName)) {}

// Writes what is still buffered. A virtual call in a destructor runs this class's version, not one
// from a derived class.
EventLogAnalytics::~EventLogAnalytics() { Flush(); }

void EventLogAnalytics::Initialize() {
    nlohmann::ordered_json j = Head(_service, "initialize");
    _Append(Dump(j));
}

void EventLogAnalytics::Progression(ProgressionStatus status, const std::vector<std::string>& progression,
                                    std::optional<int> score) {
    nlohmann::ordered_json j = Head(_service, "progression");
    j["status"] = NameOf(status);
    nlohmann::ordered_json p = nlohmann::ordered_json::array();
    for (const std::string& s : progression)
        p.push_back(s);
    j["progression"] = p;
    // Without a score the field is absent, not null.
    if (score) j["score"] = *score;
    _Append(Dump(j));
}

void EventLogAnalytics::Design(const std::string& eventName, float value) {
    nlohmann::ordered_json j = Head(_service, "design");
    j["event"] = eventName;
    j["value"] = value;
    _Append(Dump(j));
}

void EventLogAnalytics::Ad(AdAnalyticsAction action, AdAnalyticsType type, const std::string& network,
                           const std::string& placement) {
    nlohmann::ordered_json j = Head(_service, "ad");
    j["action"] = NameOf(action);
    j["adType"] = NameOf(type);
    j["network"] = network;
    j["placement"] = placement;
    _Append(Dump(j));
}

void EventLogAnalytics::Named(const std::string& service, const std::string& eventName,
                              const Parameters& parameters) {
    // Uses the caller's service name here, not _service as the other events do.
    nlohmann::ordered_json j = Head(service, "event");
    j["event"] = eventName;
    // An array of pairs keeps the order and any repeated keys, as in [["a","1"],["a","2"]]; an
    // object would not hold both.
    nlohmann::ordered_json p = nlohmann::ordered_json::array();
    for (const auto& [k, v] : parameters)
        p.push_back(nlohmann::ordered_json::array({k, v}));
    j["parameters"] = p;
    _Append(Dump(j));
}

bool EventLogAnalytics::_AppendToLog(const std::string& text) const {
    // O_APPEND puts each write at the current end of the file. Mode 0600 applies only when this
    // call creates it.
    const int fd = ::open(LogPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. A false
    // result can still leave part of the text in the file.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    ::close(fd);
    return done == text.size();
}

void EventLogAnalytics::_Append(std::string line) { _buffer.push_back(std::move(line)); }

std::filesystem::path EventLogAnalytics::RotatedPath(int n) const {
    return _folder / ("events." + std::to_string(n) + ".jsonl");
}

void EventLogAnalytics::_RotateIfNeeded(std::size_t incoming) {
    std::error_code ec;
    const auto path = LogPath();
    auto size = std::filesystem::file_size(path, ec);
    // A missing log sets the error code and needs no rotation. With a limit of 1000 and 900 bytes
    // on disk, 100 more still fit but 101 rotate. An empty log stays, even for an oversized chunk.
    if (ec || size == 0 || size + incoming <= _maxBytes) return;
    if (_keptFiles == 0) {
        std::filesystem::remove(path, ec);
        return;
    }
    // Drops the oldest file, then shifts from old to new so that no move overwrites a file still
    // needed. With three kept: 3 is removed, 2 becomes 3, 1 becomes 2 and the live log becomes 1.
    std::filesystem::remove(RotatedPath(_keptFiles), ec);
    for (int n = _keptFiles - 1; n >= 1; --n) {
        if (std::filesystem::exists(RotatedPath(n), ec)) std::filesystem::rename(RotatedPath(n), RotatedPath(n + 1), ec);
    }
    std::filesystem::rename(path, RotatedPath(1), ec);
}

void EventLogAnalytics::Flush() {
    if (_buffer.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    // The log is the player's own, like the saves beside it.
    std::filesystem::permissions(_folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    // Written in pieces no larger than the limit, so a long session still rotates.
    size_t i = 0;
    while (i < _buffer.size()) {
        size_t bytes = 0;
        size_t j = i;
        // The j == i case takes at least one line, so a line above the limit gets its own chunk
        // and the outer loop still advances. With a limit of 100 and three 40-byte lines, each
        // counts 41 with its newline: two go first, the third follows.
        while (j < _buffer.size() && (j == i || bytes + _buffer[j].size() + 1 <= _maxBytes)) {
            bytes += _buffer[j].size() + 1;
            ++j;
        }
        _RotateIfNeeded(bytes);
        std::string chunk;
        chunk.reserve(bytes);
        for (size_t k = i; k < j; ++k)
            chunk.append(_buffer[k]).push_back('\n');
        if (!_AppendToLog(chunk)) {
            if (!_warned) Log::Warning("Analytics: the event log could not be written");
            _warned = true;
            break;
        }
        i = j;
    }
    // Also reached after a failed write: the lines left are dropped, so the buffer cannot keep
    // growing while the disk refuses them.
    _buffer.clear();
}

}  // namespace eng
