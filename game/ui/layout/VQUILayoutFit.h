#pragma once
// Shares its rectangle among a fixed list of children in proportion to weights, along a row or
// a column; laid out on the first frame and on ForceLayout.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace cafe {

class VQUILayoutFit : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    enum class _VQLayoutDirection : int32_t { Horizontal = 0, Vertical = 1 };
    struct _VQLayoutOption {
        float OccupyValue = 1;
        float RatioOfTheOtherDirection = 1;
        eng::Ref<eng::RectTransform> ChildRectTransform;
    };

    void ForceLayout();
    eng::Vector2 PreviousSize() const { return _previousSize; }

protected:
    void Awake() override { _myRect = eng::RectTransform::Of(transform()); }
    void Start() override { ForceLayout(); }

private:
    float _spaceLeft = 0, _spaceRight = 0, _spaceTop = 0, _spaceBottom = 0;
    float _gap = 0;
    std::vector<_VQLayoutOption> _layoutOptions;
    _VQLayoutDirection _direction = _VQLayoutDirection::Horizontal;
    eng::Ref<eng::RectTransform> _myRect;
    eng::Vector2 _previousSize{0, 0};
};

}  // namespace cafe
