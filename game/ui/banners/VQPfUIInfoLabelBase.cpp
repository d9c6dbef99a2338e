#include "game/ui/banners/VQPfUIInfoLabelBase.h"

#include "engine/core/GameObject.h"
#include "game/core/hub/Managers.h"

namespace cafe {

void VQPfUIInfoLabelBase::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    if (Managers::HasInstance() && Managers::Instance()->ObjectPool()) {
        Managers::Instance()->ObjectPool()->ReturnObject(this);
    } else {
        eng::Object::Destroy(gameObject());
    }
}

}  // namespace cafe
