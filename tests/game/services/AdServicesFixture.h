/*
 * Supplies the shared set-up for tests of rewarded ads. A test asks for an ad with Request(),
 * plays the network's side with Send(), moves time with Seconds(), and reads the outcome from the
 * completions, the network's counters and the analytics entries. Derived fixtures can have the hub
 * built without a dispatcher by overriding WithDispatcher().
 */
#pragma once
// A hub whose ad manager is the mediation client over a scripted network, with a recording
// analytics front door; stepped by hand.
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempDir.h"
#include "TestHub.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/hub/AnalyticsWrapper.h"
#include "game/data/archive/framework/ArchivePaths.h"
#include "game/services/ads/ADManagerMediation.h"
#include "ui/ScriptedAdNetwork.h"

namespace cafe::test {

class RecordingAdAnalytics : public AnalyticsWrapper {
public:
    void AddLogEventADRewardVideo(VQRewardElement::VQRewardADType type, const VQRewardValue&) override {
        adEvents.push_back(VQRewardElement::NameOf(type));
    }
    std::vector<std::string> adEvents;
};

struct Completion {
    bool success;
    bool complete;
    VQRewardElement::VQRewardADType type;
    VQRewardValue value;
};

class AdServicesTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArchivePaths::SetRoot(dir.Path().string());
        hub = BuildTestHub<AudioManager, ADManagerMediation>(WithDispatcher());
        ads = static_cast<ADManagerMediation*>(hub->AD());
        network = std::make_shared<ScriptedAdNetwork>();
        // The network has to be in place before InitializeAdvertizing, which sets it up.
        ads->SetNetwork(network);
        ads->InitializeAdvertizing();
        AnalyticsWrapper::Register(&analytics);
    }
    void TearDown() override {
        // The registered object is a member of this fixture, so it is withdrawn before it can be
        // destroyed while still registered.
        AnalyticsWrapper::Register(nullptr);
        eng::Time::SetTimeScale(1.f);
        EngineTest::TearDown();
        ArchivePaths::SetRoot("");
    }
    virtual bool WithDispatcher() const { return true; }
    VQRewardCallback Recorder() {
        // The callback holds a bare this, so it must not be called after the fixture is gone.
        // Storing one entry per call lets tests tell one completion from two.
        return [this](bool s, bool c, VQRewardElement::VQRewardADType t, const VQRewardValue& v) {
            completions.push_back({s, c, t, v});
        };
    }
    bool Request(VQRewardElement::VQRewardADType type = VQRewardElement::VQRewardADType::HireStaff) {
        return ads->ShowRewardVideo(VQRewardElement::NameOf(type), type, VQRewardValue{3}, Recorder());
    }
    // Network events reach the manager through the dispatcher, on the next frame.
    void Send(eng::AdEvent e) {
        network->Send(e);
        Frame();
    }
    // Frames run at 60 a second and are rounded to the nearest: 5.1 s is 306 frames.
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

    TempDir dir;
    Managers* hub = nullptr;
    ADManagerMediation* ads = nullptr;
    std::shared_ptr<ScriptedAdNetwork> network;
    RecordingAdAnalytics analytics;
    std::vector<Completion> completions;
};

}  // namespace cafe::test
