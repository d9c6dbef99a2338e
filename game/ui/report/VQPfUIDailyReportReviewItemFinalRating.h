#pragma once
// Marks the overall rating block of the daily report for layouts and tools; it has no behaviour.
#include "engine/core/Component.h"

namespace cafe {

class VQPfUIDailyReportReviewItemFinalRating : public eng::Component {};

}  // namespace cafe
