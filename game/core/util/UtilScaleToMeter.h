#pragma once
// Scales its object to a size given as a multiple of the scale it was authored with.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace cafe {

class UtilScaleToMeter : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    eng::Vector3 Size() const { return _size; }
    void SetSize(eng::Vector3 size);

protected:
    void Awake() override;
    void Start() override;

private:
    eng::Vector3 _originalLocalScale{1, 1, 1};
    eng::Vector3 _size{1, 1, 1};
};

}  // namespace cafe
