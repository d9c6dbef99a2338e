#pragma once
// Inspector hint on a kit configuration field: show the field when the named member answers true. Editor tooling reads it; the game does not.
#include <cstdint>
#include <string>
#include <vector>

namespace cafe::Pellmark::Quaykit {

struct ZqPredicateShowAttribute {
    explicit ZqPredicateShowAttribute(std::string predicate) : Predicate(std::move(predicate)) {}
    std::string Predicate;
};

}  // namespace cafe::Pellmark::Quaykit
