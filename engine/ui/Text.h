#pragma once
// A text label: font, size, style, alignment, wrapping or overflow, best fit, line spacing and
// rich-text tags. Layout is measured headless with the font's metrics; the glyph quads it emits
// sample the font atlas. Works in screen-space and world-space canvases alike.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    Text();
    Text(const Text&) = default;

    const std::string& text() const { return _text; }
    void SetText(std::string_view t);
    // Null selects the default font.
    const Font* font() const { return _font; }
    void SetFont(const Font* f);
    float fontSize() const { return _fontSize; }
    void SetFontSize(float s);
    FontStyle fontStyle() const { return _style; }
    void SetFontStyle(FontStyle s);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return _hWrap; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return _vWrap; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool v);
    float resizeTextMinSize() const { return _bestMin; }
    float resizeTextMaxSize() const { return _bestMax; }
    void SetResizeTextRange(float minSize, float maxSize);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return _rich; }
    void SetSupportRichText(bool v);

    // Lays the text out now (normally done when drawing or measuring).
    void ForceMeshUpdate() const;
    // Size of the laid-out block in the current rect (after best fit and truncation).
    Vector2 renderedSize() const;
    float renderedWidth() const { return renderedSize().x; }
    float renderedHeight() const { return renderedSize().y; }
    // The size best fit chose (the font size without best fit).
    float cachedFontSize() const;
    const TextLayoutResult& layout() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.f; }
    float minHeight() const override { return 0.f; }

    void Populate(std::vector<DrawItem>& out) const override;

private:
    void Changed();
    TextSettings Settings() const;
    const std::vector<StyledChar>& Chars() const;

    std::string _text;
    const Font* _font = nullptr;
    float _fontSize = 14.f;
    FontStyle _style = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _hWrap = HorizontalWrapMode::Wrap;
    VerticalWrapMode _vWrap = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    float _bestMin = 10.f, _bestMax = 40.f;
    float _lineSpacing = 1.f;
    bool _rich = true;

    mutable bool _charsValid = false;
    mutable std::vector<StyledChar> _chars;
    mutable bool _layoutValid = false;
    mutable Vector2 _layoutRectSize{-1.f};
    mutable TextLayoutResult _layout;
    mutable float _prefWidth = -1.f;
    mutable float _prefHeight = -1.f;
    mutable float _prefHeightForWidth = -1.f;
};

}  // namespace eng
