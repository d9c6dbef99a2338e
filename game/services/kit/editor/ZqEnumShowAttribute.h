#pragma once
// Inspector hint on a kit configuration field: hide the field when the named enum field has one of the values. Editor tooling reads it; the game does not.
#include <cstdint>
#include <string>
#include <vector>

namespace cafe::Pellmark::Quaykit {

struct ZqEnumShowAttribute {
    template <class... E>
    explicit ZqEnumShowAttribute(std::string sourceField, E... values) : ConditionalSourceField(std::move(sourceField)) {
        (HideWhenEqualToValues.push_back(std::string(NameOf(values))), ...);
    }
    void Setup(std::string sourceField, std::vector<std::string> values) {
        ConditionalSourceField = std::move(sourceField);
        HideWhenEqualToValues = std::move(values);
    }
    std::string ConditionalSourceField;
    std::vector<std::string> HideWhenEqualToValues;
    // The enum's name for a value, as the drawer compares it; a plain number when it has none.
    template <class E>
    static std::string NameOf(E value) {
        if constexpr (requires { NameOfEnum(value); }) {
            return NameOfEnum(value);
        } else {
            return std::to_string(int64_t(value));
        }
    }

};

}  // namespace cafe::Pellmark::Quaykit
