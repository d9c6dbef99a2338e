#pragma once
// Bounds of each factor of the daily report's rating.
#include <map>
#include <optional>
#include <vector>

#include "game/data/static/VQStaticDataBase.h"
#include "game/data/vocabulary/DescriptorElement.h"

namespace cafe {

class VQStaticDataCafeRating : public VQStaticDataBase {
public:
    struct _VQCafeRatingFactorInfo {
        DescriptorElement::VQCafeRatingFactorType RatingFactor =
            DescriptorElement::VQCafeRatingFactorType::None;
        float MinValue = 0.f;
        float MaxValue = 1.f;
    };
    using Row = _VQCafeRatingFactorInfo;

    // Load time only; an empty entry stands for an empty row.
    void SetRows(std::vector<std::optional<Row>> rows);
    const std::vector<std::optional<Row>>& Rows() const { return _ratingFactor; }

    // 0 for a factor without a row.
    float GetMinValueOf(DescriptorElement::VQCafeRatingFactorType factor) const;
    float GetMaxValueOf(DescriptorElement::VQCafeRatingFactorType factor) const;

private:
    const Row* _Find(DescriptorElement::VQCafeRatingFactorType factor) const;

    std::vector<std::optional<Row>> _ratingFactor;
    mutable std::optional<std::map<DescriptorElement::VQCafeRatingFactorType, Row>> _ratingFactorCache;
};

}  // namespace cafe
