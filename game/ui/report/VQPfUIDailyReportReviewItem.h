#pragma once
// One rated factor of the daily report: its name and its star bar.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/data/vocabulary/DescriptorElement.h"
#include "game/ui/widgets/VQPfUIStarProgress.h"

namespace cafe {

class VQPfUIDailyReportReviewItem : public eng::Component {
    ENG_DESIGNER_ACCESS;

public:
    static constexpr float kSecondsPerStar = 0.5f;

    DescriptorElement::VQCafeRatingFactorType CafeRatingFactorType() const { return _cafeRatingFactorType; }
    // Shows clamp01(progress) x 4 + 1 stars, filled at kSecondsPerStar each when smoothly.
    void Progress_SetValue(float progress, bool smoothly);
    VQPfUIStarProgress* ProgressStar() const { return _progressStar.Get(); }
    eng::Text* TextRatingFactorName() const { return _textRatingFactorName.Get(); }

protected:
    void Start() override;

private:
    eng::Ref<eng::Transform> _pivot;
    DescriptorElement::VQCafeRatingFactorType _cafeRatingFactorType =
        DescriptorElement::VQCafeRatingFactorType::None;
    eng::Ref<eng::Text> _textRatingFactorName;
    eng::Ref<VQPfUIStarProgress> _progressStar;
};

}  // namespace cafe
