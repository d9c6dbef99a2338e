#pragma once
// Little-endian reader of the save-record encodings. The first read past the end (or any
// malformed value) puts the reader in a failed state: every later read fails too, leaves its
// output untouched and the value-returning forms give 0, false or empty.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"

namespace eng {

class BinaryReader {
public:
    explicit BinaryReader(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {}
    explicit BinaryReader(std::span<const uint8_t> bytes) : _bytes(bytes.begin(), bytes.end()) {}

    bool Ok() const { return !_failed; }
    bool Failed() const { return _failed; }
    size_t Position() const { return _pos; }
    size_t Remaining() const { return _failed ? 0 : _bytes.size() - _pos; }
    // Puts the reader in the failed state, for values a caller finds malformed.
    void Fail() { _failed = true; }

    bool ReadByte(uint8_t& out);
    // Any non-zero byte reads true.
    bool ReadBool(bool& out);
    bool ReadInt32(int32_t& out);
    bool ReadUInt32(uint32_t& out);
    bool ReadInt64(int64_t& out);
    bool ReadUInt64(uint64_t& out);
    bool ReadFloat(float& out);
    bool ReadDouble(double& out);
    // Invalid UTF-8 reads as U+FFFD; a length prefix longer than five bytes, or a length past
    // the end of the data, fails.
    bool ReadString(std::string& out);
    bool ReadDateTime(DateTime& out);
    bool Read7BitEncodedInt(uint32_t& out);

    template <class E>
    requires std::is_enum_v<E>
    bool ReadEnum(E& out) {
        int32_t v;
        if (!ReadInt32(v)) return false;
        out = static_cast<E>(v);
        return true;
    }

    // An int32 count that must be non-negative and leave room for `count` items of at least
    // `minItemBytes` each; otherwise the reader fails before any item is read.
    bool ReadCount(int32_t& out, size_t minItemBytes);

    // Reads a count, then calls `item(reader)` (returning bool) that many times; stops and
    // fails at the first item that does not read.
    template <class F>
    bool ReadItems(size_t minItemBytes, F&& item) {
        int32_t n;
        if (!ReadCount(n, minItemBytes)) return false;
        for (int32_t i = 0; i < n; ++i) {
            if (!item(*this) || _failed) {
                _failed = true;
                return false;
            }
        }
        return true;
    }

    uint8_t ReadByte() { return ReadOr<uint8_t>(&BinaryReader::ReadByte); }
    bool ReadBool() { return ReadOr<bool>(&BinaryReader::ReadBool); }
    int32_t ReadInt32() { return ReadOr<int32_t>(&BinaryReader::ReadInt32); }
    int64_t ReadInt64() { return ReadOr<int64_t>(&BinaryReader::ReadInt64); }
    uint64_t ReadUInt64() { return ReadOr<uint64_t>(&BinaryReader::ReadUInt64); }
    float ReadFloat() { return ReadOr<float>(&BinaryReader::ReadFloat); }
    double ReadDouble() { return ReadOr<double>(&BinaryReader::ReadDouble); }
    std::string ReadString() { return ReadOr<std::string>(&BinaryReader::ReadString); }
    DateTime ReadDateTime() { return ReadOr<DateTime>(&BinaryReader::ReadDateTime); }

private:
    template <class T>
    T ReadOr(bool (BinaryReader::*read)(T&)) {
        T v{};
        (this->*read)(v);
        return v;
    }
    bool Take(size_t n, const uint8_t*& p);

    std::vector<uint8_t> _bytes;
    size_t _pos = 0;
    bool _failed = false;
};

}  // namespace eng
