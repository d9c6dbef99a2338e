#pragma once
// The first-run welcome card (41102, created and destroyed, never pooled): it scales in and
// leaves on the first press anywhere, even while still scaling in.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/characters/links/IVQPfUIInitialIntroductionScreen.h"

namespace cafe {

class VQPfUIInitialIntroductionScreen : public eng::Component, public IVQPfUIInitialIntroductionScreen {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kDurationScale = 0.75f;

    void ShowScreen(std::function<void()> onExit) override;
    eng::Transform* ScaleObject() const { return _scaleObject.Get(); }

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
