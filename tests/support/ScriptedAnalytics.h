/*
 * Turns analytics calls into text lines in one shared list, so a test can compare both content and
 * order with plain strings. Flushes are only counted, apart from that list.
 */
#pragma once
// An analytics service that keeps every event as one line of text, in order.
#include <string>
#include <vector>

#include "engine/device/AnalyticsService.h"

namespace cafe::test {

class ScriptedAnalytics : public eng::AnalyticsService {
public:
    void Initialize() override { lines.push_back("initialize"); }
    // The optional number is left out of the line, so a test cannot check it here.
    void Progression(eng::ProgressionStatus status, const std::vector<std::string>& p, std::optional<int>) override {
        std::string line = std::string("progression ") + NameOf(status);
        for (const auto& s : p)
            line += " " + s;
        lines.push_back(line);
    }
    void Design(const std::string& name, float value) override {
        // The value is cut towards zero: 2.9 is logged as 2.
        lines.push_back("design " + name + " " + std::to_string(int(value)));
    }
    void Ad(eng::AdAnalyticsAction a, eng::AdAnalyticsType t, const std::string& network,
            const std::string& placement) override {
        lines.push_back(std::string("ad ") + NameOf(a) + " " + NameOf(t) + " " + network + " " + placement);
    }
    // The parameters are not recorded; only the service and the event name are.
    void Named(const std::string& service, const std::string& name, const Parameters&) override {
        lines.push_back("event " + service + " " + name);
    }
    void Flush() override { ++flushes; }

    std::vector<std::string> lines;
    // Since a flush adds no line, its place among the events cannot be read back.
    int flushes = 0;
};

}  // namespace cafe::test
