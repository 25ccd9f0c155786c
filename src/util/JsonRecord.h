// The field list of a plain record, and the mapping between such records and JSON objects
// (static data rows, the player profile). C++ has no reflection, so each record names its
// public fields once, in declaration order, and both directions read that one list:
//
//     struct Level : Data {
//         std::string map_file_name;
//         int star_time_sec = 0;
//         static constexpr int VERSION = 2;
//         static constexpr auto Fields() {
//             return std::tuple_cat(Data::Fields(),
//                                   std::make_tuple(Util::Field{"map_file_name",
//                                   &Level::map_file_name},
//                                                   Util::Field{"star_time_sec",
//                                                   &Level::star_time_sec},
//                                                   Util::StaticField{"VERSION",
//                                                   &Level::VERSION}));
//         }
//     };
//
// Instance fields are `Field{name, &T::member}` (members of a base class work too); static
// ones are `StaticField{name, &T::variable}`: the encoder writes them, the decoder skips them.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "util/NumberText.h"
#include "util/TextForm.h"
#include "util/UtilLog.h"

namespace Velmora::Util {

template <class Owner, class M>
struct Field {
    std::string_view name;
    M Owner::*member;
    constexpr Field(std::string_view fieldName, M Owner::*fieldMember) noexcept
        : name(fieldName), member(fieldMember) {}
};

template <class M>
struct StaticField {
    std::string_view name;
    M* variable;
    constexpr StaticField(std::string_view fieldName, M* fieldVariable) noexcept
        : name(fieldName), variable(fieldVariable) {}
};

// A record type: `T::Fields()` gives a tuple of Field / StaticField entries.
template <class T>
concept JsonRecord = requires {
    typename std::tuple_size<std::remove_cvref_t<decltype(T::Fields())>>::type;
};

// An enumeration over a 32-bit integer.
template <class E>
concept Enum32 = std::is_enum_v<E> && sizeof(std::underlying_type_t<E>) == 4;

template <class J>
concept NlohmannJson = nlohmann::detail::is_basic_json<J>::value;

// An enumeration may offer its names to the decoder with a function found next to it:
//     bool TryParseEnumName(std::string_view text, MyEnum& value);
template <class E>
concept EnumWithNames = std::is_enum_v<E> && requires(std::string_view text, E& value) {
    { TryParseEnumName(text, value) } -> std::same_as<bool>;
};

// The text a JSON value is read through: a string as it is, a number in its shortest decimal
// form ("90" for 90.0), a boolean as "true"/"false"; null, objects and arrays have none.
template <NlohmannJson J>
std::optional<std::string> JsonValueText(const J& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.template get_ref<const typename J::string_t&>();
        case nlohmann::json::value_t::number_integer:
            return NumberText::Format(
                static_cast<std::int64_t>(value.template get<std::int64_t>()));
        case nlohmann::json::value_t::number_unsigned:
            return NumberText::Format(
                static_cast<std::uint64_t>(value.template get<std::uint64_t>()));
        case nlohmann::json::value_t::number_float:
            return NumberText::Format(value.template get<double>());
        case nlohmann::json::value_t::boolean:
            return std::string(value.template get<bool>() ? "true" : "false");
        default:
            return std::nullopt;
    }
}

namespace JsonRecordDetail {
inline std::optional<bool> ParseBool(std::string_view text);
}  // namespace JsonRecordDetail

// Whether a JSON member can stand for a field of type M without being read as something else:
// a 32-bit integer as a number or the text of one (not a boolean), a float as a number or the
// text of one, a boolean as true/false or their text, a text as a string (or, with
// `numberAsText`, a number, read through its text). Fields of other types take anything.
template <class M, NlohmannJson J>
bool MemberFits(const J& member, bool numberAsText = true) {
    if constexpr (std::same_as<M, std::string> || std::same_as<M, std::optional<std::string>>) {
        return member.is_string() || (numberAsText && member.is_number());
    } else if constexpr (std::same_as<M, bool>) {
        const std::optional<std::string> text = JsonValueText(member);
        return text && !member.is_number() && JsonRecordDetail::ParseBool(*text).has_value();
    } else if constexpr (std::same_as<M, std::int32_t> || Enum32<M>) {
        if constexpr (EnumWithNames<M>) {
            if (member.is_string()) return true;
        }
        const std::optional<std::string> text = JsonValueText(member);
        return text && !member.is_boolean() && NumberText::ParseInt32(*text).has_value();
    } else if constexpr (std::same_as<M, float>) {
        const std::optional<std::string> text = JsonValueText(member);
        return text && !member.is_boolean() && NumberText::ParseFloat(*text).has_value();
    } else {
        return true;
    }
}

namespace JsonRecordDetail {

inline std::optional<bool> ParseBool(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c =
                text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

// One field from the member's text. `present` tells a missing member from one that exists;
// `isNull` marks an explicit JSON null.
template <class M>
void DecodeValue(const std::optional<std::string>& text, bool isNull, M& field) {
    if constexpr (std::same_as<M, bool>) {
        if (!text) return;
        if (const auto parsed = ParseBool(*text)) field = *parsed;
    } else if constexpr (std::same_as<M, std::int32_t>) {
        field = text ? NumberText::ParseInt32(*text).value_or(0) : 0;
    } else if constexpr (Enum32<M>) {
        if constexpr (EnumWithNames<M>) {
            if (text && !text->empty() && TryParseEnumName(*text, field)) return;
        }
        const std::int32_t number = text ? NumberText::ParseInt32(*text).value_or(0) : 0;
        field = static_cast<M>(number);
    } else if constexpr (std::same_as<M, float>) {
        field = text ? NumberText::ParseFloat(*text).value_or(0.0F) : 0.0F;
    } else if constexpr (std::same_as<M, std::string>) {
        field = text.value_or(std::string());
    } else if constexpr (std::same_as<M, std::optional<std::string>>) {
        if (isNull) {
            field.reset();
        } else {
            field = text.value_or(std::string());
        }
    }
    // Every other type (64-bit numbers, doubles, containers) is left as it is.
}

template <NlohmannJson J, class T, class Owner, class M>
void DecodeField(const J& node, T& record, const Field<Owner, M>& field) {
    static_assert(std::is_base_of_v<Owner, T>, "a field must belong to the record or a base");
    if constexpr (!std::is_const_v<M>) {
        const auto found = node.find(std::string(field.name));
        if (found == node.end()) {
            DecodeValue(std::nullopt, false, record.*field.member);
        } else {
            DecodeValue(JsonValueText(*found), found->is_null(), record.*field.member);
        }
    }
}

template <NlohmannJson J, class T, class M>
void DecodeField(const J&, T&, const StaticField<M>&) {}

template <class M>
void EncodeValue(nlohmann::ordered_json& out, std::string_view name, const M& value) {
    using V = std::remove_cv_t<M>;
    const std::string key(name);
    if constexpr (std::same_as<V, bool>) {
        out[key] = value;
    } else if constexpr (std::same_as<V, std::int32_t>) {
        out[key] = value;
    } else if constexpr (std::same_as<V, float>) {
        // Through the float's shortest text, so 0.1f is written as 0.1 and not as the double
        // nearest to the float.
        out[key] = NumberText::ParseDouble(NumberText::Format(value)).value_or(0.0);
    } else if constexpr (std::same_as<V, double>) {
        out[key] = value;
    } else if constexpr (std::same_as<V, std::string>) {
        if (!value.empty() && value != "null") out[key] = value;
    } else if constexpr (std::same_as<V, std::optional<std::string>>) {
        if (value && !value->empty() && *value != "null") out[key] = *value;
    }
    // Every other type is left out.
}

template <class T, class Owner, class M>
void EncodeField(nlohmann::ordered_json& out, const T& record, const Field<Owner, M>& field) {
    static_assert(std::is_base_of_v<Owner, T>, "a field must belong to the record or a base");
    EncodeValue(out, field.name, record.*field.member);
}

template <class T, class M>
void EncodeField(nlohmann::ordered_json& out, const T&, const StaticField<M>& field) {
    EncodeValue(out, field.name, *field.variable);
}

template <class M>
std::string DumpValue(const M& value) {
    if constexpr (TextFormable<std::remove_cv_t<M>>) {
        return ToText(value);
    } else {
        return TypeName<M>();
    }
}

template <class T, class Owner, class M>
std::string DumpField(const T& record, const Field<Owner, M>& field) {
    return std::string(field.name) + ":" + DumpValue(record.*field.member) + "\n";
}

template <class T, class M>
std::string DumpField(const T&, const StaticField<M>& field) {
    return std::string(field.name) + ":" + DumpValue(*field.variable) + "\n";
}

}  // namespace JsonRecordDetail

}  // namespace Velmora::Util
