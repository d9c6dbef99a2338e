#pragma once
// A row of dots of which the first n are lit: a staff member's level out of the maximum.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace cafe {

class VQPfUIDotImageLevelProgress : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    void SetLevel(int level, int totalLevel);
    const std::vector<eng::Ref<eng::Image>>& ShownDots() const { return _allImages; }
    int IdleDotCount() const { return int(_pool.size()); }
    eng::Color ActiveColor() const { return _colorActive; }
    eng::Color NonactiveColor() const { return _colorNonactive; }

protected:
    void Awake() override;

private:
    eng::Image* _TakeDot();

    eng::Ref<eng::Image> _prefabImage;
    eng::Ref<eng::Transform> _rootImage;
    eng::Color _colorActive{1, 1, 1, 1};
    eng::Color _colorNonactive{0.5f, 0.5f, 0.5f, 1};
    std::vector<eng::Ref<eng::Image>> _allImages;
    std::vector<eng::Ref<eng::Image>> _pool;
};

}  // namespace cafe
