#pragma once
// What UI role a component's class plays, worked out once per class: the hot walks (hit tests,
// drawing, layout) test these bits instead of casting every component of every object.
#include <cstdint>

namespace eng {

class Object;

class UITypeCache {
public:
    enum Flag : uint32_t {
        kRectTransform = 1u << 0,
        kGraphic = 1u << 1,
        kMask = 1u << 2,
        kRectMask2D = 1u << 3,
        kCanvas = 1u << 4,
        kShadow = 1u << 5,
        kLayoutElement = 1u << 6,     // implements ILayoutElement
        kLayoutController = 1u << 7,  // implements ILayoutController
        kLayoutSelfController = 1u << 8,
        kLayoutGroup = 1u << 9,
        kLayoutElementOverride = 1u << 10,  // the LayoutElement component
    };
    // Flags of the object's dynamic class; 0 for null.
    static uint32_t Of(const Object* o);
    static bool Has(const Object* o, Flag f) { return (Of(o) & f) != 0; }
};

}  // namespace eng
