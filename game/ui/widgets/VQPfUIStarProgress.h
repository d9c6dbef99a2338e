#pragma once
// The daily report's star rating, filled one star after the other.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace cafe {

class VQPfUIStarProgress : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    // Starts the fill; a fill already running is stopped first.
    void ShowProgress(float ratingScore, float secondsPerStar);
    // The fill as a routine a caller can await.
    eng::Routine CoroutineShowProgress(float ratingScore, float secondsPerStar);
    eng::Vector3 GetImageItemPosition(int index) const;
    int StarCount() const { return int(_images.size()); }

private:
    std::vector<eng::Ref<eng::Image>> _images;
    float _epsilon = 0.001f;
    eng::RoutineHandle _running;
};

}  // namespace cafe
