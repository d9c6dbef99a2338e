/*
 * Holds what customer cups share: a recipe, a fill level, an optional lid and helpers for drawing
 * the liquid. NotifyRecipe and SetFillAmount here only store their values. The lid starts hidden,
 * CloseLid shows it, and Cleanup hides it again and clears recipe and fill for the next use.
 */
#include "game/world/objects/VQPfCustomerCupBase.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/core/hub/Managers.h"

namespace cafe {

namespace {
// Hint number of the ready-drink tap hand, and how often a player sees it.
constexpr int kTapDrinkToDeliverUIHand = 132;
constexpr int kTapDrinkHintMaxCount = 3;
}  // namespace

void VQPfCustomerCupBase::_OnAwake() {
    // Must come before anything scales the lid, as the scale found here is the size CloseLid
    // returns to.
    _VerifyLid();
    SetFillAmount(0.f);
    if (_lid) _lid->gameObject()->SetActive(false);
}

void VQPfCustomerCupBase::_VerifyLid() {
    // Reads the scale once only; a second reading during a lid tween would record a half-grown lid
    // as full size.
    if (_verifiedLid || !_lid) return;
    _lidOriginalScale = _lid->localScale();
    _verifiedLid = true;
}

void VQPfCustomerCupBase::_KillTween() {
    VQPfInteractableObjectBase::_KillTween();
    if (_lid) eng::Tweens::Kill(_lid.Get());
}

void VQPfCustomerCupBase::Cleanup() {
    VQPfInteractableObjectBase::Cleanup();
    _currentRecipe = VQRecipeType::None;
    SetFillAmount(0.f);
    // The scale needs no reset, because CloseLid sets it each time.
    if (_lid) _lid->gameObject()->SetActive(false);
}

// Both timing arguments are ignored. Without a pool the object is destroyed instead.
void VQPfCustomerCupBase::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    // Cups always go straight back to the pool, whatever the pooling switch says.
    if (Managers::HasInstance() && Managers::Instance()->ObjectPool()) {
        Managers::Instance()->ObjectPool()->ReturnObject(this);
    } else {
        eng::Object::Destroy(gameObject());
    }
}

eng::Transform* VQPfCustomerCupBase::_GetTutorialUIHandPoint() {
    return _posTutorialUIHand ? _posTutorialUIHand.Get() : transform();
}

void VQPfCustomerCupBase::TryToShowTutorialHandForClick() {
    _TryToShowTutorialHandForClick(_GetTutorialUIHandPoint(), kTapDrinkToDeliverUIHand,
                                   kTapDrinkHintMaxCount);
}

bool VQPfCustomerCupBase::HasLid() const {
    return bool(_lid);
}

void VQPfCustomerCupBase::CloseLid(float duration) {
    if (!_lid) return;
    _VerifyLid();
    _lid->gameObject()->SetActive(true);
    // An older tween would go on writing the scale and undo the value set next.
    eng::Tweens::Kill(_lid.Get());
    if (duration <= 0.f) {
        _lid->SetLocalScale(_lidOriginalScale);
        return;
    }
    // The lid grows from nothing to its authored size.
    _lid->SetLocalScale(eng::Vector3{0});
    eng::Tweens::LocalScale(_lid.Get(), _lidOriginalScale, duration).SetEase(eng::Ease::OutQuad);
}

void VQPfCustomerCupBase::SetFillAmount(float fill) {
    _fillAmount = fill;
}

void VQPfCustomerCupBase::NotifyRecipe(VQRecipeType recipe) {
    _currentRecipe = recipe;
}

eng::Vector3 VQPfCustomerCupBase::GetPositionPouring() const {
    return _posPouring ? _posPouring->position() : transform()->position();
}

eng::Vector3 VQPfCustomerCupBase::GetPositionTop() const {
    return _posTop ? _posTop->position() : transform()->position();
}

float VQPfCustomerCupBase::_EvaluateFillAmount(float fill) const {
    // A curve without keys means no pattern: the fill is used as it is.
    return _fillingPattern.length() == 0 ? fill : _fillingPattern.Evaluate(fill);
}

void VQPfCustomerCupBase::_ShowLiquidMaterial(eng::Renderer* liquid, eng::Material* material) {
    if (!liquid) return;
    // A null material gives the renderer an empty list.
    liquid->SetSharedMaterials(material ? std::vector<eng::Material*>{material}
                                        : std::vector<eng::Material*>{});
}

void VQPfCustomerCupBase::_ScaleLiquid(eng::Renderer* liquid, float height, float widthFrom, float widthTo) {
    if (!liquid) return;
    // Width follows height between the two ends: from 0.4 to 0.6 at height 0.5 it is 0.5. Only the
    // width is clamped, so height 1.2 keeps width 0.6 but scales y by 1.2.
    const float w = widthFrom + eng::Math::Clamp01(height) * (widthTo - widthFrom);
    // Zero or negative height collapses all axes, which leaves no flat disc in an empty cup.
    liquid->transform()->SetLocalScale(height <= 0.f ? eng::Vector3{0} : eng::Vector3{w, height, w});
}

}  // namespace cafe
