#pragma once
// The cafe world's shared palette: one "Cafe/ToonLit" material per named surface, made on first
// use and shared by every template that asks for it.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Material;
}

namespace cafe::content {

class WorldPalette {
public:
    struct Entry {
        std::string_view name;
        eng::Color color;
        float smoothness;
    };

    // The palette's material of that name; the first entry's for an unknown name.
    static eng::Material* Get(std::string_view name);
    static bool Has(std::string_view name);
    static const std::vector<Entry>& Entries();
};

}  // namespace cafe::content
