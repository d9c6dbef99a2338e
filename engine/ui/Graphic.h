#pragma once
// Base of everything the UI draws: a colour, a tint that buttons drive, a ray-cast target flag,
// an optional material, and the draw items it adds to its canvas each frame.
#include <vector>

#include "engine/core/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Component, public IColorTarget {
public:
    Color color() const { return _color; }
    void SetColor(Color c);
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { SetColor(_color.WithAlpha(a)); }
    // Multiplied over the colour when drawing (selectable state tint); the colour stays as set.
    Color tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    Color DrawColor() const;

    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    // Null means the default UI material; a renderer resolves other objects itself.
    Object* material() const { return _material.Get(); }
    void SetMaterial(Object* m) { _material = m; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Adds this graphic's items (local space of its rect transform) to `out`.
    virtual void Populate(std::vector<DrawItem>& out) const;
    // True when the screen point hits this graphic (its rectangle, or finer for some images).
    virtual bool Raycast(Vector2 screenPoint) const;

    // Marks layouts that depend on this graphic's size for rebuild.
    void SetLayoutDirty();

    Color GetTweenColor() const override { return _color; }
    void SetTweenColor(Color c) override { SetColor(c); }

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    DrawItem BaseItem() const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    Ref<Object> _material;
};

}  // namespace eng
