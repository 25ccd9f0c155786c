// The store's per-type tables and the reading of table texts.
#include "data/DataBase.h"

#include <unordered_map>
#include <utility>

#include "runtime/core/Log.h"

namespace Velmora::Statics {

// Keeps one table per record type in a single process-wide store and turns table texts into parsed
// rows. ReadTable and ReadShape expect the same layout, an array with a header first and records
// after it, but the first logs what is wrong and the second hands back the reason. Clear and
// Release both empty the store and differ in ownership: after Clear old records stay alive, after
// Release they are gone.
struct DataBase::Storage {
    std::unordered_map<std::type_index, std::unique_ptr<TableBase>> tables;
    // Tables forgotten by Clear(): kept so that records handed out never dangle.
    std::vector<std::unique_ptr<TableBase>> retired;
};

// A local static is built on first use, so the store is ready even when another static's
// initializer asks for it.
DataBase::Storage& DataBase::TheStorage() {
    static Storage storage;
    return storage;
}

// The store keeps ownership of the table returned; null means the type has none yet.
DataBase::TableBase* DataBase::FindTable(std::type_index type) {
    auto& tables = TheStorage().tables;
    const auto found = tables.find(type);
    return found != tables.end() ? found->second.get() : nullptr;
}

// Takes ownership. The reference survives the adding of other types, since each table sits behind
// its own pointer. Assigning to a type that already has a table destroys the old one without
// retiring it.
DataBase::TableBase& DataBase::AddTable(std::type_index type, std::unique_ptr<TableBase> table) {
    return *(TheStorage().tables[type] = std::move(table));
}

void DataBase::Clear() {
    Storage& storage = TheStorage();
    // Ownership moves out first, so the clear below drops only empty pointers. Retired tables pile
    // up with each Clear until Release.
    for (auto& entry : storage.tables) storage.retired.push_back(std::move(entry.second));
    storage.tables.clear();
}

void DataBase::Release() {
    // Destroys live and retired tables alike, so no record pointer may be used after this.
    TheStorage() = Storage{};
}

// A missing identity in the header only earns a warning here: the table is still returned, with
// both flags false.
std::optional<DataBase::TableText> DataBase::ReadTable(std::string_view text,
                                                       const std::string& typeName) {
    TableText table;
    try {
        table.rows = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        Runtime::Log::Error("static table " + typeName +
                            " is not valid JSON, nothing loaded: " + error.what());
        return std::nullopt;
    }
    if (!table.rows.is_array()) {
        Runtime::Log::Warning("static table " + typeName + " is not a JSON array, nothing loaded");
        return std::nullopt;
    }
    // A header with no rows is an empty table: nothing to add, nothing wrong.
    if (table.rows.size() < 2) return std::nullopt;
    // The flags come from the header alone: [{"id":0,"name":""},{"id":5,"name":"a"}] gives byId
    // true, byKey false and one record.
    const nlohmann::json& header = table.rows[0];
    table.byId = header.is_object() && header.contains("id");
    table.byKey = header.is_object() && header.contains("key");
    if (!table.byId && !table.byKey) {
        Runtime::Log::Warning(
            "static table " + typeName +
            " has no \"id\" or \"key\" in its header: its records cannot be found");
    }
    return table;
}

// Stricter than ReadTable: a text without records or without an identity column is refused too.
// The reason is written only on failure.
std::optional<DataBase::TableText> DataBase::ReadShape(std::string_view text, std::string& why) {
    TableText table;
    // The false turns exceptions off; bad text yields a discarded value instead.
    table.rows = nlohmann::json::parse(text, nullptr, false);
    if (table.rows.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!table.rows.is_array()) {
        why = "not a JSON array";
        return std::nullopt;
    }
    if (table.rows.size() < 2) {
        why = "no record";
        return std::nullopt;
    }
    const nlohmann::json& header = table.rows[0];
    table.byId = header.is_object() && header.contains("id");
    table.byKey = header.is_object() && header.contains("key");
    if (!table.byId && !table.byKey) {
        why = "no \"id\" or \"key\" in the header";
        return std::nullopt;
    }
    return table;
}

// An empty result means the row passes. Each identity the header names must hold: with both flags
// set, a row with id 7 and an empty key still fails.
std::string DataBase::CheckIdentity(const nlohmann::json& row, bool byId, bool byKey) {
    if (!row.is_object()) return "not an object";
    if (byId) {
        const auto id = row.find("id");
        // The type is tested before the conversion, so IntValue sees only values that fit an int.
        if (id == row.end() || !Util::MemberFits<int>(*id) ||
            Util::ExtensionMethod::IntValue(Util::JsonValueText(*id)) <= 0) {
            return "no positive \"id\"";
        }
    }
    if (byKey) {
        const auto key = row.find("key");
        if (key == row.end() || !Util::MemberFits<std::string>(*key) ||
            Util::JsonValueText(*key).value_or(std::string()).empty()) {
            return "no \"key\"";
        }
    }
    return {};
}

// Only logs; the replacing is left to the caller.
void DataBase::WarnRepeated(const std::string& typeName, std::string_view what,
                            std::string_view value) {
    Runtime::Log::Warning("static table " + typeName + " repeats " + std::string(what) + " " +
                          std::string(value) + ": the later record replaces the earlier one");
}

}  // namespace Velmora::Statics
