/*
 * Reads little-endian values, length-prefixed strings and item counts from a block of bytes. Every
 * read goes through Take, which checks the bounds and moves the position. The first failure sets a
 * flag that makes all later reads fail too, so a caller can run a series of reads and still notice
 * the error at the end. An output is written only when its read succeeds.
 */
#include "engine/io/BinaryReader.h"

#include <bit>
#include <limits>

namespace eng {

namespace {

void AppendReplacement(std::string& out) {
    out.append("\xEF\xBF\xBD");
}

// Replaces each maximal invalid subpart with U+FFFD, as the usual UTF-8 decoders do.
std::string SanitizeUtf8(const uint8_t* s, size_t n) {
    std::string out;
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        const uint8_t b = s[i];
        if (b < 0x80) {
            out.push_back(char(b));
            ++i;
            continue;
        }
        size_t len = 0;
        // The lead byte narrows only the second byte: 0xE0 and 0xF0 raise the lower bound to
        // refuse overlong forms, 0xED lowers the upper one to refuse surrogates, and 0xF4 to stay
        // within U+10FFFF.
        uint8_t lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b == 0xE0) {
            len = 3, lo = 0xA0;
        } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
            len = 3;
        } else if (b == 0xED) {
            len = 3, hi = 0x9F;
        } else if (b == 0xF0) {
            len = 4, lo = 0x90;
        } else if (b >= 0xF1 && b <= 0xF3) {
            len = 4;
        } else if (b == 0xF4) {
            len = 4, hi = 0x8F;
        }
        // A stray continuation byte or a byte that can never lead a sequence.
        if (len == 0) {
            AppendReplacement(out);
            ++i;
            continue;
        }
        size_t j = 1;
        for (; j < len && i + j < n; ++j) {
            const uint8_t c = s[i + j];
            const uint8_t l = j == 1 ? lo : 0x80, h = j == 1 ? hi : 0xBF;
            if (c < l || c > h) break;
        }
        if (j == len) {
            out.append(reinterpret_cast<const char*>(s + i), len);
        } else {
            AppendReplacement(out);
        }
        // Skips only the bytes that fitted. For E2 82 41, j stops at 2, one replacement is
        // written, and 41 is then read as "A".
        i += j;
    }
    return out;
}

}  // namespace

bool BinaryReader::Take(size_t n, const uint8_t*& p) {
    // Comparing n with what remains, instead of adding it to _pos, cannot overflow for a huge n.
    if (_failed || _bytes.size() - _pos < n) {
        _failed = true;
        return false;
    }
    p = _bytes.data() + _pos;
    _pos += n;
    return true;
}

bool BinaryReader::ReadByte(uint8_t& out) {
    const uint8_t* p;
    if (!Take(1, p)) return false;
    out = p[0];
    return true;
}

bool BinaryReader::ReadBool(bool& out) {
    uint8_t b;
    if (!ReadByte(b)) return false;
    out = b != 0;
    return true;
}

bool BinaryReader::ReadUInt32(uint32_t& out) {
    const uint8_t* p;
    if (!Take(4, p)) return false;
    // Built with shifts, so the result does not depend on the byte order of the machine.
    out = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return true;
}

bool BinaryReader::ReadInt32(int32_t& out) {
    uint32_t u;
    if (!ReadUInt32(u)) return false;
    out = int32_t(u);
    return true;
}

bool BinaryReader::ReadUInt64(uint64_t& out) {
    const uint8_t* p;
    if (!Take(8, p)) return false;
    uint64_t v = 0;
    // Starts at the last byte, which is the most significant.
    for (int i = 7; i >= 0; --i)
        v = v << 8 | p[i];
    out = v;
    return true;
}

bool BinaryReader::ReadInt64(int64_t& out) {
    uint64_t u;
    if (!ReadUInt64(u)) return false;
    out = int64_t(u);
    return true;
}

bool BinaryReader::ReadFloat(float& out) {
    uint32_t u;
    if (!ReadUInt32(u)) return false;
    out = std::bit_cast<float>(u);
    return true;
}

bool BinaryReader::ReadDouble(double& out) {
    uint64_t u;
    if (!ReadUInt64(u)) return false;
    out = std::bit_cast<double>(u);
    return true;
}

bool BinaryReader::ReadDateTime(DateTime& out) {
    int64_t v;
    if (!ReadInt64(v)) return false;
    out = DateTime::FromBinary(v);
    return true;
}

// Each byte holds seven bits, lowest group first, and its top bit says that more follow. AC 02
// gives 0x2C + (2 << 7) = 44 + 256 = 300.
bool BinaryReader::Read7BitEncodedInt(uint32_t& out) {
    uint32_t v = 0;
    for (int i = 0; i < 5; ++i) {
        uint8_t b;
        if (!ReadByte(b)) return false;
        // The fifth byte carries the top four bits and never continues.
        if (i == 4 && b > 0x0F) break;
        v |= uint32_t(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) {
            out = v;
            return true;
        }
    }
    _failed = true;
    return false;
}

bool BinaryReader::ReadString(std::string& out) {
    uint32_t len;
    if (!Read7BitEncodedInt(len)) return false;
    if (len > uint32_t(std::numeric_limits<int32_t>::max())) {
        _failed = true;
        return false;
    }
    const uint8_t* p;
    if (!Take(len, p)) return false;
    // The length counts stored bytes; the result can be longer, since one invalid byte becomes
    // three.
    out = SanitizeUtf8(p, len);
    return true;
}

// Refuses a count that the remaining bytes cannot hold, before the caller sizes or loops by it.
// With 100 bytes left and items of at least 8, up to 12 pass. Dividing avoids the overflow that n
// * m could cause.
bool BinaryReader::ReadCount(int32_t& out, size_t minItemBytes) {
    int32_t n;
    if (!ReadInt32(n)) return false;
    const size_t m = minItemBytes > 0 ? minItemBytes : 1;  // no item is ever empty
    if (n < 0 || size_t(n) > Remaining() / m) {
        _failed = true;
        return false;
    }
    out = n;
    return true;
}

}  // namespace eng
