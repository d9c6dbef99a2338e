#pragma once
// The attribution adapter: one client per run, made by the first Init; keeps the attribution
// record that the session documents carry.
#include <map>
#include <memory>
#include <string>

#include "game/services/kit/net/AnalyticsManager.h"
#include "game/services/kit/net/KitAttributionClient.h"
#include "game/services/kit/net/MmpBaseManager.h"

namespace cafe::Pellmark::Quaykit {

class TenjinManager : public MmpBaseManager {
public:
    void Init() override;
    void SendEvent(const std::string& name) override;
    void SetConsent(bool consent) override;
    void DeferredDeeplinkCallback(const std::map<std::string, std::string>& data);
    int GetInters() const;
    int GetRewards() const;
    const AnalyticsManager::TenjinData& tenjinData() const { return _tenjinData; }
    KitAttributionClient* client() const { return _tenjin.get(); }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // The adapter keeps no destruction step.
    void OnDestroy() override {}

private:
    std::unique_ptr<KitAttributionClient> _tenjin;
    AnalyticsManager::TenjinData _tenjinData;
    bool _consent = false;
};

}  // namespace cafe::Pellmark::Quaykit
