#pragma once
// The pooled pointing hand (item 41101) that shows where to tap: it follows a UI target and
// pulses until its owner returns it.
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/pool/VQObjectPoolItemBase.h"
#include "game/director/links/IVQPfUIHandClick.h"

namespace cafe {

class VQPfUISimpleButton;

class VQPfUIHandClick : public VQObjectPoolItemBase, public IVQPfUIHandClick {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kPulseScale = 0.8f;
    static constexpr float kPulseTime = 0.5f;

    void StartHandClick(eng::Transform* target) override;
    // Where the fingertip touches a key of a keypad without hiding its label: just inside the
    // middle of its lower edge, so the hand hangs below the key. The point is made once per key.
    static eng::Transform* PointUnderLabel(VQPfUISimpleButton* key);
    void SetFlip(bool flip) override;
    eng::Transform* Target() const { return _pointHand.Get(); }

    using VQObjectPoolItemBase::ShowObject;
    void ShowObject(bool bShow, bool withEffect) override;
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::Transform> _pivot;
    eng::Ref<eng::Image> _imageHand;
    eng::Ref<eng::Transform> _pointHand;
    bool _flagStartHandClick = false;
};

}  // namespace cafe
