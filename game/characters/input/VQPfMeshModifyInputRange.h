#pragma once
// An input range around its own position: the ends are designer transforms, the starts their
// mirror images through the centre.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace cafe {

class VQPfMeshModifyInputRange : public eng::Component {
public:
    eng::Vector3 GetCenterPosition() const { return transform()->position(); }
    eng::Vector3 GetXEndPosition() const { return _EndOf(_inputXEnd); }
    eng::Vector3 GetYEndPosition() const { return _EndOf(_inputYEnd); }
    eng::Vector3 GetXStartPosition() const { return _Mirror(_inputXEnd); }
    eng::Vector3 GetYStartPosition() const { return _Mirror(_inputYEnd); }

private:
    ENG_DESIGNER_ACCESS;
    static eng::Vector3 _EndOf(const eng::Ref<eng::Transform>& end) {
        const eng::Transform* t = end.Get();
        return t ? t->position() : eng::Vector3{0};
    }
    eng::Vector3 _Mirror(const eng::Ref<eng::Transform>& end) const {
        const eng::Vector3 own = GetCenterPosition();
        return own + (own - _EndOf(end));
    }

    eng::Ref<eng::Transform> _inputXEnd;
    eng::Ref<eng::Transform> _inputYEnd;
};

}  // namespace cafe
