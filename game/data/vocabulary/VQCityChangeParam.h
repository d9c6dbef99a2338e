#pragma once
// One optional value carried by a city-change event: an integer (or an enum's number), a signed
// float, or a list of 64-bit record ids. Empty when the event has no value in that slot.
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace cafe {

class VQCityChangeParam {
public:
    VQCityChangeParam() = default;
    static VQCityChangeParam Int(int64_t v) { return VQCityChangeParam(Value{std::in_place_index<1>, v}); }
    static VQCityChangeParam Float(float v) { return VQCityChangeParam(Value{std::in_place_index<2>, v}); }
    static VQCityChangeParam Ids(std::vector<uint64_t> ids) {
        return VQCityChangeParam(Value{std::in_place_index<3>, std::move(ids)});
    }
    template <class E>
        requires std::is_enum_v<E>
    static VQCityChangeParam Enum(E e) {
        return Int(static_cast<int64_t>(e));
    }

    bool HasValue() const { return _value.index() != 0; }
    bool IsInt() const { return _value.index() == 1; }
    bool IsFloat() const { return _value.index() == 2; }
    bool IsIds() const { return _value.index() == 3; }

    std::optional<int64_t> AsInt() const {
        if (IsInt()) return std::get<1>(_value);
        return std::nullopt;
    }
    std::optional<float> AsFloat() const {
        if (IsFloat()) return std::get<2>(_value);
        return std::nullopt;
    }
    template <class E>
        requires std::is_enum_v<E>
    std::optional<E> AsEnum() const {
        if (!IsInt()) return std::nullopt;
        return static_cast<E>(std::get<1>(_value));
    }
    // Empty list for any other kind.
    const std::vector<uint64_t>& AsIds() const {
        static const std::vector<uint64_t> kNone;
        return IsIds() ? std::get<3>(_value) : kNone;
    }

    friend bool operator==(const VQCityChangeParam&, const VQCityChangeParam&) = default;

private:
    using Value = std::variant<std::monostate, int64_t, float, std::vector<uint64_t>>;
    explicit VQCityChangeParam(Value v) : _value(std::move(v)) {}
    Value _value;
};

}  // namespace cafe
