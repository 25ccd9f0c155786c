// The non-template half of JsonUtility: parsing, writing and the field warning.
#include "runtime/io/JsonUtility.h"

#include "runtime/core/Log.h"

namespace Velmora::Runtime::JsonUtilityDetail {

std::optional<Json> ParseObject(std::string_view text) {
    // The final `false` turns exceptions off: malformed text comes back as a discarded value,
    // tested below.
    Json node = Json::parse(text.begin(), text.end(), nullptr, false);
    if (node.is_discarded() || !node.is_object()) return std::nullopt;
    return node;
}

std::string Dump(const OrderedJson& value, bool pretty) {
    // An indent of -1 writes everything on one line. With the default strict handler, dump would
    // throw on invalid UTF-8.
    return value.dump(pretty ? 2 : -1, ' ', false, OrderedJson::error_handler_t::replace);
}

void WarnField(std::string_view name) {
    Log::Warning("JsonUtility: member \"" + std::string(name) +
                 "\" has the wrong kind or is out of range; the field keeps its value");
}

}  // namespace Velmora::Runtime::JsonUtilityDetail
