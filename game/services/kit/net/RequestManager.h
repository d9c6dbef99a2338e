#pragma once
// Sends the kit's documents to the publisher's games API over HTTPS and hands each answer back on
// the main thread, one per frame. Knows the device and game keys.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/WebClient.h"
#include "game/services/kit/frame/BaseManager.h"

namespace cafe::Pellmark::Quaykit {

class RequestManager : public BaseManager {
public:
    enum class e_Platforms : int { None = 0, Ios = 1, Android = 2 };
    // The answer's text, or null on failure.
    using OnComplete = std::function<void(const std::string*)>;

    static constexpr int VERSION = 6;
    static constexpr const char* kProdSetting = "kit.requests.urlProd";
    static constexpr const char* kDevSetting = "kit.requests.urlDev";

    // The development base, for test builds only; a release build always uses the production base.
    static void SetDevMode(bool on) { DevModeFlag() = on; }
    static bool DEV_MODE();

    // Posts the JSON text; an empty url sends nothing. Requests with a callback stay pending until
    // the per-frame walk hands their answer over.
    void SendPost(const std::string& url, const std::string& json, OnComplete onComplete = nullptr);
    std::string GetUrlEmpty(const std::string& path) const { return GetUrlEmptyStatic(path, false); }
    // Base + version + "/" + path; empty when the base is not configured.
    static std::string GetUrlEmptyStatic(const std::string& path, bool forceProd);
    std::string GetDeviceKey() const;
    std::string GetAdvertisingId() const;
    std::string GetDeviceAdvertisingId() const { return GetAdvertisingId(); }
    int GetPlatform() const { return int(e_Platforms::Android); }
    int GetDevicePlatform() const { return GetPlatform(); }
    std::string GetGameKey() const;
    std::string GetGameVersion() const;
    std::string GetGameAbTesting() const;
    size_t PendingCount() const { return _requests.size(); }
    // Requests started by this manager in this run (tests check that nothing left the machine).
    int StartedCount() const { return _started; }
    void DebugLog(const std::string& message) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static bool& DevModeFlag();
    eng::WebClientOptions _Options() const;

    std::vector<std::pair<std::shared_ptr<eng::WebRequest>, OnComplete>> _requests;
    int _started = 0;
};

}  // namespace cafe::Pellmark::Quaykit
