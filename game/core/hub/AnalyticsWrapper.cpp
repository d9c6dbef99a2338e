/*
 * Turns the game's level, skin and ad happenings into analytics events and passes level starts and
 * finishes to the publisher kit's hub. One registered instance owns the run: it is set by Awake or
 * by the first Instance call, initialises the client once and survives scene changes. Buffered
 * events are flushed on scene loads, on pause, on quit and when the registered instance is
 * destroyed, which also releases the service.
 */
#include "game/core/hub/AnalyticsWrapper.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/hub/AnalyticsGameService.h"
#include "game/core/links/IZQManager.h"
#include "game/data/vocabulary/VQEnumNames.h"

namespace cafe {

namespace {

// Once per engine: the listeners belong to it.
void FlushOnSceneLoads() {
    // Remembers which engine already has the listener. Further calls under the same engine add
    // nothing, while a new engine with another id gets its own listener. The starting value 0
    // relies on no engine using 0 as its id.
    static uint64_t context = 0;
    const uint64_t current = eng::Engine::Instance().contextId();
    if (context == current) return;
    context = current;
    eng::SceneManager::AddSceneLoadedListener([](eng::Scene&) { AnalyticsGameService::Instance()->Flush(); });
}

}  // namespace

AnalyticsWrapper* AnalyticsWrapper::Instance() {
    if (AnalyticsWrapper* w = _instance.Get()) return w;
    AnalyticsWrapper* found = eng::FindObjectOfType<AnalyticsWrapper>();
    if (!found) return nullptr;
    _instance = found;
    // This can run before the component's own Awake. Awake then finds itself registered, and its
    // repeated _Initialize returns at once.
    found->_Initialize();
    return found;
}

void AnalyticsWrapper::Awake() {
    if (AnalyticsWrapper* other = _instance.Get(); other && other != this) {
        // The duplicate leaves before _Initialize, so it neither starts the client again nor marks
        // its object to outlive the scene.
        eng::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    _Initialize();
}

void AnalyticsWrapper::_Initialize() {
    // Both Instance and Awake lead here, and the flag lets only the first call through.
    if (_initialized) return;
    _initialized = true;
    AnalyticsGameService::Instance()->Initialize();
    FlushOnSceneLoads();
    if (gameObject()) eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void AnalyticsWrapper::OnDestroy() {
    // A duplicate destroyed by Awake fails this test, so its end does not release the service that
    // the registered instance still uses.
    if (_instance.Get() == this) {
        // The run ends with its front door: what is buffered is written and the service let go.
        AnalyticsGameService::Instance()->Flush();
        AnalyticsGameService::SetService(nullptr);
        _instance = nullptr;
    }
}

void AnalyticsWrapper::OnApplicationPause(bool paused) {
    if (paused) AnalyticsGameService::Instance()->Flush();
}

void AnalyticsWrapper::OnApplicationQuit() { AnalyticsGameService::Instance()->Flush(); }

std::string AnalyticsWrapper::ShortestText(float value) {
    char buf[32];
    // With no format given, to_chars writes the shortest digits that read back as the same float
    // and adds no terminating zero, which is why the string is built from the two ends: 2.5f gives
    // "2.5".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

void AnalyticsWrapper::_SendProgression(int status, int level, float value) {
    AnalyticsGameService* client = AnalyticsGameService::Instance();
    // Tested here too, before the texts are built, although the client repeats the test.
    if (!client->IsInitialized()) return;
    client->AddNewProgressionEvent(static_cast<eng::ProgressionStatus>(status), std::to_string(level),
                                   ShortestText(value));
}

// Level 12 with value 2.5 sends the texts "12" and "2.5". The level type and custom string are not
// sent. The kit's hub is told even when the client has dropped the event.
void AnalyticsWrapper::AddLogEventLevelStart(VQLogLevelType, int level, float value, const char*) {
    _SendProgression(int(eng::ProgressionStatus::Start), level, value);
    if (IZQManager* kit = IZQManager::Current()) kit->OnGameStarted(level);
}

void AnalyticsWrapper::AddLogEventLevelComplete(VQLogLevelType, int level, float value, const char*) {
    _SendProgression(int(eng::ProgressionStatus::Complete), level, value);
    if (IZQManager* kit = IZQManager::Current()) kit->OnGameFinished(true);
}

// The task and the fail count are accepted but not sent; the kit's hub learns only that the game
// finished without success.
void AnalyticsWrapper::AddLogEventLevelFail(VQLogLevelType, int level, int, int, float value, const char*) {
    _SendProgression(int(eng::ProgressionStatus::Fail), level, value);
    if (IZQManager* kit = IZQManager::Current()) kit->OnGameFinished(false);
}

void AnalyticsWrapper::AddLogForSkinAcquire(DescriptorElement::VQSkinType skinType) {
    std::string name(VQEnumNames::NameOf(skinType));
    if (name.empty()) name = std::to_string(static_cast<int>(skinType));
    _SendDesignEvent("skin:" + name, 0.f);
}

void AnalyticsWrapper::AddLogEventADRewardVideo(VQRewardElement::VQRewardADType rvType, const VQRewardValue&) {
    AnalyticsGameService::Instance()->AddNewADEventReward(rvType);
}

void AnalyticsWrapper::AddLogEventADInterstitial() { AnalyticsGameService::Instance()->AddNewADEventInterstitial(); }

void AnalyticsWrapper::_SendDesignEvent(const std::string& eventName, float value) {
    // Sent without the initialised test: a registered front door has initialised the client.
    eng::AnalyticsService* s = AnalyticsGameService::Service();
    if (s) s->Design(eventName, value);
}

}  // namespace cafe
