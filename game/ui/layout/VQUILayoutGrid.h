#pragma once
// Arranges its active children in rows of equal cells and keeps the block's size for owners that
// size their frames from it; laid out on the first frame and on RefreshLayout.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace cafe {

class VQUILayoutGrid : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    enum class _VQLayoutVerticalAlign : int32_t { Top = 0, Center = 1, Bottom = 2 };
    enum class _VQLayoutHorizontalAlign : int32_t { Left = 0, Center = 1, Right = 2 };

    void RefreshLayout();
    eng::Vector2 GetLayoutSize() const { return _layoutSize; }

protected:
    void Awake() override { _rectLayout = eng::RectTransform::Of(transform()); }
    void Start() override {
        if (_layoutAtStart) RefreshLayout();
    }

private:
    _VQLayoutVerticalAlign _verticalAlignment = _VQLayoutVerticalAlign::Top;
    _VQLayoutHorizontalAlign _horizontlAlignment = _VQLayoutHorizontalAlign::Center;
    int _countPerLine = 6;
    eng::Vector2 _sizeOfItem{128, 128};
    float _gapX = 16, _gapY = 16;
    bool _layoutAtStart = true;
    eng::Ref<eng::RectTransform> _rectLayout;
    eng::Vector2 _layoutSize{0, 0};
};

}  // namespace cafe
