#pragma once
// The composite formatter for the game's text patterns ("{0}", "{1:N0}", "{0:0.##}",
// "{0,-8:D4}"). It never fails: a token it cannot fill, a stray brace or a missing argument stays
// in the result as literal text while the good tokens are filled. Patterns are designer and
// translated text, so nothing here goes near printf or a run-time std::format.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

// Number separators. Group sizes are always 3.
struct Culture {
    std::string decimal = ".";
    std::string group = ",";

    static const Culture& Invariant();
    // The player's culture; invariant until the device layer (or a test) sets it.
    static const Culture& Device();
    static void SetDevice(Culture culture);
};

// One typed argument. It refers to string data without copying, so it must not outlive the call
// it is passed to.
struct FormatArg {
    enum class Kind { Int32, Int64, UInt64, Float, Double, String, Bool, Char };

    FormatArg(int v) : kind(Kind::Int32), i(v) {}
    FormatArg(int64_t v) : kind(Kind::Int64), i(v) {}
    FormatArg(uint64_t v) : kind(Kind::UInt64), u(v) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) {
        if constexpr (std::is_signed_v<T>) {
            kind = sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64;
            i = static_cast<int64_t>(v);
        } else {
            kind = Kind::UInt64;
            u = static_cast<uint64_t>(v);
        }
    }
    FormatArg(float v) : kind(Kind::Float), d(v) {}
    FormatArg(double v) : kind(Kind::Double), d(v) {}
    FormatArg(bool v) : kind(Kind::Bool), i(v ? 1 : 0) {}
    FormatArg(char c) : kind(Kind::Char), u(static_cast<unsigned char>(c)) {}
    FormatArg(const char* v) : kind(Kind::String), s(v ? std::string_view(v) : std::string_view()) {}
    FormatArg(std::string_view v) : kind(Kind::String), s(v) {}
    FormatArg(const std::string& v) : kind(Kind::String), s(v) {}
    // Other pointers would quietly become bools.
    template <typename T>
    FormatArg(const T*) = delete;

    Kind kind;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    std::string_view s;
};

std::string FormatWithCulture(const Culture& culture, std::string_view pattern,
                              std::span<const FormatArg> args);
inline std::string FormatWithCulture(const Culture& culture, std::string_view pattern,
                                     std::initializer_list<FormatArg> args) {
    return FormatWithCulture(culture, pattern, std::span<const FormatArg>(args.begin(), args.size()));
}
template <typename... Args>
requires(std::is_constructible_v<FormatArg, const Args&>&&...) std::string
    FormatWithCulture(const Culture& culture, std::string_view pattern, const Args&... args) {
    return FormatWithCulture(culture, pattern, {FormatArg(args)...});
}

inline std::string Format(std::string_view pattern, std::span<const FormatArg> args) {
    return FormatWithCulture(Culture::Invariant(), pattern, args);
}
inline std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return FormatWithCulture(Culture::Invariant(), pattern, args);
}
template <typename... Args>
requires(std::is_constructible_v<FormatArg, const Args&>&&...) std::string
    Format(std::string_view pattern, const Args&... args) {
    return FormatWithCulture(Culture::Invariant(), pattern, {FormatArg(args)...});
}

// Default texts: a float keeps up to 7 significant digits and a double up to 15, trailing zeros
// dropped (120.00001f gives "120"); exponent form past those digits ("1E+07", "1E-05").
std::string ToString(float value, const Culture& culture = Culture::Invariant());
std::string ToString(double value, const Culture& culture = Culture::Invariant());
std::string ToString(int value);
std::string ToString(int64_t value);
std::string ToString(uint64_t value);

// One number in a standard ("D4", "N2", "F0", "G", "X8") or custom ("0.##", "#,###.##",
// "0.0;(0.0);-") format. Rounding is half away from zero on the 7- (float) or 15-digit (double)
// decimal form. Empty on a format it cannot apply; FormatNumber then gives the default text.
std::optional<std::string> TryFormatNumber(double value, bool isFloat, std::string_view fmt,
                                           const Culture& culture = Culture::Invariant());
std::string FormatNumber(double value, bool isFloat, std::string_view fmt,
                         const Culture& culture = Culture::Invariant());

}  // namespace eng
