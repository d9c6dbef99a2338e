#pragma once
// The first-run welcome card (41102, created and destroyed, never pooled): it scales in and
// leaves on the first press anywhere, even while still scaling in.
#include <functional>

#include "engine/core/Transform.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/director/links/IVQPfUIInitialIntroductionScreen.h"

namespace cafe {

class VQPfUIInitialIntroductionScreen : public VQObjectPoolItemBase, public IVQPfUIInitialIntroductionScreen {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kDurationScale = 0.75f;

    void ShowScreen(std::function<void()> onExit) override;
    eng::Transform* ScaleObject() const { return _scaleObject.Get(); }

    // Made and destroyed, never pooled: the object goes when the screen leaves.
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void _ProcessExit();

    eng::Ref<eng::Transform> _scaleObject;
    std::function<void()> _onExit;
    bool _exited = false;
};

}  // namespace cafe
