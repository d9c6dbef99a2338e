/*
 * Keeps the one live hub and the managers that hand themselves in through Register, and passes
 * launches, level starts and level ends on to them. Awake claims the instance and makes sure a
 * config exists, Start counts the launch, and OnDestroy gives the instance up. A level start and
 * its finish form a pair guarded by _hasGameStarted, so a second start or a finish without a start
 * changes nothing. A manager may be absent, so lookups are tested before use.
 */
#include "game/services/kit/frame/ZQManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInfo.h"
#include "game/services/kit/frame/ABTestingManager.h"
#include "game/services/kit/frame/I18nManager.h"
#include "game/services/kit/frame/ZQDataManager.h"
#include "game/services/kit/net/AdsManager.h"
#include "game/services/kit/net/AnalyticsManager.h"
#include "game/services/kit/net/FBManager.h"
#include "game/services/kit/net/MmpManager.h"
#include "game/services/kit/net/RequestManager.h"
#include "game/services/kit/settings/SettingManager.h"

namespace cafe::Pellmark::Quaykit {

eng::Ref<ZQManager>& ZQManager::Instance() {
    static eng::Ref<ZQManager> hub;
    return hub;
}

ABTestingManager* ZQManager::abTestingManager() const { return _abTestingManager.Get(); }
AdsManager* ZQManager::adsManager() const { return _adsManager.Get(); }
AnalyticsManager* ZQManager::analyticsManager() const { return _analyticsManager.Get(); }
FBManager* ZQManager::fbManager() const { return _fbManager.Get(); }
I18nManager* ZQManager::i18nManager() const { return _i18nManager.Get(); }
MmpManager* ZQManager::mmpManager() const { return _mmpManager.Get(); }
RequestManager* ZQManager::requestManager() const { return _requestManager.Get(); }
SettingManager* ZQManager::settingManager() const { return _settingManager.Get(); }
ZQDataManager* ZQManager::dataManager() const { return _dataManager.Get(); }
void ZQManager::Register(ABTestingManager* m) { _abTestingManager = m; }
void ZQManager::Register(AdsManager* m) { _adsManager = m; }
void ZQManager::Register(AnalyticsManager* m) { _analyticsManager = m; }
void ZQManager::Register(FBManager* m) { _fbManager = m; }
void ZQManager::Register(I18nManager* m) { _i18nManager = m; }
void ZQManager::Register(MmpManager* m) { _mmpManager = m; }
void ZQManager::Register(RequestManager* m) { _requestManager = m; }
void ZQManager::Register(SettingManager* m) { _settingManager = m; }
void ZQManager::Register(ZQDataManager* m) { _dataManager = m; }

bool ZQManager::IsTestBuild() {
    return eng::AppInfo::GetBuildType() != eng::BuildType::Release;
}

void ZQManager::Awake() {
    if (instance()) {
        // Set before Destroy so that this object's OnDestroy leaves the surviving hub registered.
        _duplicate = true;
        eng::Object::Destroy(gameObject());
        return;
    }
    Instance() = this;
    eng::SceneManager::DontDestroyOnLoad(gameObject());
    // A config handed over through SetConfig before this point is kept; otherwise the defaults
    // stand in, so the lines below can dereference it.
    if (!_zqConfig) _zqConfig = std::make_shared<ZQConfig>();
    // ABDebugLog defaults to true, so a release build has to switch it off here. The config object
    // is shared, so other holders see the change too.
    if (!IsTestBuild()) {
        _zqConfig->activeLogs = 0;
        _zqConfig->ABDebugLog = false;
    }
    IZQManager::SetCurrent(this);
    eng::Log::Info("[Quaykit] ZQManager : Initialize !");
}

void ZQManager::Start() {
    ZQDataManager* data = dataManager();
    if (!data) return;
    // A fresh install reads 0 and stores 1, which is the value IsFirstTimeAppLaunched looks for
    // during the rest of that run.
    const int count = data->GetPlayerLaunchCount() + 1;
    data->SetPlayerLaunchCount(count);
    _CheckMmpLaunchCountEvent(count);
}

void ZQManager::_CheckMmpLaunchCountEvent(int count) {
    // The stored count rises by one per launch and so passes 20 once, which is why no sent flag is
    // kept.
    if (count != 20) return;
    MmpManager* mmp = mmpManager();
    if (!mmp) return;
    // The callback may run much later, so it holds a Ref and looks the manager up again instead of
    // keeping the raw pointer.
    eng::Ref<MmpManager> ref(mmp);
    mmp->AddOnMmpsInit([ref] {
        if (MmpManager* m = ref.Get()) m->SendEvent("20_game_launch");
    });
}

void ZQManager::OnDestroy() {
    if (_duplicate) return;
    if (IZQManager::Current() == this) IZQManager::SetCurrent(nullptr);
    if (Instance().Get() == this) Instance() = nullptr;
}

void ZQManager::OnGameStarted(int level) {
    if (_hasGameStarted) return;
    _hasGameStarted = true;
    if (AnalyticsManager* a = analyticsManager()) a->OnGameStarted(level);
    if (ZQDataManager* d = dataManager()) d->SetPlayerGameCount(d->GetPlayerGameCount() + 1);
    _currentLevel = level;
}

void ZQManager::OnGameFinished(bool win) {
    _OnGameFinished(win, nullptr);
}

void ZQManager::OnGameFinished(bool win, float score) {
    const std::string data = nlohmann::json{{"score", score}}.dump();
    _OnGameFinished(win, &data);
}

void ZQManager::_OnGameFinished(bool win, const std::string* data) {
    if (!_hasGameStarted) return;
    const std::string text = data ? *data : std::string("{}");
    // Cleared before the managers are told, so a finish call made from inside them stops at the
    // guard above.
    _hasGameStarted = false;
    if (AnalyticsManager* a = analyticsManager()) a->OnGameFinished(win, text);
    if (ZQDataManager* d = dataManager()) d->IncrementLevelPlayed(_currentLevel, win);
}

// Gives 0 without a data manager, and then IsFirstTimeAppLaunched is false.
int ZQManager::GetPlayerLaunchCount() const {
    ZQDataManager* d = dataManager();
    return d ? d->GetPlayerLaunchCount() : 0;
}

}  // namespace cafe::Pellmark::Quaykit
