#pragma once
// The game's one front door to analytics, a component that lives for the whole run: level starts
// and completions (once per level, through the hub's level logs), skin acquisitions and rewarded
// ads. It forwards to the game-analytics client and tells the publisher kit's hub, when one is
// registered, about level starts and finishes. A second front door destroys its own object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/hub/VQRewardElement.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class AnalyticsWrapper : public eng::Component {
public:
    enum class VQLogLevelType : int { Regular = 0, SpecialMission = 1 };

    // The registered front door; when none, the first active one of the loaded scenes, registered
    // and initialised (null when there is none).
    static AnalyticsWrapper* Instance();
    static bool HasInstance() { return _instance.Get() != nullptr; }
    // Registers a front door by hand (null unregisters); tests use it for recording stand-ins.
    static void Register(AnalyticsWrapper* wrapper) { _instance = wrapper; }

    virtual void AddLogEventLevelStart(VQLogLevelType levelType, int level, float value, const char* customString);
    virtual void AddLogEventLevelComplete(VQLogLevelType levelType, int level, float value,
                                          const char* customString);
    virtual void AddLogEventLevelFail(VQLogLevelType levelType, int level, int task, int failCount, float value,
                                      const char* customString);
    // The design event "skin:" followed by the skin's enum name (its number when unnamed), value 0.
    void AddLogForSkinAcquire(DescriptorElement::VQSkinType skinType);
    // The reward value is not sent.
    virtual void AddLogEventADRewardVideo(VQRewardElement::VQRewardADType rvType, const VQRewardValue& rewardValue);
    void AddLogEventADInterstitial();
    void AddLog_GameAnalytics_DesignEvent(const std::string& strCustomLog) { _SendDesignEvent(strCustomLog, 0.f); }
    void AddLogEventADRewardMissedAtLevelEnd(const std::function<void()>& onExit) {
        if (onExit) onExit();
    }
    void AddLogEventLevelRevived(VQLogLevelType, int, const char*) {}
    void AddLogEventMetaStarted() {}
    void AddLogEventMetaEnded() {}

    // The shortest text that reads back as the same float ("0", "2.5").
    static std::string ShortestText(float value);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Where design events leave the game.
    virtual void _SendDesignEvent(const std::string& eventName, float value);

private:
    void _Initialize();
    void _SendProgression(int status, int level, float value);

    static inline eng::Ref<AnalyticsWrapper> _instance;
    bool _initialized = false;
};

}  // namespace cafe
