/*
 * Specifies the text formatter through tables of pattern, arguments and expected text, compared as
 * exact strings. A placeholder holds an argument index, an optional alignment and an optional
 * format, which is either a standard letter with a precision or a custom digit pattern. A token
 * that cannot be filled stays in the output as written instead of raising an error. Separators
 * come from a culture, and the tables use the invariant one unless they pass another.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace eng {
namespace {

struct FormatCase {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

// Runs each row and names its pattern in a failure. The invariant default keeps the tables
// independent of the device culture.
void RunTable(const std::vector<FormatCase>& cases, const Culture& culture = Culture::Invariant()) {
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FormatWithCulture(culture, c.pattern, std::span<const FormatArg>(c.args)), c.expected);
    }
}

TEST(FormatTest, FillsPlaceholdersInAnyOrderAndRepeatsThem) {
    // Bytes outside placeholders, UTF-8 included, are copied through, and a percent sign has no
    // meaning there. The smallest int64 is a case of its own because its magnitude does not fit in
    // int64.
    RunTable({
        {"{0}", {5}, "5"},
        {"{0}/{1}", {3, 10}, "3/10"},
        {"({0},{1})", {-1, 2}, "(-1,2)"},
        {"{1} before {0}, {1} again", {"a", "b"}, "b before a, b again"},
        {"{0}d {1}h", {int64_t{2}, 5}, "2d 5h"},
        {"\xC2\xA2 {0}", {7}, "\xC2\xA2 7"},
        {"+{0}%", {15}, "+15%"},
        {"100%", {}, "100%"},
        {"{0} {1} {2}", {true, 'x', std::string("text")}, "True x text"},
        {"{0}|{1}",
         {std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()},
         "-9223372036854775808|18446744073709551615"},
    });
}

TEST(FormatTest, DefaultFloatTextKeepsSevenDigitsAndDoubleFifteen) {
    const float product = 1.2f * 100;  // 120.00001 in single precision
    // Seven significant digits hide the single-precision error, so 120.00001 prints as 120. Floats
    // switch to exponent form at 1E+07 and below 0.0001, and negative zero loses its sign.
    RunTable({
        {"{0}", {20.f}, "20"},
        {"{0}", {0.f}, "0"},
        {"{0}", {-0.f}, "0"},
        {"{0}", {product}, "120"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {3.5f}, "3.5"},
        {"{0}", {1.f / 3}, "0.3333333"},
        {"{0}", {1.0 / 3}, "0.333333333333333"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {-2.5f}, "-2.5"},
        {"{0}", {1234567.f}, "1234567"},
        {"{0}", {1e7f}, "1E+07"},
        {"{0}", {0.0001f}, "0.0001"},
        {"{0}", {0.00001f}, "1E-05"},
        {"{0}", {std::nanf("")}, "NaN"},
        {"{0}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
    });
    EXPECT_EQ(ToString(product), "120");
    EXPECT_EQ(ToString(0.615f), "0.615");
    EXPECT_EQ(ToString(2.675), "2.675");
    EXPECT_EQ(ToString(-7), "-7");
}

TEST(FormatTest, CustomFormatsRoundHalfAwayFromZeroOnTheShortDecimalForm) {
    // The double 2.675 is stored slightly below its decimal value, so rounding the binary number
    // would give 2.67; rounding the short decimal text gives 2.68. Rounding can carry into new
    // digits, as 99.9995 becomes 100, and a negative value that rounds to zero drops its minus. A
    // '#' prints no digit for a leading zero, hence ".5".
    RunTable({
        {"{0:0.##}", {0.615f}, "0.62"},
        {"{0:0.##}", {2.675}, "2.68"},
        {"{0:0.##}", {2.675f}, "2.68"},
        {"{0:0.##}", {123.456f}, "123.46"},
        {"{0:0.##}K", {99999.5f / 1000}, "100K"},
        {"{0:0.##}", {12}, "12"},
        {"{0:0.##}", {3.5f}, "3.5"},
        {"{0:0.##}", {-2.5f}, "-2.5"},
        {"{0:0.##}", {-0.001f}, "0"},
        {"{0:0.##}", {-0.f}, "0"},
        {"{0:0.#}", {1.25f}, "1.3"},
        {"{0:0.#}", {-1.25f}, "-1.3"},
        {"x{0:0.#}", {2.f}, "x2"},
        {"{0:0.00}%", {5.f}, "5.00%"},
        {"{0:0.00}", {0.005}, "0.01"},
        {"{0:0}", {2.5}, "3"},
        {"{0:0}", {-2.5}, "-3"},
        {"{0:0}", {0.4f}, "0"},
        {"{0:#.##}", {0.5f}, ".5"},
        {"{0:000}", {7}, "007"},
    });
}

TEST(FormatTest, GroupedCustomFormatsShowNoSeparatorBelowOneThousand) {
    // Separators appear only where a digit stands to their left, so 999.5 has none. In the last
    // row the comma divides instead: 1234567 / 1000 = 1234.567, which rounds to 1235.
    RunTable({
        {"${0:#,###,###.##}", {999.5f}, "$999.5"},
        {"${0:#,###,###.##}", {1234.5f}, "$1,234.5"},
        {"${0:#,###,###.##}", {1234.56f}, "$1,234.56"},
        {"${0:#,###,###.##}", {1234567.8}, "$1,234,567.8"},
        {"${0:#,###,###.##}", {1234567890}, "$1,234,567,890"},
        {"{0:#,###.##}", {1000}, "1,000"},
        {"{0:#,###.##}", {-4321.125}, "-4,321.13"},
        // Commas right before the point scale by 1000 instead of grouping.
        {"{0:0,K}", {1234567}, "1235K"},
    });
}

TEST(FormatTest, CustomFormatsHonourPercentQuotesEscapesAndSections) {
    // A bare percent sign multiplies by 100, while an escaped one is plain text. Sections stand
    // for positive, negative and zero, and the choice takes rounding into account: 0.01 shows as
    // 0.0 and so uses the zero section. With two sections, -0.01 falls back to the first and shows
    // no sign. The negative section prints no minus of its own.
    RunTable({
        {"{0:0%}", {0.25}, "25%"},
        {"{0:0.0\\%}", {5.f}, "5.0%"},
        {"{0:0.0' K'}", {1.5f}, "1.5 K"},
        {"{0:0.0;(0.0);zero}", {-1.5}, "(1.5)"},
        {"{0:0.0;(0.0);zero}", {0.01}, "zero"},
        {"{0:0.0;(0.0);zero}", {2}, "2.0"},
        {"{0:0.0;(0.0)}", {-0.01}, "0.0"},
    });
}

TEST(FormatTest, StandardFormatsPadGroupAndFixDecimals) {
    // The D precision is a minimum digit count that leaves out the sign, so -5 gives -05 and 123
    // stays whole. N without a precision means two decimals. X prints a negative int as 32-bit
    // two's complement, hence eight Fs for -1.
    RunTable({
        {"{0:D2}", {5}, "05"},
        {"{0:D2}:{1:D2}:{2:D2}", {1, 0, 59}, "01:00:59"},
        {"{0:D4}", {7}, "0007"},
        {"#{0:D4}", {42}, "#0042"},
        {"{0:D2}", {123}, "123"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D}", {0}, "0"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N1} %", {12.345f}, "12.3 %"},
        {"{0:N2} %", {12.345f}, "12.35 %"},
        {"{0:N2}", {1234.5}, "1,234.50"},
        {"{0:N2}", {-0.001}, "0.00"},
        {"{0:N}", {1.f}, "1.00"},
        {"{0:F2}", {3.14159}, "3.14"},
        {"{0:F2}", {3}, "3.00"},
        {"{0:F2}", {1234.5}, "1234.50"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-0.4f}, "0"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:G}", {1e20}, "1E+20"},
    });
}

TEST(FormatTest, AlignmentPadsByCharactersNotBytes) {
    // Positive widths align right and negative ones left, after the format is applied; longer text
    // is never cut. The accented letter takes two bytes but counts as one character, so width 3
    // adds two spaces.
    RunTable({
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,4:D2}]", {7}, "[  07]"},
        {"[{0,3}]", {"\xC3\xA9"}, "[  \xC3\xA9]"},
        {"[{0,2}]", {12345}, "[12345]"},
        {"[{0 , -3 :D2}]", {1}, "[01 ]"},
    });
}

TEST(FormatTest, MalformedTokensStayLiteralWhileGoodTokensAreFilled) {
    // Doubled braces escape, so "{{{0}}}" is a literal brace, the argument and a literal brace.
    // When a token breaks off at another opening brace, its start stays literal and scanning
    // resumes there: "{0{1}}" gives "{0", then b, then "}". An empty format after the colon counts
    // as none. An index without an argument, D on a fraction, and oversized widths or precisions
    // all leave the token as it was.
    RunTable({
        {"{", {1}, "{"},
        {"}", {1}, "}"},
        {"{0", {1}, "{0"},
        {"{x}", {1}, "{x}"},
        {"{5}", {1}, "{5}"},
        {"{0}{1}", {1}, "1{1}"},
        {"{0:}", {7}, "7"},
        {"{-1}", {1}, "{-1}"},
        {"{ 0}", {1}, "{ 0}"},
        {"{0,}", {1}, "{0,}"},
        {"{0,x}", {1}, "{0,x}"},
        {"{{0}}", {1}, "{0}"},
        {"{{{0}}}", {1}, "{1}"},
        {"{0}}", {1}, "1}"},
        {"{0{1}}", {"a", "b"}, "{0b}"},
        {"{0:N2 {1}", {1, 2}, "{0:N2 2"},
        {"{1} and {0", {"a", "b"}, "b and {0"},
        {"Level {0} of {2}", {3, 9}, "Level 3 of {2}"},
        {"{0:D2}", {1.5f}, "{0:D2}"},
        {"{0:Z3}", {1}, "{0:Z3}"},
        {"{0:D100}", {1}, "{0:D100}"},
        {"{0:0.0'}", {1}, "{0:0.0'}"},
        {"{0:0.0E+0}", {1.5}, "{0:0.0E+0}"},
        {"{0,99999999}", {1}, "{0,99999999}"},
        {"{99999999999}", {1}, "{99999999999}"},
        {"%s%n%d {0}", {1}, "%s%n%d 1"},
    });
}

TEST(FormatTest, StringArgumentsIgnoreNumberFormats) {
    // A null C string formats as empty text, and "7" stays unpadded under D4 because it is text,
    // not a number.
    RunTable({
        {"{0:0.##}", {"abc"}, "abc"},
        {"{0:D4}", {std::string_view("7")}, "7"},
        {"{0}", {static_cast<const char*>(nullptr)}, ""},
    });
}

TEST(FormatTest, CultureSetsTheSeparators) {
    // Decimal separator first, then group separator. Patterns still use '.' and ',' in their fixed
    // roles; only the output changes.
    const Culture comma{",", "."};
    RunTable(
        {
            {"{0:N2}", {1234.5}, "1.234,50"},
            {"{0:0.##}K", {123.456f}, "123,46K"},
            {"{0:#,###,###.##}", {1234567.25}, "1.234.567,25"},
            {"{0}", {0.5f}, "0,5"},
        },
        comma);
    EXPECT_EQ(Format("{0:N2}", 1234.5), "1,234.50");

    // The device culture is shared by the whole process, so it is saved here and put back at the
    // end, or later tests would inherit the comma. Nothing in between returns early.
    const Culture saved = Culture::Device();
    Culture::SetDevice(comma);
    EXPECT_EQ(FormatWithCulture(Culture::Device(), "{0:0.##}", 2.5f), "2,5");
    // Format without a culture stays invariant even while the device culture uses a comma.
    EXPECT_EQ(Format("{0:0.##}", 2.5f), "2.5");
    Culture::SetDevice(saved);
}

TEST(FormatTest, VariadicAndListFormsAgree) {
    EXPECT_EQ(Format("{0}-{1}-{2}", 1, 2.5f, "x"), "1-2.5-x");
    EXPECT_EQ(Format("{0}-{1}-{2}", {1, 2.5f, "x"}), "1-2.5-x");
    EXPECT_EQ(Format("no tokens"), "no tokens");
    // With no arguments a placeholder has nothing to refer to and stays literal.
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(FormatTest, FormatNumberFallsBackToTheDefaultText) {
    EXPECT_EQ(FormatNumber(0.615f, true, "0.##", Culture::Invariant()), "0.62");
    EXPECT_EQ(FormatNumber(0.615, false, "0.##", Culture::Invariant()), "0.62");
    // D2 cannot show a fraction. FormatNumber then gives the default text, whereas TryFormatNumber
    // returns an empty optional, leaving the caller to choose what to do.
    EXPECT_EQ(FormatNumber(2.5, false, "D2", Culture::Invariant()), "2.5");
    EXPECT_FALSE(TryFormatNumber(2.5, false, "D2").has_value());
}

}  // namespace
}  // namespace eng
