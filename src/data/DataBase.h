// The process-wide store of static records, one index by id and one by key per record type.
// Readers never fail: a missing record reads as a fresh default one. Records live as long as
// the process, so a reference handed out stays valid.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Data.h"
#include "util/ExtensionMethod.h"
#include "util/TextArg.h"
#include "util/TextForm.h"

namespace Velmora::Statics {

class DataBase {
public:
    // Which index a listing reads.
    enum class TYPE_BY { ID = 0, KEY = 1 };

    // Adds a table's records: a JSON array whose element 0 is a header (a member "id" makes
    // the table indexed by id, a member "key" by key) and whose later elements are records.
    // Non-object elements are skipped; a record with id <= 0 or an empty key is decoded but not
    // reachable that way. A later record with an id or key already stored takes its place in
    // that index (with a warning). Text that is not JSON is logged as an error; nothing throws.
    template <StaticRecord T>
    static void Parse(Util::TextArg jsonString);

    // Why a table text cannot be trusted as a table of T, empty when it can: not a JSON array,
    // no header naming "id" or "key", no record, or a record that is not an object, lacks the
    // positive id or the key its header names, or has a member that cannot stand for T's
    // field of that name (an object for a number, a word for an integer). The loader asks
    // before it caches a download or uses a cached copy; Parse itself stays lenient.
    template <StaticRecord T>
    static std::string CheckTable(std::string_view text);

    template <StaticRecord T>
    static const T& Get(int id);
    template <StaticRecord T>
    static const T& Get(std::string_view key);

    template <StaticRecord T>
    static int GetCount();
    // In ascending order.
    template <StaticRecord T>
    static std::vector<int> GetIds();
    // In ascending order.
    template <StaticRecord T>
    static std::vector<std::string> GetKeys();
    // Every record of the chosen index (never null); empty for an unknown `by`.
    template <StaticRecord T>
    static std::vector<const T*> GetValues(TYPE_BY by);
    template <StaticRecord T>
    static std::vector<const T*> GetValuesToList(TYPE_BY by) {
        return GetValues<T>(by);
    }

    // Forgets every index, for a test or a reload that starts from an empty store. Records
    // already handed out stay alive and valid.
    static void Clear();
    // Forgets and frees every record, those of earlier Clear() calls too: only for a process
    // that holds no record between two loads (the fuzz drivers parse millions of tables).
    static void Release();

private:
    struct TableBase {
        virtual ~TableBase() = default;
    };

    template <class T>
    struct Table : TableBase {
        std::vector<std::unique_ptr<T>> records;
        std::map<int, T*> byId;
        std::map<std::string, T*, std::less<>> byKey;
    };

    struct TableText {
        nlohmann::json rows;
        bool byId = false;
        bool byKey = false;
    };

    // The parsed table when it is an array with a header and at least one row; logs why not.
    static std::optional<TableText> ReadTable(std::string_view text, const std::string& typeName);
    // The table's rows and indexes when it has a header and at least one row; else why not.
    static std::optional<TableText> ReadShape(std::string_view text, std::string& why);
    // Why a row cannot be a record of a table with these indexes; empty when it can.
    static std::string CheckIdentity(const nlohmann::json& row, bool byId, bool byKey);
    template <class T, class Owner, class M>
    static std::string CheckMember(const nlohmann::json& row, const Util::Field<Owner, M>& field) {
        const auto member = row.find(std::string(field.name));
        if (member == row.end() || Util::MemberFits<M>(*member)) return {};
        const char* kind = std::is_same_v<M, int>     ? "a 32-bit integer"
                           : std::is_same_v<M, bool>  ? "true or false"
                           : std::is_same_v<M, float> ? "a number"
                                                      : "a text";
        return "member \"" + std::string(field.name) + "\" is not " + kind;
    }
    template <class T, class M>
    static std::string CheckMember(const nlohmann::json&, const Util::StaticField<M>&) {
        return {};
    }
    static void WarnRepeated(const std::string& typeName, std::string_view what,
                             std::string_view value);
    struct Storage;  // the tables of every record type, defined with the store's code
    static Storage& TheStorage();
    static TableBase* FindTable(std::type_index type);
    static TableBase& AddTable(std::type_index type, std::unique_ptr<TableBase> table);

    template <class T>
    static Table<T>* Find() {
        return static_cast<Table<T>*>(FindTable(std::type_index(typeid(T))));
    }

    template <class T>
    static Table<T>& Obtain() {
        if (Table<T>* table = Find<T>()) return *table;
        return static_cast<Table<T>&>(
            AddTable(std::type_index(typeid(T)), std::make_unique<Table<T>>()));
    }

    template <class T>
    static const T& Fresh() {
        static const T fresh{};
        return fresh;
    }
};

template <StaticRecord T>
void DataBase::Parse(Util::TextArg jsonString) {
    if (!jsonString.HasValue()) return;
    const std::string typeName = Util::TypeName<T>();
    const std::optional<TableText> table = ReadTable(jsonString.Value(), typeName);
    if (!table) return;

    Table<T>& store = Obtain<T>();
    for (std::size_t i = 1; i < table->rows.size(); ++i) {
        const nlohmann::json& element = table->rows[i];
        if (!element.is_object()) continue;
        T& record = *store.records.emplace_back(std::make_unique<T>());
        if (table->byId) {
            const auto idMember = element.find("id");
            const int id = idMember == element.end()
                               ? 0
                               : Util::ExtensionMethod::IntValue(Util::JsonValueText(*idMember));
            if (id > 0) {
                T*& slot = store.byId[id];
                if (slot != nullptr) WarnRepeated(typeName, "id", Util::ToText(id));
                slot = &record;
            }
        }
        if (table->byKey) {
            const auto keyMember = element.find("key");
            const std::string key = keyMember == element.end()
                                        ? std::string()
                                        : Util::JsonValueText(*keyMember).value_or(std::string());
            if (!key.empty()) {
                T*& slot = store.byKey[key];
                if (slot != nullptr) WarnRepeated(typeName, "key", key);
                slot = &record;
            }
        }
        Util::ExtensionMethod::DecodeTo(element, record);
        record.ParseJson();
    }
}

template <StaticRecord T>
std::string DataBase::CheckTable(std::string_view text) {
    std::string why;
    const std::optional<TableText> table = ReadShape(text, why);
    if (!table) return why;
    for (std::size_t i = 1; i < table->rows.size(); ++i) {
        const nlohmann::json& row = table->rows[i];
        why = CheckIdentity(row, table->byId, table->byKey);
        if (why.empty()) {
            std::apply(
                [&](const auto&... field) {
                    ((why = why.empty() ? CheckMember<T>(row, field) : why), ...);
                },
                T::Fields());
        }
        if (!why.empty()) return "record " + std::to_string(i) + ": " + why;
    }
    return {};
}

template <StaticRecord T>
const T& DataBase::Get(int id) {
    if (const Table<T>* table = Find<T>()) {
        const auto found = table->byId.find(id);
        if (found != table->byId.end()) return *found->second;
    }
    return Fresh<T>();
}

template <StaticRecord T>
const T& DataBase::Get(std::string_view key) {
    if (const Table<T>* table = Find<T>()) {
        const auto found = table->byKey.find(key);
        if (found != table->byKey.end()) return *found->second;
    }
    return Fresh<T>();
}

template <StaticRecord T>
int DataBase::GetCount() {
    const Table<T>* table = Find<T>();
    return table != nullptr ? static_cast<int>(table->byId.size()) : 0;
}

template <StaticRecord T>
std::vector<int> DataBase::GetIds() {
    std::vector<int> ids;
    if (const Table<T>* table = Find<T>()) {
        for (const auto& entry : table->byId) ids.push_back(entry.first);
    }
    return ids;
}

template <StaticRecord T>
std::vector<std::string> DataBase::GetKeys() {
    std::vector<std::string> keys;
    if (const Table<T>* table = Find<T>()) {
        for (const auto& entry : table->byKey) keys.push_back(entry.first);
    }
    return keys;
}

template <StaticRecord T>
std::vector<const T*> DataBase::GetValues(TYPE_BY by) {
    std::vector<const T*> values;
    const Table<T>* table = Find<T>();
    if (table == nullptr) return values;
    if (by == TYPE_BY::ID) {
        for (const auto& entry : table->byId) values.push_back(entry.second);
    } else if (by == TYPE_BY::KEY) {
        for (const auto& entry : table->byKey) values.push_back(entry.second);
    }
    return values;
}

}  // namespace Velmora::Statics
