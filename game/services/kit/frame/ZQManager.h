#pragma once
// The kit's hub: one persistent object carrying every kit manager. It turns the game's level
// starts and finishes into kit events and counts launches.
#include <memory>

#include "engine/core/Object.h"
#include "game/core/links/IZQManager.h"
#include "game/services/kit/frame/BaseManager.h"
#include "game/services/kit/frame/ZQConfig.h"
#include "game/services/kit/settings/ZQSettings.h"

namespace cafe::Pellmark::Quaykit {

class ABTestingManager;
class AdsManager;
class AnalyticsManager;
class FBManager;
class I18nManager;
class MmpManager;
class RequestManager;
class SettingManager;
class ZQDataManager;

class ZQManager : public BaseManager, public IZQManager {
    ENG_DESIGNER_ACCESS;

public:
    static ZQManager* instance() { return Instance().Get(); }

    bool HasGameStarted() const { return _hasGameStarted; }
    ZQConfig* zqConfig() const { return _zqConfig.get(); }
    void SetConfig(std::shared_ptr<ZQConfig> config) { _zqConfig = std::move(config); }
    // The kit's section of the service settings (ids, keys, addresses, timeouts).
    const ZQSettings& settings() const { return _settings; }
    void SetSettings(ZQSettings settings) { _settings = std::move(settings); }

    void OnGameStarted(int level) override;
    void OnGameFinished(bool win) override;
    void OnGameFinished(bool win, float score);
    int GetPlayerLaunchCount() const;
    bool IsFirstTimeAppLaunched() const { return GetPlayerLaunchCount() == 1; }
    // Test builds (dev and fuzz presets, or a build type set so) keep the kit's tester switches.
    static bool IsTestBuild();

    ABTestingManager* abTestingManager() const;
    AdsManager* adsManager() const;
    AnalyticsManager* analyticsManager() const;
    FBManager* fbManager() const;
    I18nManager* i18nManager() const;
    MmpManager* mmpManager() const;
    RequestManager* requestManager() const;
    SettingManager* settingManager() const;
    ZQDataManager* dataManager() const;
    int currentLevel() const { return _currentLevel; }

    // Each manager stores itself when it wakes.
    void Register(ABTestingManager* m);
    void Register(AdsManager* m);
    void Register(AnalyticsManager* m);
    void Register(FBManager* m);
    void Register(I18nManager* m);
    void Register(MmpManager* m);
    void Register(RequestManager* m);
    void Register(SettingManager* m);
    void Register(ZQDataManager* m);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static eng::Ref<ZQManager>& Instance();
    void _OnGameFinished(bool win, const std::string* data);
    void _CheckMmpLaunchCountEvent(int count);

    bool _hasGameStarted = false;
    bool _duplicate = false;
    std::shared_ptr<ZQConfig> _zqConfig;
    ZQSettings _settings;
    eng::Ref<ABTestingManager> _abTestingManager;
    eng::Ref<AdsManager> _adsManager;
    eng::Ref<AnalyticsManager> _analyticsManager;
    eng::Ref<FBManager> _fbManager;
    eng::Ref<I18nManager> _i18nManager;
    eng::Ref<MmpManager> _mmpManager;
    eng::Ref<RequestManager> _requestManager;
    eng::Ref<SettingManager> _settingManager;
    eng::Ref<ZQDataManager> _dataManager;
    int _currentLevel = 0;
};

}  // namespace cafe::Pellmark::Quaykit
