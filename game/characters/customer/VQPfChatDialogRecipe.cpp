/*
 * Shows an icon on a bubble, scales it in and counts down to its return. Both show methods first
 * record the pivot's scale, then arm the countdown, set the sprite and start the pop-in from zero
 * to that scale. Update turns the bubble and runs the countdown, calling the stored exit action
 * before returning the object. Cleanup drops the action and puts the recorded scale back for the
 * next use.
 */
#include "game/characters/customer/VQPfChatDialogRecipe.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/MyHelper.h"
#include "game/core/hub/Managers.h"
#include "game/data/static/VQStaticData.h"

namespace cafe {

bool VQPfChatDialogRecipe::_Verify() {
    // Once the icon is found the scale is not read again, so a pivot in mid-tween cannot replace
    // the recorded size.
    if (_verifiedAwake) return true;
    if (!_pivot) return false;
    _originalPivotScale = _pivot->localScale();
    _verifiedAwake = _imageIcon.IsAlive();
    return _verifiedAwake;
}

eng::Image* VQPfChatDialogRecipe::ImageIcon() const {
    return _imageIcon.Get();
}

void VQPfChatDialogRecipe::_SetCountdown(std::function<void()> onExit, float duration) {
    // Zero or a negative duration arms nothing: the new exit action is dropped and a countdown
    // already running goes on.
    if (duration <= 0) return;
    _remainedToHide = duration;
    _flagHide = true;
    _onExit = std::move(onExit);
}

void VQPfChatDialogRecipe::_PopIn() {
    eng::Transform* pivot = _pivot.Get();
    if (!pivot) return;
    // A tween left from an earlier pop would fight the new one over the same scale.
    eng::Tweens::Kill(pivot);
    eng::Tweens::LocalScale(pivot, _originalPivotScale, 0.25f)
        .From(eng::Vector3{0})
        .SetEase(eng::Ease::OutBack);
}

void VQPfChatDialogRecipe::ShowChatDialogWith(VQInteractableType::VQRecipeType recipeType,
                                              std::function<void()> onExit, float duration) {
    _Verify();
    _SetCountdown(std::move(onExit), duration);
    const VQStaticDataRecipeInfo* table =
        VQStaticData::HasInstance() ? VQStaticData::Instance()->RecipeInfo() : nullptr;
    const auto* row = table ? table->RecipeInfoOf(recipeType) : nullptr;
    // A recipe the table lacks keeps the previous icon and does not pop in.
    if (!row) return;
    if (auto* image = _imageIcon.Get()) image->SetSprite(eng::Sprite::Load(row->RecipeIcon));
    _PopIn();
}

void VQPfChatDialogRecipe::ShowChatDialogWith(DescriptorElement::VQNPCEmotionType emotionType,
                                              std::function<void()> onExit, float duration) {
    _Verify();
    _SetCountdown(std::move(onExit), duration);
    SpriteManager* sprites = Managers::HasInstance() ? Managers::Instance()->Sprites() : nullptr;
    if (auto* image = _imageIcon.Get(); image && sprites)
        image->SetSprite(sprites->SpriteOfNPCEmotion(emotionType));
    _PopIn();
}

void VQPfChatDialogRecipe::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    _ReturnToPoolOrDestroy();
}

void VQPfChatDialogRecipe::Cleanup() {
    _onExit = nullptr;
    _flagHide = false;
    _remainedToHide = 0;
    if (auto* pivot = _pivot.Get()) {
        eng::Tweens::Kill(pivot);
        pivot->SetLocalScale(_originalPivotScale);
    }
}

void VQPfChatDialogRecipe::Update() {
    if (eng::Camera* cam = MyHelper::GetCamera()) {
        eng::Vector3 target = cam->transform()->position();
        // Levelling the target to the bubble's own height keeps the bubble upright. A camera
        // straight above then gives a zero direction, which has no rotation and is skipped.
        target.y = transform()->position().y;
        eng::Vector3 dir = target - transform()->position();
        if (!eng::Math::IsApproximatelyZero(dir)) transform()->SetRotation(eng::Math::LookRotation(dir));
    }
    if (!_flagHide) return;
    _remainedToHide -= eng::Time::deltaTime();
    if (_remainedToHide > 0) return;
    _flagHide = false;
    // The owner's exit action may pop this bubble again; take it out before calling it.
    auto onExit = std::move(_onExit);
    _onExit = nullptr;
    if (onExit) onExit();
    // The flag is set again if the exit action started a new countdown, and then the bubble stays
    // out.
    if (!_flagHide) DestroySelf(0, 0);
}

}  // namespace cafe
