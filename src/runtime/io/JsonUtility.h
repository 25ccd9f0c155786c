// Plain records to and from JSON text, through the field list each record declares
// (Util::Field, see util/JsonRecord.h): the player profile is stored this way.
//
//   std::string text = JsonUtility::ToJson(profile);            // {"heart":20,"stage":0,...}
//   std::optional<UserData> read = JsonUtility::FromJson<UserData>(text);
//   JsonUtility::FromJsonOverwrite(text, profile);               // only members present
//
// Every instance field is written, in list order (empty texts too; static fields are not
// record data and are left out). Reading is strict about kinds and forgiving about
// content: a member of the right kind sets its field; a missing member leaves the field
// as it was (the record's default for FromJson); a member of the wrong kind, or an
// integer out of the field's range, leaves the field too and logs a warning naming it.
// Text that is not a JSON object yields no record and changes nothing. Never throws.
//
// Field types: bool, integers, enumerations (as their number), float and double, text,
// optional text (null when absent), nested records and std::vector of any of these.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "util/JsonRecord.h"
#include "util/NumberText.h"

namespace Velmora::Runtime {

namespace JsonUtilityDetail {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class F>
struct FieldOwner {};
template <class O, class M>
struct FieldOwner<Util::Field<O, M>> {
    using type = O;
};

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

// Parses `text` into an object; none for anything else (bad JSON, an array, a number).
std::optional<Json> ParseObject(std::string_view text);
// Compact text; bytes that are not UTF-8 become U+FFFD rather than failing the write.
std::string Dump(const OrderedJson& value, bool pretty);
// Logs that a member was of the wrong kind or out of range, so its field kept its value.
void WarnField(std::string_view name);

template <class I>
bool DecodeInteger(const Json& node, I& value) {
    if (!node.is_number_integer()) return false;
    if (node.is_number_unsigned()) {
        const auto number = node.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
        value = static_cast<I>(number);
        return true;
    }
    const auto number = node.get<std::int64_t>();
    if constexpr (std::is_signed_v<I>) {
        if (number < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            number > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
            return false;
        }
    } else {
        if (number < 0 || static_cast<std::uint64_t>(number) > std::numeric_limits<I>::max()) {
            return false;
        }
    }
    value = static_cast<I>(number);
    return true;
}

template <class M>
OrderedJson Encode(const M& value);
template <class M>
bool Decode(const Json& node, M& value);

template <Util::JsonRecord T>
OrderedJson EncodeRecord(const T& record) {
    OrderedJson out = OrderedJson::object();
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using F = std::remove_cvref_t<decltype(field)>;
                    if constexpr (requires { field.member; }) {
                        static_assert(std::is_base_of_v<typename FieldOwner<F>::type, T>,
                                      "a field must belong to the record or a base");
                        out[std::string(field.name)] = Encode(record.*field.member);
                    }
                }(),
                ...);
        },
        T::Fields());
    return out;
}

// Sets every field whose member is present in `node`, an object.
template <Util::JsonRecord T>
void DecodeRecord(const Json& node, T& record) {
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    if constexpr (requires { field.member; }) {
                        using M = std::remove_reference_t<decltype(record.*field.member)>;
                        if constexpr (!std::is_const_v<M>) {
                            const auto found = node.find(std::string(field.name));
                            if (found == node.end()) return;
                            M value = record.*field.member;
                            if (Decode(*found, value)) {
                                record.*field.member = std::move(value);
                            } else {
                                WarnField(field.name);
                            }
                        }
                    }
                }(),
                ...);
        },
        T::Fields());
}

template <class M>
OrderedJson Encode(const M& value) {
    using V = std::remove_cv_t<M>;
    if constexpr (std::same_as<V, float>) {
        // Through the float's shortest text, so 0.1f is stored as 0.1, not as the double
        // nearest to the float; NaN and infinities become null.
        if (!std::isfinite(value)) return OrderedJson(nullptr);
        return OrderedJson(
            Util::NumberText::ParseDouble(Util::NumberText::Format(value)).value_or(0.0));
    } else if constexpr (std::same_as<V, bool> || Integer<V> || std::floating_point<V> ||
                         std::same_as<V, std::string>) {
        return OrderedJson(value);
    } else if constexpr (std::is_enum_v<V>) {
        return OrderedJson(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::same_as<V, std::optional<std::string>>) {
        return value ? OrderedJson(*value) : OrderedJson(nullptr);
    } else if constexpr (Util::JsonRecord<V>) {
        return EncodeRecord(value);
    } else if constexpr (IsVector<V>::value) {
        OrderedJson out = OrderedJson::array();
        for (const auto& element : value) out.push_back(Encode(element));
        return out;
    } else {
        static_assert(sizeof(V) == 0, "JsonUtility cannot store this field type");
    }
}

template <class M>
bool Decode(const Json& node, M& value) {
    using V = std::remove_cv_t<M>;
    if constexpr (std::same_as<V, bool>) {
        if (!node.is_boolean()) return false;
        value = node.get<bool>();
        return true;
    } else if constexpr (Integer<V>) {
        return DecodeInteger(node, value);
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> number{};
        if (!DecodeInteger(node, number)) return false;
        value = static_cast<V>(number);
        return true;
    } else if constexpr (std::floating_point<V>) {
        if (!node.is_number()) return false;
        value = static_cast<V>(node.get<double>());
        return true;
    } else if constexpr (std::same_as<V, std::string>) {
        if (!node.is_string()) return false;
        value = node.get<std::string>();
        return true;
    } else if constexpr (std::same_as<V, std::optional<std::string>>) {
        if (node.is_null()) {
            value.reset();
            return true;
        }
        if (!node.is_string()) return false;
        value = node.get<std::string>();
        return true;
    } else if constexpr (Util::JsonRecord<V>) {
        if (!node.is_object()) return false;
        DecodeRecord(node, value);
        return true;
    } else if constexpr (IsVector<V>::value) {
        if (!node.is_array()) return false;
        V elements;
        elements.reserve(node.size());
        for (const Json& item : node) {
            typename V::value_type element{};
            if (!Decode(item, element)) return false;
            elements.push_back(std::move(element));
        }
        value = std::move(elements);
        return true;
    } else {
        static_assert(sizeof(V) == 0, "JsonUtility cannot read this field type");
    }
}

}  // namespace JsonUtilityDetail

class JsonUtility {
public:
    template <Util::JsonRecord T>
    [[nodiscard]] static std::string ToJson(const T& record, bool pretty = false) {
        return JsonUtilityDetail::Dump(JsonUtilityDetail::EncodeRecord(record), pretty);
    }

    // A record with its defaults, overwritten by the members present; none when the text
    // is not a JSON object.
    template <Util::JsonRecord T>
    requires std::default_initializable<T>
    [[nodiscard]] static std::optional<T> FromJson(std::string_view text) {
        T record{};
        if (!FromJsonOverwrite(text, record)) return std::nullopt;
        return record;
    }

    // False (and the record unchanged) when the text is not a JSON object.
    template <Util::JsonRecord T>
    static bool FromJsonOverwrite(std::string_view text, T& record) {
        const std::optional<JsonUtilityDetail::Json> node = JsonUtilityDetail::ParseObject(text);
        if (!node) return false;
        JsonUtilityDetail::DecodeRecord(*node, record);
        return true;
    }
};

}  // namespace Velmora::Runtime
