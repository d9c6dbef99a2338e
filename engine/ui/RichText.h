#pragma once
// Rich-text markup of labels: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, the short
// <#RRGGBB>, </color>, <b>, <i>, <size=N> or <size=N%> and their closing tags. A tag it does
// not understand stays in the text as written.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct StyledChar {
    uint32_t codepoint = 0;
    bool hasColor = false;  // false: the label's colour
    Color color;
    bool bold = false;
    bool italic = false;
    float size = 0.f;  // 0: the label's size
};

class RichText {
public:
    // Appends the characters of `text` to `out`; with rich off every byte sequence is literal.
    static void Parse(std::string_view text, bool rich, float baseSize, std::vector<StyledChar>& out);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
    static bool ParseColor(std::string_view s, Color& out);
    // The text without the tags Parse understands.
    static std::string StripTags(std::string_view text);
};

}  // namespace eng
