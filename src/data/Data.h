// The base of every static record: its identity. A record with an id above 0 is found by id,
// one with a non-empty key by key.
#pragma once

#include <concepts>
#include <string>
#include <tuple>

#include "util/JsonRecord.h"

namespace Velmora::Statics {

class Data {
public:
    virtual ~Data() = default;

    int id = 0;
    std::string key;

    // Called once after the record's fields are decoded, for records that derive values.
    virtual void ParseJson() {}

    static constexpr auto Fields() {
        return std::make_tuple(Util::Field{"id", &Data::id}, Util::Field{"key", &Data::key});
    }
};

// A record type the store can hold: a Data with a default constructor and a field list.
template <class T>
concept StaticRecord =
    std::derived_from<T, Data> && std::default_initializable<T> && Util::JsonRecord<T>;

}  // namespace Velmora::Statics
