/*
 * Stores layout overrides and asks for a rebuild only when a value really changes, so setting the
 * same size every frame costs no layout work.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutElement::SetIgnoreLayout(bool v) {
    if (_ignore == v) return;
    _ignore = v;
    MarkDirty();
}

void LayoutElement::Set(float& field, float v) {
    if (field == v) return;
    field = v;
    MarkDirty();
}

void LayoutElement::MarkDirty() {
    if (auto* rt = RectTransform::Of(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace eng
