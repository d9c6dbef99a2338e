#pragma once
// A polyline drawn as a camera-facing strip: points, width and colour from start to end, and
// texture repeated per unit of length or stretched once.
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

enum class LineTextureMode { Stretch = 0, Tile = 1 };

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;
    RendererKind kind() const override { return RendererKind::Line; }

    int positionCount() const { return int(_positions.size()); }
    // Growing adds points at the origin; negative counts as 0.
    void SetPositionCount(int n);
    // Ignored out of range.
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;  // zero out of range
    void SetPositions(std::vector<Vector3> points) { _positions = std::move(points); }
    const std::vector<Vector3>& positions() const { return _positions; }

    bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool v) { _useWorldSpace = v; }
    float startWidth() const { return _startWidth; }
    float endWidth() const { return _endWidth; }
    void SetWidth(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    Color startColor() const { return _startColor; }
    Color endColor() const { return _endColor; }
    void SetColors(Color start, Color end) {
        _startColor = start;
        _endColor = end;
    }
    LineTextureMode textureMode() const { return _textureMode; }
    void SetTextureMode(LineTextureMode m) { _textureMode = m; }
    // Draw the strip flat, facing this direction, instead of facing the camera (floor lines).
    bool alignToNormal() const { return _alignToNormal; }
    void SetAlignment(bool flat, Vector3 normal = {0, 1, 0}) {
        _alignToNormal = flat;
        _normal = normal;
    }
    Vector3 alignmentNormal() const { return _normal; }

    // Points in world space.
    std::vector<Vector3> WorldPositions() const;
    Bounds bounds() const override;

private:
    ENG_DESIGNER_ACCESS;
    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    float _startWidth = 0.1f, _endWidth = 0.1f;
    Color _startColor = Color::White(), _endColor = Color::White();
    LineTextureMode _textureMode = LineTextureMode::Tile;
    bool _alignToNormal = false;
    Vector3 _normal{0, 1, 0};
};

}  // namespace eng
