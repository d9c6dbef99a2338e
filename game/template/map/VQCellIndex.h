#pragma once
// An integer grid coordinate with value equality, for map logic that keys cells by coordinate.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace cafe {

struct VQCellIndex {
    int x = 0;
    int y = 0;

    VQCellIndex() = default;
    VQCellIndex(int posX, int posY) : x(posX), y(posY) {}

    bool IsValid() const { return x >= 0 && y >= 0; }

    static bool Equals(const VQCellIndex& a, const VQCellIndex& b) { return a.x == b.x && a.y == b.y; }
    bool Equals(const VQCellIndex& other) const { return Equals(*this, other); }
    // The form taking any object: false unless it is a cell index itself.
    template <class T>
    bool Equals(const T& other) const {
        if constexpr (std::is_same_v<T, VQCellIndex>)
            return Equals(*this, other);
        else
            return false;
    }
    friend bool operator==(const VQCellIndex& a, const VQCellIndex& b) { return Equals(a, b); }
    friend bool operator!=(const VQCellIndex& a, const VQCellIndex& b) { return !Equals(a, b); }

    // y XOR (x << 16) on 32 bits; the shift works on the unsigned bits so a negative x is defined.
    static int32_t GetHashCode(const VQCellIndex& c) {
        const uint32_t bits = uint32_t(c.y) ^ (uint32_t(c.x) << 16);
        return int32_t(bits);
    }
    int32_t GetHashCode() const { return GetHashCode(*this); }

    // "(x,y)"
    std::string ToString() const;
};

}  // namespace cafe

template <>
struct std::hash<cafe::VQCellIndex> {
    size_t operator()(const cafe::VQCellIndex& c) const noexcept { return size_t(uint32_t(c.GetHashCode())); }
};
