#pragma once
// Little-endian writer of the save-record encodings into a growing byte buffer.
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/io/OrderedMap.h"

namespace eng {

class BinaryWriter {
public:
    void WriteByte(uint8_t v) { _bytes.push_back(v); }
    void WriteBool(bool v) { _bytes.push_back(v ? 1 : 0); }
    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteInt64(int64_t v);
    void WriteUInt64(uint64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    // 7-bit length prefix of the byte count, then the UTF-8 bytes as given.
    void WriteString(std::string_view utf8);
    void WriteDateTime(const DateTime& v) { WriteInt64(v.ToBinary()); }
    void Write7BitEncodedInt(uint32_t v);

    template <class E>
    requires std::is_enum_v<E>
    void WriteEnum(E v) { WriteInt32(static_cast<int32_t>(v)); }

    // int32 count, then each item through `item(writer, value)`.
    template <class List, class F>
    void WriteList(const List& list, F&& item) {
        WriteInt32(static_cast<int32_t>(list.size()));
        for (const auto& v : list)
            item(*this, v);
    }
    // int32 count, then each pair in map order.
    template <class K, class V, class FK, class FV>
    void WriteMap(const OrderedMap<K, V>& map, FK&& key, FV&& value) {
        WriteInt32(static_cast<int32_t>(map.Count()));
        for (const auto& [k, v] : map) {
            key(*this, k);
            value(*this, v);
        }
    }

    const std::vector<uint8_t>& Bytes() const { return _bytes; }
    std::vector<uint8_t> TakeBytes() { return std::move(_bytes); }
    size_t Size() const { return _bytes.size(); }

private:
    std::vector<uint8_t> _bytes;
};

}  // namespace eng
