#pragma once
// Inspector hint on a kit configuration field: show the field when the named bool field equals the value. Editor tooling reads it; the game does not.
#include <cstdint>
#include <string>
#include <vector>

namespace cafe::Pellmark::Quaykit {

struct ZqBoolShowAttribute {
    ZqBoolShowAttribute(std::string sourceField, bool value)
        : ConditionalSourceField(std::move(sourceField)), ShowWhenEqualToValue(value) {}
    std::string ConditionalSourceField;
    bool ShowWhenEqualToValue = false;
};

}  // namespace cafe::Pellmark::Quaykit
