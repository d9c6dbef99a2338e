/*
 * Names one rating factor in the player's language and turns its progress into stars.
 */
#include "game/ui/report/VQPfUIDailyReportReviewItem.h"

#include <algorithm>

#include "game/core/helpers/VQLocaleHandler.h"

namespace cafe {

void VQPfUIDailyReportReviewItem::Start() {
    eng::Text* label = _textRatingFactorName.Get();
    if (!label || !VQLocaleHandler::HasInstance()) return;
    label->SetText(VQLocaleHandler::Instance()->NameOfCafeRatingFactor(_cafeRatingFactorType));
}

void VQPfUIDailyReportReviewItem::Progress_SetValue(float progress, bool smoothly) {
    VQPfUIStarProgress* stars = _progressStar.Get();
    if (!stars) return;
    // A progress of 0.5 shows 0.5 x 4 + 1 = 3 stars, the same scale as the overall score; zero
    // seconds per star fills at once.
    stars->ShowProgress(std::clamp(progress, 0.f, 1.f) * 4.f + 1.f, smoothly ? kSecondsPerStar : 0.f);
}

}  // namespace cafe
