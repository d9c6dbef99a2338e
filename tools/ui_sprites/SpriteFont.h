#pragma once
// Text for the painted images: a TrueType face (the DejaVu fonts) rasterised at the size asked
// for, with kerning, blended into a canvas.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "tools/ui_sprites/SpriteCanvas.h"

namespace uiart {

class SpriteFont {
public:
    // "DejaVuSans-Bold": from the assets' fonts folder, else the system's DejaVu folder.
    static std::optional<SpriteFont> Find(std::string_view name);

    SpriteFont(SpriteFont&&) noexcept;
    SpriteFont& operator=(SpriteFont&&) noexcept;
    ~SpriteFont();

    float Ascent(float size) const;
    float Measure(std::string_view utf8, float size) const;
    // The largest size up to `size` at which the text fits `width` pixels.
    float FitSize(std::string_view utf8, float size, float width) const;
    // One line with its baseline starting at (x, baseline); returns the pen's advance.
    float Draw(SpriteCanvas& canvas, std::string_view utf8, float x, float baseline, float size, Rgba color) const;
    void DrawCentred(SpriteCanvas& canvas, std::string_view utf8, float centreX, float baseline, float size,
                     Rgba color) const;

private:
    SpriteFont();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace uiart
