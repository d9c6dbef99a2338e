#pragma once
// The attribution hub: starts its adapters once the ad service is up and fans events out to them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/services/kit/frame/BaseManager.h"

namespace cafe::Pellmark::Quaykit {

class MmpBaseManager;
class TenjinManager;

class MmpManager : public BaseManager {
    ENG_DESIGNER_ACCESS;

public:
    void Init();
    void SendEvent(const std::string& name);
    void SetConsent(bool consent);
    bool IsInit() const { return _isInit; }
    // Listeners added after Init are never called: the event is raised once.
    eng::Signal<>::Id AddOnMmpsInit(std::function<void()> listener) { return _onMmpsInit.Add(std::move(listener)); }
    void RemoveOnMmpsInit(eng::Signal<>::Id id) { _onMmpsInit.Remove(id); }
    TenjinManager* tenjinManager() const;
    size_t AdapterCount() const { return _mmps.size(); }

protected:
    void Awake() override;

private:
    eng::Signal<> _onMmpsInit;
    eng::Ref<TenjinManager> _tenjinManager;
    std::vector<eng::Ref<MmpBaseManager>> _mmps;
    bool _isInit = false;
};

}  // namespace cafe::Pellmark::Quaykit
