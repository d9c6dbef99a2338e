/*
 * Multiplies the scale recorded in Awake, not the current one, so sizes 2 then 3 give three times,
 * not six.
 */
#include "game/core/util/UtilScaleToMeter.h"

#include "engine/core/Transform.h"

namespace cafe {

void UtilScaleToMeter::Awake() {
    _originalLocalScale = transform()->localScale();
}

void UtilScaleToMeter::Start() {
    SetSize(_size);
}

void UtilScaleToMeter::SetSize(eng::Vector3 size) {
    _size = size;
    transform()->SetLocalScale(_originalLocalScale * size);
}

}  // namespace cafe
