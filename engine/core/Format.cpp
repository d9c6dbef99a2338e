/*
 * Turns numbers and other typed arguments into text and fills brace tokens in a pattern with them.
 * FormatWithCulture scans the pattern, ParseToken splits each token, and FormatValue sends the
 * argument to the default, standard or custom path. Numbers on these paths first become a Decimal,
 * a digit string with a power of ten, so later rounding and scaling work on decimal digits and not
 * on binary floating point. A format that cannot be applied comes back as an empty optional, which
 * FormatWithCulture answers by copying the token unchanged. The only mutable shared state is the
 * device culture; the rest works on its arguments and local values.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

// Widening 0.1f to double exposes digits beyond the float's own precision (0.10000000149...).
// Cutting at 7 digits brings back 0.1, which is why floats and doubles have separate limits.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// Bounds the precision a standard format may ask for, and with it the zeros that D, X, F and N can
// add.
constexpr int kMaxPrecision = 99;
// Wider fields are refused so a stray "{0,99999999}" in a text cannot allocate megabytes.
constexpr int kMaxAlignment = 1000;
// Six digits keep the parsed index at 999999 or less, so accumulating it cannot overflow.
constexpr size_t kMaxArgIndexDigits = 6;

// A decimal number as 0.d1d2d3... x 10^scale. Digits carry no leading or trailing zeros; no
// digits at all is zero.
struct Decimal {
    // Kept apart from the digits, so it can still be set when the value is zero; AppendSign checks
    // for that.
    bool negative = false;
    std::string digits;
    // Position of the decimal point relative to the first digit: 123.45 is "12345" with scale 3,
    // 0.05 is "5" with scale -1, and 1200 is "12" with scale 4.
    int scale = 0;

    [[nodiscard]] bool IsZero() const { return digits.empty(); }
    // Positions outside the stored digits read as '0' on both sides. Callers rely on this for the
    // zeros trimmed from 1200, for the zeros after the point in 0.05, and for padding.
    [[nodiscard]] char DigitAt(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[size_t(index)] : '0';
    }
};

// Restores the Decimal invariant after digits change. Zero must end as no digits with scale 0,
// because IsZero looks only at the digits while other code computes positions from the scale.
void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Keeps the first `keep` digits, rounding half away from zero (the sign is kept apart).
void RoundAt(Decimal& d, int keep) {
    // Nothing to drop. Shorter digit strings are not padded, since DigitAt supplies the missing
    // zeros.
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The cut lies at least one place above the first digit, so the value is under a tenth of the
    // rounding unit and becomes zero: 0.05 at no decimals has scale -1, hence keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    // The first dropped digit is enough to decide, because ties go up as well. With keep 0 this is
    // the leading digit, so 0.5 at no decimals rounds to 1.
    const bool up = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        // Nines that receive the carry turn into zeros, and the resize below cuts them off at
        // once: "12996" kept to 4 digits becomes "13" with the scale unchanged.
        while (i >= 0 && d.digits[size_t(i)] == '9')
            --i;
        // The carry ran past the first digit, or there were no kept digits. The value is now a
        // single 1 one place higher: 9.99 at one decimal goes from scale 1 to "1" with scale 2,
        // which is 10.
        if (i < 0) {
            d.digits.assign(1, '1');
            d.scale += 1;
        } else {
            d.digits[size_t(i)] += 1;
            d.digits.resize(size_t(i) + 1);
        }
    }
    TrimTrailingZeros(d);
}

// Scientific digits of |v| with `precision` digits after the first; returns the decimal exponent.
int ScientificDigits(double v, int precision, std::string& digits) {
    // Large enough for the biggest request here: 15 + 24 digits after the first, plus the first
    // digit, the point and an exponent such as "e-308", 46 characters in all.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::scientific, precision);
    std::string_view text(buf, size_t(res.ptr - buf));
    const size_t e = text.find('e');
    digits.clear();
    for (char c : text.substr(0, e)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // from_chars does not accept a leading plus sign, while to_chars writes one for exponents of
    // zero and above.
    if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    return exponent;
}

// The decimal form of a finite value, rounded half away from zero to `significant` digits.
Decimal FromDouble(double v, int significant) {
    Decimal d;
    d.negative = std::signbit(v);
    const double a = std::fabs(v);
    if (a == 0) return d;
    // 24 guard digits settle the rounding: any double is at least an ulp (~1e-16 relative) away
    // from a tie it is not equal to, so the printer's own last-digit rounding never reaches the
    // digit that decides.
    const int exponent = ScientificDigits(a, significant + 24, d.digits);
    // Scientific form has one digit before the point, whereas Decimal has its point before the
    // first digit, hence the extra one.
    d.scale = exponent + 1;
    RoundAt(d, significant);
    TrimTrailingZeros(d);
    return d;
}

// Takes sign and magnitude separately so that the full 64-bit range fits. All digits are exact;
// zero prints as "0", which the trim reduces to the empty form.
Decimal FromInteger(bool negative, uint64_t magnitude) {
    Decimal d;
    d.negative = negative;
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof(buf), magnitude);
    d.digits.assign(buf, res.ptr);
    d.scale = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

bool IsIntegerKind(FormatArg::Kind k) {
    return k == FormatArg::Kind::Int32 || k == FormatArg::Kind::Int64 || k == FormatArg::Kind::UInt64;
}

// `significant` matters only for floating-point kinds; integers keep all their digits. The default
// branch reads the double field, so strings, bools and chars have to be handled before this, as
// FormatValue does.
Decimal ToDecimal(const FormatArg& a, int significant) {
    switch (a.kind) {
        case FormatArg::Kind::Int32:
        case FormatArg::Kind::Int64:
            // The magnitude is negated in unsigned arithmetic because the lowest int64 has no
            // positive counterpart in its own type.
            return FromInteger(a.i < 0,
                               a.i < 0 ? 0 - static_cast<uint64_t>(a.i) : static_cast<uint64_t>(a.i));
        case FormatArg::Kind::UInt64:
            return FromInteger(false, a.u);
        default:
            return FromDouble(a.d, significant);
    }
}

int DefaultDigits(const FormatArg& a) {
    return a.kind == FormatArg::Kind::Float ? kFloatDigits : kDoubleDigits;
}

// Call it after rounding, since the zero test must see the rounded digits: -0.001 with two
// decimals becomes "0.00".
void AppendSign(std::string& out, const Decimal& d) {
    // A value that rounds to zero prints as plain zero, never "-0".
    if (d.negative && !d.IsZero()) out += '-';
}

// Writes at least one digit, so values below 1 get their leading zero. `place` counts down to the
// units place, and a separator follows places 3, 6 and so on: 1234567 has scale 7 and yields
// "1,234,567".
void AppendGroupedInteger(std::string& out, const Decimal& d, bool grouping, const Culture& culture) {
    const int numInt = d.IsZero() ? 0 : std::max(d.scale, 0);
    if (numInt == 0) {
        out += '0';
        return;
    }
    for (int place = numInt - 1; place >= 0; --place) {
        out += d.DigitAt(d.scale - 1 - place);
        if (grouping && place > 0 && place % 3 == 0) out += culture.group;
    }
}

// "F" and "N": exactly `decimals` places.
std::string FixedText(Decimal d, int decimals, bool grouping, const Culture& culture) {
    // The scale counts the digits before the point, so adding `decimals` gives the digits to keep.
    // 1234.567 with two decimals keeps 4 + 2 digits, "123457", and prints 1,234.57 when grouped.
    RoundAt(d, d.scale + decimals);
    std::string out;
    AppendSign(out, d);
    AppendGroupedInteger(out, d, grouping, culture);
    if (decimals > 0) {
        out += culture.decimal;
        for (int j = 0; j < decimals; ++j)
            out += d.DigitAt(d.scale + j);
    }
    return out;
}

// "G" and the default text: `significant` digits, exponent form below 1e-4 and from 10^significant.
std::string GeneralText(Decimal d, int significant, char expChar, const Culture& culture) {
    // Must come before the exponent is taken, because a carry can raise it: 9999999.9 at 7 digits
    // becomes 1E+07.
    RoundAt(d, significant);
    std::string out;
    if (d.IsZero()) return "0";
    AppendSign(out, d);
    const int exponent = d.scale - 1;
    const int count = static_cast<int>(d.digits.size());
    if (exponent >= significant || exponent <= -5) {
        out += d.digits[0];
        if (count > 1) {
            out += culture.decimal;
            out.append(d.digits, 1);
        }
        out += expChar;
        out += exponent < 0 ? '-' : '+';
        const int mag = std::abs(exponent);
        // Exponents are written with at least two digits.
        if (mag < 10) out += '0';
        out += std::to_string(mag);
        return out;
    }
    // Plain form below 1: 0.0012 is "12" with scale -2, so two zeros go between the point and the
    // digits.
    if (d.scale <= 0) {
        out += '0';
        out += culture.decimal;
        out.append(size_t(-d.scale), '0');
        out += d.digits;
        return out;
    }
    for (int i = 0; i < d.scale; ++i)
        out += d.DigitAt(i);
    if (count > d.scale) {
        out += culture.decimal;
        out.append(d.digits, size_t(d.scale));
    }
    return out;
}

// `precision` is -1 when the format gave none. Returns empty for an unknown letter, and for D or X
// on a value that is not an integer.
std::optional<std::string> StandardText(const FormatArg& a, char spec, int precision,
                                        const Culture& culture) {
    const bool integer = IsIntegerKind(a.kind);
    switch (spec) {
        case 'D':
        case 'd': {
            if (!integer) return std::nullopt;
            Decimal d = ToDecimal(a, 0);
            std::string out;
            AppendSign(out, d);
            // Zero holds no digits but AppendGroupedInteger still prints one, so it counts as one
            // here. The sign is not part of the width: -5 with D3 is "-005".
            const int numInt = d.IsZero() ? 1 : d.scale;
            if (precision > numInt) out.append(size_t(precision - numInt), '0');
            AppendGroupedInteger(out, d, false, culture);
            return out;
        }
        case 'X':
        case 'x': {
            if (!integer) return std::nullopt;
            // Negative values print as two's complement in their own width. Without the 32-bit
            // cast, an Int32 of -1 would show sixteen F digits in place of eight.
            uint64_t bits = a.kind == FormatArg::Kind::UInt64  ? a.u
                            : a.kind == FormatArg::Kind::Int32 ? static_cast<uint32_t>(a.i)
                                                               : static_cast<uint64_t>(a.i);
            char buf[20];
            auto res = std::to_chars(buf, buf + sizeof(buf), bits, 16);
            std::string hex(buf, res.ptr);
            if (spec == 'X') {
                for (char& c : hex)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            if (precision > static_cast<int>(hex.size())) hex.insert(0, size_t(precision) - hex.size(), '0');
            return hex;
        }
        case 'F':
        case 'f':
            return FixedText(ToDecimal(a, DefaultDigits(a)), precision < 0 ? 2 : precision, false, culture);
        case 'N':
        case 'n':
            return FixedText(ToDecimal(a, DefaultDigits(a)), precision < 0 ? 2 : precision, true, culture);
        case 'G':
        case 'g': {
            // The longest uint64 has 20 digits and so an exponent of 19; with a limit of 20 an
            // integer never falls into exponent form.
            if (integer && precision <= 0) return GeneralText(ToDecimal(a, 0), 20, 'E', culture);
            // The value is already cut to the type's digits here, so a larger precision adds no
            // digits; it only moves the point where exponent form starts. A precision of 0 means
            // the default.
            return GeneralText(ToDecimal(a, DefaultDigits(a)), precision <= 0 ? DefaultDigits(a) : precision,
                               spec == 'g' ? 'e' : 'E', culture);
        }
        default:
            return std::nullopt;
    }
}

// Walks a custom format, handing plain characters and their kind to `fn`; quoted text and
// backslash escapes arrive as literals. False on an unterminated quote.
template <typename Fn>
bool WalkCustom(std::string_view fmt, Fn&& fn) {
    for (size_t i = 0; i < fmt.size(); ++i) {
        const char c = fmt[i];
        if (c == '\\') {
            if (i + 1 < fmt.size()) fn(fmt.substr(++i, 1), true);
            continue;
        }
        if (c == '\'' || c == '"') {
            const size_t close = fmt.find(c, i + 1);
            if (close == std::string_view::npos) return false;
            fn(fmt.substr(i + 1, close - i - 1), true);
            i = close;
            continue;
        }
        fn(fmt.substr(i, 1), false);
    }
    return true;
}

// substr stops at the end of the text, so a sequence cut short compares unequal. The walk also
// visits the two following bytes, but they do not match, so each sign counts once.
bool IsPerMille(std::string_view fmt, size_t i) {
    return fmt.substr(i, 3) == "\xE2\x80\xB0";
}

// Up to three sections: positive, negative, zero.
bool SplitSections(std::string_view fmt, std::string_view (&sections)[3], int& count) {
    count = 1;
    size_t start = 0;
    for (size_t i = 0; i < fmt.size(); ++i) {
        const char c = fmt[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const size_t close = fmt.find(c, i + 1);
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (c == ';') {
            sections[count - 1] = fmt.substr(start, i - start);
            start = i + 1;
            if (count == 3) return true;  // anything past a third section is ignored
            ++count;
        }
    }
    sections[count - 1] = fmt.substr(start);
    return true;
}

// What one section asks for, gathered before any digit is printed. "#,##0.0#" gives 4 integer
// placeholders, at least 1 integer digit, between 1 and 2 decimals, and grouping.
struct Layout {
    int intPlaceholders = 0;
    int minIntDigits = 0;
    int maxDecimals = 0;
    int minDecimals = 0;
    // Power of ten applied to the value before rounding: +2 for each percent sign, +3 for each
    // per-mille sign, -3 for each scaling comma.
    int scaleAdjust = 0;
    bool grouping = false;
};

// First of two walks over a section: the counts must be complete before RenderCustom can know
// which place its first placeholder stands for. Literals have no effect on the layout.
bool Analyse(std::string_view section, Layout& layout) {
    int digitCount = 0;
    int firstZero = -1;
    int decimalPos = -1;
    int fracCount = 0;
    int thousandPos = -1;
    int thousandCount = 0;
    bool exponent = false;
    const std::string_view rest = section;
    bool ok = WalkCustom(section, [&](std::string_view piece, bool literal) {
        if (literal) return;
        const auto at = static_cast<size_t>(piece.data() - rest.data());
        switch (piece[0]) {
            case '0':
            case '#':
                if (decimalPos < 0) {
                    // Remembers the leftmost zero placeholder. Every integer placeholder from
                    // there on prints a digit, even a '#': "0##" forces three.
                    if (piece[0] == '0' && firstZero < 0) firstZero = digitCount;
                    ++digitCount;
                } else {
                    ++fracCount;
                    // A later zero also forces the places before it, so "0.#0" has two required
                    // decimals.
                    if (piece[0] == '0') layout.minDecimals = fracCount;
                }
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // A comma's meaning depends on what follows, so its position is only noted here.
                // Repeats at the same position are counted; once more digits have followed, the
                // earlier comma meant grouping. Commas before the first placeholder or after the
                // point do nothing.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        layout.grouping = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case 'E':
            case 'e':
                if (at + 1 < rest.size() &&
                    (rest[at + 1] == '+' || rest[at + 1] == '-' || rest[at + 1] == '0')) {
                    exponent = true;
                }
                break;
            default:
                if (IsPerMille(rest, at)) layout.scaleAdjust += 3;
                break;
        }
    });
    // Exponent layouts are not used by any text; refusing them beats printing them wrong.
    if (!ok || exponent) return false;
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
        // Commas directly before the point, or at the end of the integer placeholders, divide by
        // 1000 each: "0,," has two, so 1234567 gets scale 7 - 6 = 1 and prints as 1.
        if (thousandPos == decimalPos) {
            layout.scaleAdjust -= 3 * thousandCount;
        } else {
            layout.grouping = true;
        }
    }
    layout.intPlaceholders = digitCount;
    layout.minIntDigits = firstZero >= 0 ? digitCount - firstZero : 0;
    layout.maxDecimals = fracCount;
    return true;
}

Decimal ScaleAndRound(Decimal d, const Layout& layout) {
    // Moving the scale multiplies or divides exactly, with no floating-point error: 0.256 under
    // "0.0%" goes from scale 0 to 2, and keeping 2 + 1 digits gives 25.6. Zero stays at scale 0.
    if (!d.IsZero()) d.scale += layout.scaleAdjust;
    RoundAt(d, d.scale + layout.maxDecimals);
    return d;
}

// Second walk over the section, now printing. `d` must already be scaled and rounded for the same
// layout. Literals and characters without a format meaning are copied where they stand, percent
// signs included.
std::string RenderCustom(std::string_view section, const Layout& layout, const Decimal& d, bool withSign,
                         const Culture& culture) {
    std::string out;
    if (withSign) AppendSign(out, d);
    const int numInt = d.IsZero() ? 0 : std::max(d.scale, 0);
    const int fracAvail =
        d.IsZero() ? 0 : std::max(0, static_cast<int>(d.digits.size()) - std::max(d.scale, 0));
    const int outFrac = std::max(layout.minDecimals, fracAvail);
    int remaining = layout.intPlaceholders;
    int fracIndex = 0;
    bool inFraction = false;

    auto emitInt = [&](int place) {
        out += d.DigitAt(d.scale - 1 - place);
        if (layout.grouping && place > 0 && place % 3 == 0) out += culture.group;
    };
    // Digits that exceed the placeholders are not lost; they go out in front of the first one.
    // 12345 under "#-##" has three placeholders, so "12" comes first and the result is "123-45".
    auto emitLeadingDigits = [&] {
        for (int place = numInt - 1; place >= layout.intPlaceholders; --place)
            emitInt(place);
    };

    WalkCustom(section, [&](std::string_view piece, bool literal) {
        if (literal) {
            out += piece;
            return;
        }
        switch (piece[0]) {
            case '0':
            case '#':
                if (!inFraction) {
                    // True only at the first integer placeholder, because the next line counts
                    // down from there.
                    if (remaining == layout.intPlaceholders) emitLeadingDigits();
                    const int place = --remaining;
                    // Higher places stay blank unless the number reaches them or a zero
                    // placeholder forces them: 42 under "0000" gives "0042", under "####" just
                    // "42".
                    if (place < numInt || place < layout.minIntDigits) emitInt(place);
                } else if (++fracIndex <= outFrac) {
                    out += d.DigitAt(d.scale + fracIndex - 1);
                }
                break;
            case '.':
                if (!inFraction) {
                    inFraction = true;
                    // A section such as ".00" has no integer placeholder to trigger the leading
                    // digits, so the point does it: 12.5 still prints its 12.
                    if (layout.intPlaceholders == 0) emitLeadingDigits();
                    if (outFrac > 0) out += culture.decimal;
                }
                break;
            // Commas took effect in Analyse through grouping or scale, so they print nothing
            // themselves.
            case ',':
                break;
            default:
                out += piece;
                break;
        }
    });
    return out;
}

// The negative section is chosen by the value before rounding, the zero section by the result
// after it. Under "0.0;(0.0);-", -1.5 gives "(1.5)", while -0.01 rounds to zero and gives "-".
std::optional<std::string> CustomText(const FormatArg& a, std::string_view fmt, const Culture& culture) {
    std::string_view sections[3];
    int count = 0;
    if (!SplitSections(fmt, sections, count)) return std::nullopt;
    const Decimal value = ToDecimal(a, DefaultDigits(a));

    std::string_view section = sections[0];
    bool withSign = true;
    // The negative section supplies its own marking, so the automatic minus is switched off. An
    // empty one, as in "0.0;;-", leaves negatives to the first section with their sign.
    if (value.negative && !value.IsZero() && count >= 2 && !sections[1].empty()) {
        section = sections[1];
        withSign = false;
    }
    Layout layout;
    if (!Analyse(section, layout)) return std::nullopt;
    Decimal rounded = ScaleAndRound(value, layout);
    if (rounded.IsZero() && count >= 3 && !sections[2].empty()) {
        Layout zeroLayout;
        if (!Analyse(sections[2], zeroLayout)) return std::nullopt;
        return RenderCustom(sections[2], zeroLayout, Decimal{}, false, culture);
    }
    if (rounded.IsZero() && !withSign) {
        // Rounded to zero from the negative section: zero has no sign, so use the first one.
        section = sections[0];
        if (!Analyse(section, layout)) return std::nullopt;
        return RenderCustom(section, layout, Decimal{}, false, culture);
    }
    return RenderCustom(section, layout, rounded, withSign, culture);
}

// Plain range tests, unlike the <cctype> functions, do not depend on the locale and accept
// negative char values, which bytes of UTF-8 text can be.
bool IsAsciiAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Strings, bools and chars ignore the format. With an empty format there is always a result, which
// ToString depends on; only a numeric format that cannot be applied returns empty.
std::optional<std::string> FormatValue(const FormatArg& a, std::string_view fmt, const Culture& culture) {
    switch (a.kind) {
        case FormatArg::Kind::String:
            return std::string(a.s);
        case FormatArg::Kind::Bool:
            return std::string(a.i ? "True" : "False");
        case FormatArg::Kind::Char:
            return std::string(1, static_cast<char>(a.u));
        default:
            break;
    }
    if (a.kind == FormatArg::Kind::Float || a.kind == FormatArg::Kind::Double) {
        // Must be caught before ToDecimal, which can handle finite values only. Neither the format
        // nor the culture affects these texts.
        if (std::isnan(a.d)) return std::string("NaN");
        if (std::isinf(a.d)) return std::string(a.d < 0 ? "-Infinity" : "Infinity");
    }
    if (fmt.empty()) {
        if (IsIntegerKind(a.kind)) return GeneralText(ToDecimal(a, 0), 20, 'E', culture);
        return GeneralText(ToDecimal(a, DefaultDigits(a)), DefaultDigits(a), 'E', culture);
    }
    // One letter and at most two digits is a standard format; anything else is custom.
    if (IsAsciiAlpha(fmt[0]) && std::all_of(fmt.begin() + 1, fmt.end(), IsDigit)) {
        int precision = -1;
        if (fmt.size() > 1) {
            precision = 0;
            for (char c : fmt.substr(1)) {
                precision = precision * 10 + (c - '0');
                // The limit is on the value, not the number of digits: "D005" is accepted as 5,
                // "D100" is refused. Leaving inside the loop also keeps a long run of digits from
                // overflowing.
                if (precision > kMaxPrecision) return std::nullopt;
            }
        }
        return StandardText(a, fmt[0], precision, culture);
    }
    return CustomText(a, fmt, culture);
}

// Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a two-byte letter takes one
// column of the alignment width.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// `format` is a view into the pattern and is valid only as long as the pattern is. Oversized
// numbers are flagged, not treated as a parse failure, so the caller can copy the whole token as
// one piece.
struct Token {
    size_t index = 0;
    bool indexTooLarge = false;
    int alignment = 0;
    bool alignmentTooWide = false;
    std::string_view format;
};

size_t SkipSpaces(std::string_view p, size_t j) {
    while (j < p.size() && p[j] == ' ')
        ++j;
    return j;
}

// Parses "{index[,alignment][:format]}" starting at the brace; false when it is not a token.
bool ParseToken(std::string_view p, size_t start, Token& tok, size_t& end) {
    size_t j = start + 1;
    if (j >= p.size() || !IsDigit(p[j])) return false;
    size_t digits = 0;
    while (j < p.size() && IsDigit(p[j])) {
        if (++digits > kMaxArgIndexDigits) {
            tok.indexTooLarge = true;
        } else {
            tok.index = tok.index * 10 + size_t(p[j] - '0');
        }
        ++j;
    }
    j = SkipSpaces(p, j);
    if (j < p.size() && p[j] == ',') {
        j = SkipSpaces(p, j + 1);
        bool left = false;
        if (j < p.size() && p[j] == '-') {
            left = true;
            ++j;
        }
        if (j >= p.size() || !IsDigit(p[j])) return false;
        int width = 0;
        while (j < p.size() && IsDigit(p[j])) {
            // Stops growing once past the limit, so further digits are consumed without
            // overflowing.
            if (width <= kMaxAlignment) width = width * 10 + (p[j] - '0');
            ++j;
        }
        if (width > kMaxAlignment) tok.alignmentTooWide = true;
        tok.alignment = left ? -width : width;
        j = SkipSpaces(p, j);
    }
    if (j < p.size() && p[j] == ':') {
        const size_t fmtStart = ++j;
        // The format runs to the first closing brace, quoted or not, and an opening brace inside
        // it rejects the token.
        while (j < p.size() && p[j] != '}') {
            if (p[j] == '{') return false;
            ++j;
        }
        tok.format = p.substr(fmtStart, j - fmtStart);
    }
    if (j >= p.size() || p[j] != '}') return false;
    end = j + 1;
    return true;
}

// Built on first use, which makes it usable from other static initialisers, and starts with the
// default separators. Device returns a reference to this same object, so a reference held earlier
// sees what SetDevice stores.
Culture& DeviceCulture() {
    static Culture culture;
    return culture;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture culture;
    return culture;
}

const Culture& Culture::Device() {
    return DeviceCulture();
}

void Culture::SetDevice(Culture culture) {
    DeviceCulture() = std::move(culture);
}

// Copies plain text up to the next brace, then handles an escape, a stray brace or a token.
// Inserted text is not scanned again, so an argument that itself contains "{1}" appears as
// written.
std::string FormatWithCulture(const Culture& culture, std::string_view pattern,
                              std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 8 * args.size());
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t brace = pattern.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(pattern, i);
            break;
        }
        out.append(pattern, i, brace - i);
        i = brace;
        // Pairs are matched from the left: "{{0}}" gives "{0}", while "{{{0}" gives one brace
        // followed by the filled token.
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == pattern[i];
        if (pattern[i] == '}' || doubled) {
            // "}}" and "{{" are escapes; a lone "}" is kept as it stands.
            out += pattern[i];
            i += doubled ? 2 : 1;
            continue;
        }
        Token tok;
        size_t end = 0;
        if (!ParseToken(pattern, i, tok, end)) {
            // Only the brace is consumed, so a good token further on is still found: in "{0:{1}"
            // the text "{0:" stays and {1} is filled.
            out += '{';
            ++i;
            continue;
        }
        std::optional<std::string> text;
        if (!tok.indexTooLarge && !tok.alignmentTooWide && tok.index < args.size()) {
            text = FormatValue(args[tok.index], tok.format, culture);
        }
        if (!text) {
            // Too large an index or width, a missing argument and a refused format all end here,
            // with the token kept as typed.
            out.append(pattern, i, end - i);
        } else {
            const auto width = static_cast<size_t>(std::abs(tok.alignment));
            const size_t length = CodePoints(*text);
            const size_t pad = width > length ? width - length : 0;
            // A positive alignment pads on the left and a negative one on the right; text longer
            // than the width is never cut.
            if (tok.alignment > 0) out.append(pad, ' ');
            out += *text;
            if (tok.alignment < 0) out.append(pad, ' ');
        }
        i = end;
    }
    return out;
}

std::string ToString(float value, const Culture& culture) {
    // The dereference needs no check because an empty format always yields a text.
    return *FormatValue(FormatArg(value), {}, culture);
}

std::string ToString(double value, const Culture& culture) {
    return *FormatValue(FormatArg(value), {}, culture);
}

std::string ToString(int value) {
    return std::to_string(value);
}
std::string ToString(int64_t value) {
    return std::to_string(value);
}
std::string ToString(uint64_t value) {
    return std::to_string(value);
}

std::optional<std::string> TryFormatNumber(double value, bool isFloat, std::string_view fmt,
                                           const Culture& culture) {
    // Narrowing back to float selects the 7-digit limit; passed on as a double, the same value
    // would show its widening noise.
    return isFloat ? FormatValue(FormatArg(static_cast<float>(value)), fmt, culture)
                   : FormatValue(FormatArg(value), fmt, culture);
}

std::string FormatNumber(double value, bool isFloat, std::string_view fmt, const Culture& culture) {
    if (auto text = TryFormatNumber(value, isFloat, fmt, culture)) return *text;
    // The empty format always succeeds, so the empty string is not a result callers will see.
    return TryFormatNumber(value, isFloat, {}, culture).value_or(std::string());
}

}  // namespace eng
