// The small helpers shared by the framework and the game: rich-text markup, number parsing,
// text conversions, Base64 (the profile file), MD5, the JSON record mapping (static data and
// profile), the in-place shuffles that pick a stage's tile pictures, joins, and hierarchy
// searches by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/Hierarchy.h"
#include "util/JsonRecord.h"
#include "util/TextArg.h"
#include "util/TextForm.h"
#include "util/UtilLog.h"

namespace Velmora::Util {

class ExtensionMethod {
public:
    // --- Text ---------------------------------------------------------------------------

    // Rich-text colour markup: "<color=" + color + ">" + o + "</color>".
    template <TextFormable T>
    static std::string Color(const T& o, std::string_view color) {
        return "<color=" + std::string(color) + ">" + ToText(o) + "</color>";
    }
    template <TextFormable T>
    static std::string Red(const T& o) {
        return Color(o, "RED");
    }

    // The first `length` characters (code points, so a Korean or emoji character is never cut
    // in half) followed by "...", when the text is longer than that; otherwise the text as it
    // is. A negative length is a broken call and throws std::out_of_range.
    static std::string Short(std::string_view o, int length);
    static std::string Short(const std::string& o, int length) {
        return Short(std::string_view(o), length);
    }
    static std::string Short(const char* o, int length) {
        return Short(std::string_view(o != nullptr ? o : ""), length);
    }
    static std::optional<std::string> Short(const std::optional<std::string>& o, int length);

    // True when the text is absent, empty, or exactly "null".
    static bool IsNullOrEmpty(TextArg str) noexcept {
        return !str.HasValue() || str.Value().empty() || str.Value() == "null";
    }

    // The whole text as a number (surrounding white space allowed); 0 when it does not parse.
    static float FloatValue(TextArg o) noexcept;
    static double DoubleValue(TextArg o) noexcept;
    static std::int32_t IntValue(TextArg o) noexcept;
    static std::int64_t LongValue(TextArg o) noexcept;

    // Snake case to upper camel case: "star_time_sec" gives "StarTimeSec".
    static std::string ConvertClassString(std::string_view inValue);

    // The items' texts with `delemiter` between them. An empty list is a broken call and
    // throws std::out_of_range.
    template <TextFormable T>
    static std::string Join(const std::vector<T>& list, std::string_view delemiter) {
        if (list.empty()) throw std::out_of_range("Join: the list is empty");
        return JoinItems(std::span<const T>(list), delemiter);
    }
    // The array form: an absent array gives the empty text, and so does an empty one.
    template <TextFormable T>
    static std::string Join(const std::optional<std::vector<T>>& array,
                            std::string_view delemiter) {
        return array ? JoinItems(std::span<const T>(*array), delemiter) : std::string();
    }
    template <TextFormable T>
    static std::string Join(const T* array, std::size_t count, std::string_view delemiter) {
        return array != nullptr ? JoinItems(std::span<const T>(array, count), delemiter)
                                : std::string();
    }

    // The text passed through UTF-16 and back: well-formed UTF-8, malformed bytes replaced.
    static std::string Unicode(std::string_view o);

    // Printable ASCII (32-126) kept; every other character as "\u" and four lower-case hex
    // digits; a character beyond U+FFFF as its two UTF-16 surrogates, each escaped.
    static std::string UTF8(std::string_view str);

    // Lower-case hexadecimal MD5 of the text's UTF-8 bytes (32 characters).
    static std::string Md5Sum(std::string_view strToEncrypt);

    // Base64 of the text's UTF-16 little-endian bytes (malformed UTF-8 becomes U+FFFD).
    static std::string EncodeToBase64(std::string_view txt);
    // The reverse; none when the text is not Base64, its byte count is odd, or the bytes are
    // not well-formed UTF-16 (an unpaired surrogate). The profile loader uses this form to
    // recognise a damaged file.
    static std::optional<std::string> TryDecodeFromBase64(std::string_view base64);
    // The same, with the empty text for every failure.
    static std::string DecodeFromBase64(std::string_view base64) {
        return TryDecodeFromBase64(base64).value_or(std::string());
    }

    // A multi-line dump: the record's own text (its ToString(), or its type name) and a line
    // break, then "name:value" and a line break per listed field, static ones included.
    template <JsonRecord T>
    static std::string Obj2String(const T& o) {
        std::string out;
        if constexpr (requires {
                          { o.ToString() } -> std::convertible_to<std::string>;
                      }) {
            out = o.ToString();
        } else {
            out = TypeName<T>();
        }
        out += "\n";
        std::apply(
            [&](const auto&... field) { ((out += JsonRecordDetail::DumpField(o, field)), ...); },
            T::Fields());
        return out;
    }

    // --- JSON records -----------------------------------------------------------------------

    // Fills the instance fields of `o` from the members of the same name. Integers and floats
    // take the member's text parsed as a number (0 when missing or not a number), texts take
    // the member's text (empty when missing), booleans take "true"/"false" (kept otherwise);
    // an optional text becomes absent on an explicit null. Other types and static fields are
    // left as they are. A node that is not an object logs "Not JsonClass!!!", changes nothing
    // and returns false. Never throws on any JSON content.
    template <NlohmannJson J, JsonRecord T>
    static bool DecodeTo(const J& jsonNode, T& o) {
        if (!jsonNode.is_object()) {
            UtilLog::Write(UtilLogLevel::Warning, "Not JsonClass!!!");
            return false;
        }
        std::apply(
            [&](const auto&... field) { (JsonRecordDetail::DecodeField(jsonNode, o, field), ...); },
            T::Fields());
        return true;
    }
    // No node at all (a missing table row): logged and refused the same way.
    template <NlohmannJson J, JsonRecord T>
    static bool DecodeTo(const J* jsonNode, T& o) {
        if (jsonNode == nullptr) {
            UtilLog::Write(UtilLogLevel::Warning, "Not JsonClass!!!");
            return false;
        }
        return DecodeTo(*jsonNode, o);
    }

    // A JSON object of the listed fields in list order, static ones included: booleans,
    // 32-bit integers, floats and doubles as values; texts only when not IsNullOrEmpty; other
    // types left out. Ordered, so a file written from it keeps the declaration order.
    template <JsonRecord T>
    static nlohmann::ordered_json EncodeToJsonClass(const T& o) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        std::apply(
            [&](const auto&... field) { (JsonRecordDetail::EncodeField(out, o, field), ...); },
            T::Fields());
        return out;
    }

    // --- Shuffles (in place, on SharedRandom) --------------------------------------------------

    // Picks a stage's tile pictures. Up to 3 items: element 0 swaps with element 1. More: five
    // passes, each swapping every place of the first half with a random place of the second
    // half (for an odd count the last item stays). Fewer than 2 items: unchanged.
    static void ShuffleIntArray(std::span<int> list);
    // Only the five half-swapping passes, for any length.
    static void ShuffleIntList(std::vector<int>& list);
    static void ShuffleStringList(std::span<std::string> list);
    static void ShuffleStringList(std::vector<std::string>& list);

    // --- Hierarchy ---------------------------------------------------------------------------

    // The first node named exactly `name`: `gobj` itself, then depth-first through its
    // children in order; null when there is none. Inactive nodes are searched too.
    template <HierarchyNode N>
    static N* GetChildWith(N& gobj, std::string_view name) {
        N* found = nullptr;
        HierarchyDetail::WalkDepthFirst(gobj, false, [&](N& node) {
            if (std::string_view(node.Name()) != name) return true;
            found = &node;
            return false;
        });
        return found;
    }

    // The names (from `gobj` down, depth-first) that contain `name`, each with every
    // occurrence of `name` removed, without repeats, in order of discovery. An empty `name`
    // matches every node and removes nothing.
    template <HierarchyNode N>
    static std::vector<std::string> GetChildNames(N& gobj, std::string_view name,
                                                  bool isActiveOnly) {
        std::vector<std::string> names;
        HierarchyDetail::WalkDepthFirst(gobj, isActiveOnly, [&](N& node) {
            const std::string_view nodeName(node.Name());
            if (nodeName.find(name) == std::string_view::npos) return true;
            std::string stripped = HierarchyDetail::RemoveAll(nodeName, name);
            if (std::find(names.begin(), names.end(), stripped) == names.end()) {
                names.push_back(std::move(stripped));
            }
            return true;
        });
        return names;
    }

    // Every node (from `gobj` down, depth-first) named exactly `name`, in order of discovery.
    template <HierarchyNode N>
    static std::vector<N*> GetChildsWithName(N& gobj, std::string_view name, bool isActiveOnly) {
        std::vector<N*> nodes;
        HierarchyDetail::WalkDepthFirst(gobj, isActiveOnly, [&](N& node) {
            if (std::string_view(node.Name()) == name) nodes.push_back(&node);
            return true;
        });
        return nodes;
    }

private:
    template <class T>
    static std::string JoinItems(std::span<const T> items, std::string_view delemiter) {
        std::string out;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) out += delemiter;
            out += ToText(items[i]);
        }
        return out;
    }
};

}  // namespace Velmora::Util
