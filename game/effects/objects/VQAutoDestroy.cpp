/*
 * Update adds up frame time until the limit is reached, then hands over once to a routine that
 * shrinks the object, waits for that to end and destroys it.
 */
#include "game/effects/objects/VQAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace cafe {

void VQAutoDestroy::Update() {
    if (_destroying) return;
    _elapsed += eng::Time::deltaTime();
    if (_elapsed < _destroyAfterSecond) return;
    _destroying = true;
    StartRoutine(_Destroy());
}

eng::Routine VQAutoDestroy::_Destroy() {
    if (_useScaleDownWhenDestroy) {
        eng::Tweens::LocalScale(transform(), _scaleDownScale, _scaleDownDuration);
        co_await eng::WaitForSeconds{_scaleDownDuration};
        eng::Tweens::Kill(transform());
    }
    eng::Object::Destroy(gameObject());
}

// Covers an object destroyed from elsewhere in mid-shrink, whose tween would otherwise outlive its
// transform.
void VQAutoDestroy::OnDestroy() { eng::Tweens::Kill(transform()); }

}  // namespace cafe
