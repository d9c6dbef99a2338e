#pragma once
// The desktop's analytics service: one JSON object per line in "analytics/events.jsonl" under a
// folder (UTC time, service, kind and the event's own fields), never a socket. Lines are buffered
// and written at Flush; a file past the size limit is rotated, keeping a few old files.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/AnalyticsService.h"

namespace eng {

class EventLogAnalytics : public AnalyticsService {
public:
    static constexpr const char* kFolderName = "analytics";
    static constexpr const char* kFileName = "events.jsonl";

    EventLogAnalytics(std::filesystem::path dataFolder, std::size_t maxBytes, int keptFiles,
                      std::string serviceName);
    ~EventLogAnalytics() override;

    void Initialize() override;
    void Progression(ProgressionStatus status, const std::vector<std::string>& progression,
                     std::optional<int> score) override;
    void Design(const std::string& eventName, float value) override;
    void Ad(AdAnalyticsAction action, AdAnalyticsType type, const std::string& network,
            const std::string& placement) override;
    void Named(const std::string& service, const std::string& eventName, const Parameters& parameters) override;
    void Flush() override;

    std::filesystem::path LogPath() const { return _folder / kFileName; }
    // The n-th old file (1 is the newest).
    std::filesystem::path RotatedPath(int n) const;
    std::size_t BufferedLines() const { return _buffer.size(); }

private:
    void _Append(std::string line);
    void _RotateIfNeeded(std::size_t incoming);
    bool _AppendToLog(const std::string& text) const;

    std::filesystem::path _folder;
    std::size_t _maxBytes;
    int _keptFiles;
    std::string _service;
    std::vector<std::string> _buffer;
    bool _warned = false;
};

}  // namespace eng
