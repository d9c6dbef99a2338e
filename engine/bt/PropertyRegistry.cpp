/*
 * Keeps one process-wide list of component properties, keyed by component and property name
 * together and searched linearly for exact matches.
 */
#include "engine/bt/PropertyRegistry.h"

#include <deque>

namespace eng::bt {
namespace {

// A deque, because push_back leaves references to its elements valid, and Add and Find hand such
// references out.
std::deque<PropertyRegistry::Property>& Props() {
    static std::deque<PropertyRegistry::Property> p;
    return p;
}

}  // namespace

const PropertyRegistry::Property& PropertyRegistry::Add(Property p) {
    for (Property& q : Props()) {
        if (q.component == p.component && q.name == p.name) {
            // Overwritten in place, so pointers obtained earlier now show the new data.
            q = std::move(p);
            return q;
        }
    }
    Props().push_back(std::move(p));
    return Props().back();
}

const PropertyRegistry::Property* PropertyRegistry::Find(std::string_view component,
                                                         std::string_view property) {
    for (const Property& q : Props())
        if (q.component == component && q.name == property) return &q;
    return nullptr;
}

bool PropertyRegistry::HasComponent(std::string_view component) {
    for (const Property& q : Props())
        if (q.component == component) return true;
    return false;
}

}  // namespace eng::bt
