#pragma once
// Inspector hint on a kit configuration field: show the field when the named flags field equals one of the values. Editor tooling reads it; the game does not.
#include <cstdint>
#include <string>
#include <vector>

namespace cafe::Pellmark::Quaykit {

struct ZqFlagShowAttribute {
    template <class... E>
    explicit ZqFlagShowAttribute(std::string sourceField, E... values) : ConditionalSourceField(std::move(sourceField)) {
        (ShowWhenEqualToValues.push_back(int32_t(values)), ...);
    }
    void Setup(std::string sourceField, std::vector<int32_t> values) {
        ConditionalSourceField = std::move(sourceField);
        ShowWhenEqualToValues = std::move(values);
    }
    std::string ConditionalSourceField;
    std::vector<int32_t> ShowWhenEqualToValues;
};

}  // namespace cafe::Pellmark::Quaykit
