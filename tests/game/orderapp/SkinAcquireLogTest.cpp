// The analytics front door names a skin acquisition after the skin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/hub/AnalyticsWrapper.h"

namespace cafe::test {
namespace {

// Records design events in place of sending them. The two level methods are stubbed out, while
// AddLogForSkinAcquire stays the base's own, so the name and value recorded are what the real code
// builds.
class RecordingAnalytics : public AnalyticsWrapper {
public:
    std::vector<std::pair<std::string, float>> events;
    void AddLogEventLevelStart(VQLogLevelType, int, float, const char*) override {}
    void AddLogEventLevelComplete(VQLogLevelType, int, float, const char*) override {}

protected:
    // The last step before sending is replaced here; events keep their call order, which the
    // indexed checks below need.
    void _SendDesignEvent(const std::string& name, float value) override { events.emplace_back(name, value); }
};

TEST(SkinAcquireLog, SendsTheDesignEventNamedAfterTheSkinWithValueZero) {
    RecordingAnalytics analytics;
    analytics.AddLogForSkinAcquire(DescriptorElement::VQSkinType::Cafe2);
    analytics.AddLogForSkinAcquire(DescriptorElement::VQSkinType::Staff5);
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].first, "skin:Cafe2");
    EXPECT_EQ(analytics.events[0].second, 0.f);
    EXPECT_EQ(analytics.events[1].first, "skin:Staff5");
}

}  // namespace
}  // namespace cafe::test
