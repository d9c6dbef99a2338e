#pragma once
// Test-build camera switcher: digit keys 1 to 9 make the matching free-look camera live.
#include <vector>

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Component.h"

namespace cafe {

class VQTest : public eng::Component {
public:
    std::vector<eng::Ref<eng::FreeLookCamera>>& Cameras() { return _cam; }

protected:
    void Update() override;

private:
    std::vector<eng::Ref<eng::FreeLookCamera>> _cam;
};

}  // namespace cafe
