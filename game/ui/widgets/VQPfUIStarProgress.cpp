/*
 * Animates a rating across a row of images by raising their fill amounts in turn, one step per
 * frame. ShowProgress runs the routine on this component and keeps its handle, so that a new call
 * replaces the old fill instead of both writing the same images.
 */
#include "game/ui/widgets/VQPfUIStarProgress.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace cafe {

void VQPfUIStarProgress::ShowProgress(float ratingScore, float secondsPerStar) {
    StopRoutine(_running);
    _running = StartRoutine(CoroutineShowProgress(ratingScore, secondsPerStar));
}

eng::Routine VQPfUIStarProgress::CoroutineShowProgress(float ratingScore, float secondsPerStar) {
    if (_images.empty()) co_return;
    for (auto& ref : _images)
        if (eng::Image* img = ref.Get()) img->SetFillAmount(0);
    for (int i = 0; i < int(_images.size()) && ratingScore > float(i); ++i) {
        // Star i gets the part of the score above i, at most 1. A score of 3.4 fills three stars
        // and 0.4 of the fourth; at 2 seconds per star that last part takes about 0.8 s.
        const float target = std::min(1.f, ratingScore - float(i));
        eng::Ref<eng::Image> star = _images[size_t(i)];
        if (!star) continue;
        float current = star->fillAmount();
        while (current < target) {
            // A time of zero or less jumps to the target, which also avoids dividing by zero.
            current = secondsPerStar > 0 ? current + eng::Time::deltaTime() / secondsPerStar : target;
            current = std::clamp(current, 0.f, target);
            if (eng::Image* img = star.Get()) img->SetFillAmount(current);
            co_await eng::NextFrame{};
            // The image may have been destroyed during the wait, so it is checked again before the
            // next step.
            if (!star) break;
        }
    }
}

eng::Vector3 VQPfUIStarProgress::GetImageItemPosition(int index) const {
    if (_images.empty()) return eng::Vector3{0};
    index = std::clamp(index, 0, int(_images.size()) - 1);
    const eng::Image* img = _images[size_t(index)].Get();
    return img ? img->transform()->position() : eng::Vector3{0};
}

}  // namespace cafe
