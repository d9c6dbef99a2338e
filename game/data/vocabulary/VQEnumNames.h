#pragma once
// Member-name tables of the numbered vocabulary. Content files name enum values by member name, so
// a renumbering mistake fails loudly instead of silently pointing at another member.
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace cafe {

struct VQEnumNameEntry {
    int32_t value;
    std::string_view name;
};

// Specialised beside each enum; Names() lists every member in ascending order of value, and where
// two names share a value the preferred one comes first.
template <class E>
struct VQEnumNameTable;

class VQEnumNames {
public:
    // Empty when no member has the value.
    static std::string_view NameOf(std::span<const VQEnumNameEntry> table, int32_t value);
    // Any listed name parses, aliases included; false leaves `value` untouched.
    static bool ValueOf(std::span<const VQEnumNameEntry> table, std::string_view name, int32_t& value);
    // True for names of range markers ("_Begin"/"_End" anywhere in the name).
    static bool IsMarkerName(std::string_view name);

    template <class E>
    static std::span<const VQEnumNameEntry> Table() {
        return VQEnumNameTable<E>::Names();
    }
    template <class E>
    static std::string_view NameOf(E value) {
        return NameOf(Table<E>(), static_cast<int32_t>(value));
    }
    template <class E>
    static bool TryParse(std::string_view name, E& value) {
        int32_t raw = 0;
        if (!ValueOf(Table<E>(), name, raw)) return false;
        value = static_cast<E>(raw);
        return true;
    }
    // Whether some member carries exactly this number.
    template <class E>
    static bool IsMember(E value) {
        return !NameOf(value).empty();
    }
};

}  // namespace cafe
