#include "game/world/desks/VQPfEffectMoneyForTipBox.h"

#include <type_traits>

// Placeholder bodies; the class's own source replaces this file.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace cafe {

void VQPfEffectMoneyForTipBox::DestroySelf(float delay, float duration) {}

void VQPfEffectMoneyForTipBox::DOMoveTo(eng::Transform* destination, const eng::AnimationCurve* movePattern,
                                        float duration, std::function<void()> onExit) {}

void VQPfEffectMoneyForTipBox::Cleanup() {}

void VQPfEffectMoneyForTipBox::OnDestroy() {}

}  // namespace cafe
