/*
 * Maps a key name to a Key value regardless of case, giving Key::None for names it does not know.
 */
#include "engine/input/Key.h"

#include <cctype>
#include <string>

namespace eng {

Key KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        const char c = char(std::tolower(static_cast<unsigned char>(name[0])));
        // Relies on the letters, and below the digits, being consecutive in Key: 'c' gives A + 2.
        if (c >= 'a' && c <= 'z') return Key(int(Key::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return Key(int(Key::Alpha0) + (c - '0'));
        if (c == ' ') return Key::Space;
        return Key::None;
    }
    std::string n;
    for (char c : name)
        n += char(std::tolower(static_cast<unsigned char>(c)));
    if (n == "space") return Key::Space;
    if (n == "escape" || n == "esc") return Key::Escape;
    if (n == "return" || n == "enter") return Key::Return;
    if (n == "backspace") return Key::Backspace;
    if (n == "tab") return Key::Tab;
    if (n == "delete") return Key::Delete;
    if (n == "up") return Key::UpArrow;
    if (n == "down") return Key::DownArrow;
    if (n == "left") return Key::LeftArrow;
    if (n == "right") return Key::RightArrow;
    if (n == "shift") return Key::LeftShift;
    if (n == "ctrl" || n == "control") return Key::LeftControl;
    // A lone "f" was already taken as a letter above. "f12" builds k = 1, then 12, and gives F1 +
    // 11; "f0" and "f13" fall through to None. F1 to F12 must be consecutive in Key.
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
        int k = 0;
        for (size_t i = 1; i < n.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(n[i]))) return Key::None;
            k = k * 10 + (n[i] - '0');
        }
        if (k >= 1 && k <= 12) return Key(int(Key::F1) + k - 1);
    }
    return Key::None;
}

}  // namespace eng
