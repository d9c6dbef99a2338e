#pragma once
// Walks the canvases and collects their graphics' draw items, effects and clip rectangles into
// a DrawList, canvases by ascending sort order and items in hierarchy order (back to front).
#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/ui/DrawList.h"

namespace eng {

class Component;

class DrawListBuilder {
public:
    // Appends the items of one enabled component under a canvas; the builder sets their clip.
    using Drawer = std::function<void(const Component& component, std::vector<DrawItem>& out)>;

    // Rebuilds `out` in place, reusing its storage.
    static void Build(DrawList& out);
    // Lets a module above the UI draw components of its own class (exactly `type`) as UI items
    // in hierarchy order, after the object's graphics. A null drawer removes the entry.
    static void SetDrawer(const std::type_info& type, Drawer drawer);
};

}  // namespace eng
