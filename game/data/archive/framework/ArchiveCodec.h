#pragma once
// Field codecs shared by the records: one Put/Get pair per stored kind, and maps and lists of
// them. Every Get leaves its output untouched when the read fails, so a cut file keeps the
// values read before the cut and the defaults after it.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/OrderedMap.h"

namespace cafe {

class ArchiveCodec {
public:
    static void Put(eng::BinaryWriter& w, int32_t v) { w.WriteInt32(v); }
    static void Put(eng::BinaryWriter& w, bool v) { w.WriteBool(v); }
    static void Put(eng::BinaryWriter& w, float v) { w.WriteFloat(v); }
    static void Put(eng::BinaryWriter& w, uint64_t v) { w.WriteUInt64(v); }
    static void Put(eng::BinaryWriter& w, const std::string& v) { w.WriteString(v); }
    static void Put(eng::BinaryWriter& w, const eng::DateTime& v) { w.WriteDateTime(v); }
    template <class E>
    requires std::is_enum_v<E>
    static void Put(eng::BinaryWriter& w, E v) { w.WriteEnum(v); }

    static bool Get(eng::BinaryReader& r, int32_t& v) { return r.ReadInt32(v); }
    static bool Get(eng::BinaryReader& r, bool& v) { return r.ReadBool(v); }
    static bool Get(eng::BinaryReader& r, float& v) { return r.ReadFloat(v); }
    static bool Get(eng::BinaryReader& r, uint64_t& v) { return r.ReadUInt64(v); }
    static bool Get(eng::BinaryReader& r, std::string& v) { return r.ReadString(v); }
    static bool Get(eng::BinaryReader& r, eng::DateTime& v) { return r.ReadDateTime(v); }
    template <class E>
    requires std::is_enum_v<E>
    static bool Get(eng::BinaryReader& r, E& v) { return r.ReadEnum(v); }

    // Smallest encoding of a kind, for checking stored counts against the bytes left.
    template <class T>
    static constexpr size_t MinSize() {
        if constexpr (std::is_same_v<T, bool>) {
            return 1;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return 1;
        } else if constexpr (std::is_same_v<T, uint64_t> || std::is_same_v<T, eng::DateTime>) {
            return 8;
        } else {
            return 4;
        }
    }

    template <class K, class V>
    static void PutMap(eng::BinaryWriter& w, const eng::OrderedMap<K, V>& map) {
        w.WriteInt32(static_cast<int32_t>(map.Count()));
        for (const auto& [k, v] : map) {
            Put(w, k);
            Put(w, v);
        }
    }
    // Sets the pairs in file order into `map` (which the caller has cleared); a repeated key
    // keeps its first place and its last value.
    template <class K, class V>
    static bool GetMap(eng::BinaryReader& r, eng::OrderedMap<K, V>& map) {
        return r.ReadItems(MinSize<K>() + MinSize<V>(), [&](eng::BinaryReader& in) {
            K k{};
            V v{};
            if (!Get(in, k) || !Get(in, v)) return false;
            map.Set(k, v);
            return true;
        });
    }

    template <class T>
    static void PutList(eng::BinaryWriter& w, const std::vector<T>& list) {
        w.WriteInt32(static_cast<int32_t>(list.size()));
        for (const T& v : list)
            Put(w, v);
    }
    template <class T>
    static bool GetList(eng::BinaryReader& r, std::vector<T>& list) {
        return r.ReadItems(MinSize<T>(), [&](eng::BinaryReader& in) {
            T v{};
            if (!Get(in, v)) return false;
            list.push_back(v);
            return true;
        });
    }

    // Reserved values that a record reads back and writes again as read.
    template <class T, size_t N>
    static void PutAll(eng::BinaryWriter& w, const T (&values)[N]) {
        for (const T& v : values)
            Put(w, v);
    }
    template <class T, size_t N>
    static bool GetAll(eng::BinaryReader& r, T (&values)[N]) {
        for (T& v : values) {
            if (!Get(r, v)) return false;
        }
        return true;
    }
};

}  // namespace cafe
