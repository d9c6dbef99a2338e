#include "game/core/hub/ADManagerBase.h"

#include "engine/core/GameObject.h"
#include "game/core/hub/MainThreadDispatcher.h"

namespace cafe {

void ADManagerBase::Initialize() {
    if (!gameObject()->GetComponent<MainThreadDispatcher>()) return;
    _OnInitializeNetwork();
    _status = ManagerStatus::Started;
}

bool ADManagerBase::ShowRewardVideo(const std::string& /*placeName*/, VQRewardElement::VQRewardADType rvType,
                                    const VQRewardValue& rewardValue, VQRewardCallback onComplete) {
    if (rvType == VQRewardElement::VQRewardADType::None || !onComplete) return false;
    onComplete(false, false, rvType, rewardValue);
    return false;
}

}  // namespace cafe
