#pragma once
// Where content sits in a rectangle: rows upper, middle, lower; columns left, centre, right.
namespace eng {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) {
    return float(int(a) % 3) * 0.5f;
}
// 0 upper, 0.5 middle, 1 lower (measured from the top).
inline float VerticalFractionFromTop(TextAnchor a) {
    return float(int(a) / 3) * 0.5f;
}

}  // namespace eng
