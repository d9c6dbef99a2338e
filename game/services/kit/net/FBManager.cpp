#include "game/services/kit/net/FBManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/hub/AnalyticsGameService.h"
#include "game/services/kit/frame/ZQManager.h"

namespace cafe::Pellmark::Quaykit {

namespace {

class LocalSocialSdk : public FBManager::Sdk {
public:
    bool IsInitialized() const override { return _init; }
    void Init(std::function<void()> onInit, std::function<void(bool)>) override {
        // Set before the callback, because InitCallback() checks IsInitialized() straight away.
        _init = true;
        if (onInit) onInit();
    }
    void ActivateApp() override {
        if (eng::AnalyticsService* service = AnalyticsGameService::Service()) service->Named("social", "activate_app", {});
    }

private:
    bool _init = false;
};

}  // namespace

std::shared_ptr<FBManager::Sdk>& FBManager::SdkSlot() {
    static std::shared_ptr<Sdk> sdk;
    return sdk;
}

FBManager::Sdk* FBManager::GetSdk() {
    if (!SdkSlot()) SdkSlot() = std::make_shared<LocalSocialSdk>();
    return SdkSlot().get();
}

void FBManager::Awake() {
    ZQManager* hub = _OwnHub();
    if (!hub) return;
    hub->Register(this);
    if (!hub->zqConfig() || hub->zqConfig()->FbAppId.empty()) {
        ZQConfig::LogWarning("[Facebook] not init");
        return;
    }
    _isEnable = true;
    Sdk* sdk = GetSdk();
    if (sdk->IsInitialized()) {
        InitCallback();
        return;
    }
    // The SDK may outlive this manager, so the callbacks hold a reference they check and not a
    // bare this.
    eng::Ref<FBManager> self(this);
    sdk->Init(
        [self] {
            if (FBManager* m = self.Get()) m->InitCallback();
        },
        [self](bool shown) {
            if (FBManager* m = self.Get()) m->OnHideUnity(shown);
        });
}

void FBManager::InitCallback() {
    if (!_isEnable) return;
    Sdk* sdk = GetSdk();
    if (sdk->IsInitialized()) {
        sdk->ActivateApp();
    } else {
        eng::Log::Error("Failed to Initialize the Facebook SDK");
    }
}

void FBManager::OnHideUnity(bool isGameShown) {
    if (!_isEnable) return;
    eng::Time::SetTimeScale(isGameShown ? 1.f : 0.f);
}

}  // namespace cafe::Pellmark::Quaykit
