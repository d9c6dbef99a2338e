/*
 * Looks up the bounds of a rating factor in a map that is built from the rows on the first lookup
 * after SetRows.
 */
#include "game/data/static/VQStaticDataCafeRating.h"

namespace cafe {

void VQStaticDataCafeRating::SetRows(std::vector<std::optional<Row>> rows) {
    _ratingFactor = std::move(rows);
    // Dropping the map makes the next lookup rebuild it; without this, getters would go on
    // answering from the old rows.
    _ratingFactorCache.reset();
}

const VQStaticDataCafeRating::Row* VQStaticDataCafeRating::_Find(
    DescriptorElement::VQCafeRatingFactorType factor) const {
    if (!_ratingFactorCache) {
        _ratingFactorCache.emplace();
        for (const auto& row : _ratingFactor) {
            // Rows for None are skipped, so asking for None gives 0 for both bounds. Of two rows
            // for one factor the later wins.
            if (!row || row->RatingFactor == DescriptorElement::VQCafeRatingFactorType::None) continue;
            (*_ratingFactorCache)[row->RatingFactor] = *row;
        }
    }
    auto it = _ratingFactorCache->find(factor);
    return it == _ratingFactorCache->end() ? nullptr : &it->second;
}

float VQStaticDataCafeRating::GetMinValueOf(DescriptorElement::VQCafeRatingFactorType factor) const {
    const Row* row = _Find(factor);
    return row ? row->MinValue : 0.f;
}

float VQStaticDataCafeRating::GetMaxValueOf(DescriptorElement::VQCafeRatingFactorType factor) const {
    const Row* row = _Find(factor);
    // A missing row gives a maximum of 0, while a row left at its defaults gives 1.
    return row ? row->MaxValue : 0.f;
}

}  // namespace cafe
