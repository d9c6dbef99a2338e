/*
 * Turns label markup into one styled entry per character, or into plain text. Parse walks the
 * string once: at a '<' it lets ApplyTag try to consume a tag, and everything else is decoded as a
 * character stamped with the style in force. Open tags live in a Style local to the call, so
 * nothing carries over from one string to the next. StripTags runs the same ApplyTag, which keeps
 * both methods agreed on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/ui/Font.h"

namespace eng {

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    const char* name;
    Color color;
};
// Names must be lower case here, because ParseColor lower-cases its input before comparing.
constexpr Named kNames[] = {
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"lime", {0, 1, 0, 1}},
    {"navy", {0, 0, 0.5f, 1}},
    {"clear", {0, 0, 0, 0}},
};

// Colours and sizes are stacks so that a closing tag brings back the enclosing value; an empty
// stack means the label's own. Bold and italic need just a depth: in <b><b>x</b>y</b> the y is
// still bold.
struct Style {
    std::vector<Color> colors;
    int bold = 0, italic = 0;
    std::vector<float> sizes;
};

// Tries to read a tag starting at text[i] == '<'; on success applies it and moves i past it.
bool ApplyTag(std::string_view text, size_t& i, Style& st, float baseSize) {
    // The search runs to the next '>' wherever it is, so "a < b > c" tries " b " as a tag, fails,
    // and keeps its '<'. Each false return leaves i and st untouched.
    const size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) return false;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    std::string lower;
    for (char c : tag)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    auto done = [&] {
        i = close + 1;
        return true;
    };
    if (lower == "b") return ++st.bold, done();
    // A closing tag with nothing open is still consumed, and the depth stays at zero.
    if (lower == "/b") {
        if (st.bold > 0) --st.bold;
        return done();
    }
    if (lower == "i") return ++st.italic, done();
    if (lower == "/i") {
        if (st.italic > 0) --st.italic;
        return done();
    }
    if (lower == "/color") {
        if (!st.colors.empty()) st.colors.pop_back();
        return done();
    }
    if (lower == "/size") {
        if (!st.sizes.empty()) st.sizes.pop_back();
        return done();
    }
    Color c;
    if (!tag.empty() && tag[0] == '#' && RichText::ParseColor(tag, c)) {
        st.colors.push_back(c);
        return done();
    }
    if (lower.starts_with("color=")) {
        std::string_view v = tag.substr(6);
        // The length test keeps a lone quote from counting as both opening and closing quote.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        if (!RichText::ParseColor(v, c)) return false;
        st.colors.push_back(c);
        return done();
    }
    if (lower.starts_with("size=")) {
        std::string v = lower.substr(5);
        const bool percent = !v.empty() && v.back() == '%';
        if (percent) v.pop_back();
        char* end = nullptr;
        const float n = std::strtof(v.c_str(), &end);
        // The whole value must be a number, so "12px" is refused; !(n > 0) also refuses NaN.
        if (v.empty() || end != v.c_str() + v.size() || !(n > 0.f) || n > 10000.f) return false;
        const float current = st.sizes.empty() ? baseSize : st.sizes.back();
        // Percentages build on the enclosing size: 50% inside <size=40> gives 20, and another 50%
        // inside that gives 10.
        st.sizes.push_back(percent ? current * n / 100.f : n);
        return done();
    }
    return false;
}

}  // namespace

bool RichText::ParseColor(std::string_view s, Color& out) {
    if (!s.empty() && s[0] == '#') {
        const std::string_view h = s.substr(1);
        if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return false;
        for (char c : h)
            if (Hex(c) < 0) return false;
        if (h.size() <= 4) {
            float v[4] = {1, 1, 1, 1};
            // Times 17 repeats the digit, as in CSS: 8 becomes 0x88, or 136, and F becomes 255.
            // Without a fourth digit alpha stays 1.
            for (size_t k = 0; k < h.size(); ++k)
                v[k] = Hex(h[k]) * 17 / 255.f;
            out = {v[0], v[1], v[2], v[3]};
            return true;
        }
        float v[4] = {1, 1, 1, 1};
        for (size_t k = 0; k < h.size() / 2; ++k)
            v[k] = (Hex(h[2 * k]) * 16 + Hex(h[2 * k + 1])) / 255.f;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    std::string lower;
    for (char c : s)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : kNames)
        if (lower == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

void RichText::Parse(std::string_view text, bool rich, float baseSize, std::vector<StyledChar>& out) {
    Style st;
    size_t i = 0;
    while (i < text.size()) {
        // When ApplyTag refuses, the '<' falls through and is decoded as an ordinary character.
        if (rich && text[i] == '<' && ApplyTag(text, i, st, baseSize)) continue;
        StyledChar c;
        c.codepoint = DecodeUtf8(text, i);
        if (!st.colors.empty()) {
            c.hasColor = true;
            c.color = st.colors.back();
        }
        c.bold = st.bold > 0;
        c.italic = st.italic > 0;
        c.size = st.sizes.empty() ? 0.f : st.sizes.back();
        out.push_back(c);
    }
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    Style st;
    size_t i = 0;
    while (i < text.size()) {
        // The base size of 10 affects just the percentage sizes, which are thrown away here.
        if (text[i] == '<' && ApplyTag(text, i, st, 10.f)) continue;
        out += text[i++];
    }
    return out;
}

}  // namespace eng
