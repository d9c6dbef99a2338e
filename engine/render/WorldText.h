#pragma once
// Text standing in the world (price tags, floating labels): one or more lines laid out with a UI
// font, drawn on the object's XY plane facing -Z, `characterSize` world units per font pixel.
// Colour tags of the UI's rich text (<#rrggbb>, <color=...>, </color>) colour parts of it.
#include <string>
#include <vector>

#include "engine/core/ColorTarget.h"
#include "engine/render/Renderer.h"

namespace eng {

class Font;

enum class WorldTextAnchor { Left = 0, Center = 1, Right = 2 };

// A stretch of the shown text in one colour; line breaks stay inside it.
struct WorldTextRun {
    std::string text;
    Color color;
};

// One shown line: its text without tags and the colour of each of its characters.
struct WorldTextLine {
    std::string text;
    std::vector<Color> colors;
};

class WorldText : public Renderer, public IColorTarget {
public:
    WorldText() = default;
    WorldText(const WorldText&) = default;
    RendererKind kind() const override { return RendererKind::Text; }

    const std::string& text() const { return _text; }
    void SetText(std::string t) { _text = std::move(t); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float s) { _fontSize = s > 0.f ? s : 1.f; }
    // World units per pixel of the font size.
    float characterSize() const { return _characterSize; }
    void SetCharacterSize(float s) { _characterSize = s > 0.f ? s : 0.01f; }
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    WorldTextAnchor anchor() const { return _anchor; }
    void SetAnchor(WorldTextAnchor a) { _anchor = a; }
    // The UI default font when unset.
    const Font* font() const;
    void SetFont(const Font* f) { _font = f; }
    // With rich text off every tag shows as written.
    bool richText() const { return _richText; }
    void SetRichText(bool v) { _richText = v; }

    // The text as shown, tags removed.
    std::string PlainText() const;
    // The shown text in runs of one colour: a tag's colour (its alpha times the label's), else the
    // label's colour.
    std::vector<WorldTextRun> ColoredRuns() const;
    std::vector<WorldTextLine> Lines() const;

    // Width of the widest line in world units (before scale).
    float Width() const;
    Bounds bounds() const override;

    Color GetTweenColor() const override { return _color; }
    void SetTweenColor(Color c) override { _color = c; }

private:
    ENG_DESIGNER_ACCESS;
    std::string _text;
    float _fontSize = 36.f;
    float _characterSize = 0.01f;
    Color _color = Color::White();
    WorldTextAnchor _anchor = WorldTextAnchor::Center;
    const Font* _font = nullptr;  // fonts live for the whole process
    bool _richText = true;
};

}  // namespace eng
