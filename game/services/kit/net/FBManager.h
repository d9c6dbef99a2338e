#pragma once
// Starts the social-network SDK when its app id is configured.
#include <functional>
#include <memory>

#include "game/services/kit/frame/BaseManager.h"

namespace cafe::Pellmark::Quaykit {

class FBManager : public BaseManager {
public:
    // The social SDK as the kit uses it; the desktop's stand-in starts at once and notes the app
    // activation in the local event log.
    class Sdk {
    public:
        virtual ~Sdk() = default;
        virtual bool IsInitialized() const = 0;
        virtual void Init(std::function<void()> onInit, std::function<void(bool)> onCover) = 0;
        virtual void ActivateApp() = 0;
    };
    static void SetSdk(std::shared_ptr<Sdk> sdk) { SdkSlot() = std::move(sdk); }
    static Sdk* GetSdk();

    bool isEnable() const { return _isEnable; }
    void InitCallback();
    void OnHideUnity(bool isGameShown);

protected:
    void Awake() override;

private:
    static std::shared_ptr<Sdk>& SdkSlot();
    bool _isEnable = false;
};

}  // namespace cafe::Pellmark::Quaykit
