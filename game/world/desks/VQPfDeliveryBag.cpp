/*
 * Gives the delivery bag's methods empty bodies, so each call returns at once and changes nothing.
 * AddFood neither keeps nor moves the item, which remains the caller's to deal with.
 */
#include "game/world/desks/VQPfDeliveryBag.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfDeliveryBag::DestroySelf(float delay, float duration) {}

void VQPfDeliveryBag::AddFood(VQPfInteractableObjectBase* item) {}

void VQPfDeliveryBag::ShowShowUpEffect(float duration) {}

void VQPfDeliveryBag::DOLocalReset(float delay, float duration, bool move, bool rotate, bool withEffect,
                                   const eng::AnimationCurve* yParabola) {}

void VQPfDeliveryBag::Cleanup() {}

void VQPfDeliveryBag::OnDestroy() {}

void VQPfDeliveryBag::_KillTween() {}

}  // namespace cafe
