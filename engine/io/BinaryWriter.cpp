/*
 * Appends values to one growing buffer, low byte first, with signed and floating-point values
 * passing through the unsigned form of the same width.
 */
#include "engine/io/BinaryWriter.h"

#include <bit>
#include <cstring>

namespace eng {

void BinaryWriter::WriteUInt32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
        _bytes.push_back(uint8_t(v >> (8 * i)));
}

void BinaryWriter::WriteInt32(int32_t v) {
    WriteUInt32(uint32_t(v));
}

void BinaryWriter::WriteUInt64(uint64_t v) {
    for (int i = 0; i < 8; ++i)
        _bytes.push_back(uint8_t(v >> (8 * i)));
}

void BinaryWriter::WriteInt64(int64_t v) {
    WriteUInt64(uint64_t(v));
}

void BinaryWriter::WriteFloat(float v) {
    WriteUInt32(std::bit_cast<uint32_t>(v));
}

void BinaryWriter::WriteDouble(double v) {
    WriteUInt64(std::bit_cast<uint64_t>(v));
}

void BinaryWriter::Write7BitEncodedInt(uint32_t v) {
    // Low seven bits go out first, with the top bit set while more follow: 300 becomes 0xAC, 0x02,
    // and 0 still writes one byte.
    while (v >= 0x80) {
        _bytes.push_back(uint8_t(v | 0x80));
        v >>= 7;
    }
    _bytes.push_back(uint8_t(v));
}

void BinaryWriter::WriteString(std::string_view utf8) {
    Write7BitEncodedInt(uint32_t(utf8.size()));
    _bytes.insert(_bytes.end(), utf8.begin(), utf8.end());
}

}  // namespace eng
