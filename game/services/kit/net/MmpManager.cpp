/*
 * Keeps a list of attribution adapters and forwards start, events and consent to each. Awake
 * registers with the hub and fills the list, so it has to run before Init, which starts the
 * adapters once and then raises the one-time signal.
 */
#include "game/services/kit/net/MmpManager.h"

#include "engine/core/GameObject.h"
#include "game/services/kit/frame/ZQManager.h"
#include "game/services/kit/net/TenjinManager.h"

namespace cafe::Pellmark::Quaykit {

TenjinManager* MmpManager::tenjinManager() const { return _tenjinManager.Get(); }

void MmpManager::Awake() {
    ZQManager* hub = _OwnHub();
    if (hub) hub->Register(this);
    ZQConfig* c = hub ? hub->zqConfig() : nullptr;
    // The adapter exists only with its switch on and its key configured.
    if (c && c->MmpTenjin && !hub->settings().attributionApiKey.empty() && _tenjinManager.Get())
        _mmps.emplace_back(_tenjinManager.Get());
}

void MmpManager::Init() {
    if (_isInit) return;
    for (auto& ref : _mmps) {
        MmpBaseManager* m = ref.Get();
        if (!m) continue;
        // The adapter's object is switched on before its own Init runs.
        m->gameObject()->SetActive(true);
        m->Init();
    }
    // Set before the signal, so a listener sees IsInit() as true and a nested Init call returns at
    // once.
    _isInit = true;
    _onMmpsInit();
    _onMmpsInit.Clear();
}

void MmpManager::SendEvent(const std::string& name) {
    for (auto& ref : _mmps)
        if (MmpBaseManager* m = ref.Get()) m->SendEvent(name);
}

void MmpManager::SetConsent(bool consent) {
    for (auto& ref : _mmps)
        if (MmpBaseManager* m = ref.Get()) m->SetConsent(consent);
}

}  // namespace cafe::Pellmark::Quaykit
