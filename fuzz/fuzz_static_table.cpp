// Feeds arbitrary text to the static record store as one table: the game's check of a
// table's shape, then the parse into records. A table the check trusts must give at least
// one record that the game can find by id or by key.
//
// Input: one byte choosing the table ("Level", "RemoteConfig" or a name the game does not
// know), then the table's text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "data/DataBase.h"
#include "data/Level.h"
#include "data/Parser.h"
#include "data/RemoteConfig.h"

using namespace Velmora::Statics;

namespace {

template <class T>
bool HasRecord() {
    return DataBase::GetCount<T>() > 0 || !DataBase::GetKeys<T>().empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const bool quiet = (MosslightFuzz::DataFolder(), true);
    (void)quiet;
    constexpr std::string_view NAMES[] = {"Level", "RemoteConfig", "Shop"};
    const std::string_view table = NAMES[data[0] % 3];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    Parser parser;
    const bool trusted = parser.CheckStatic(table, text).empty();
    parser.ParseStatic(std::string(table), std::string(text));
    if (trusted && table == "Level") MosslightFuzz::Require(HasRecord<Level>());
    if (trusted && table == "RemoteConfig") MosslightFuzz::Require(HasRecord<RemoteConfig>());
    for (const Level* level : DataBase::GetValues<Level>(DataBase::TYPE_BY::ID)) {
        MosslightFuzz::Require(&DataBase::Get<Level>(level->id) == level);
    }
    (void)RemoteConfig::GetInt(RemoteConfig::SUCCESS_COIN);
    DataBase::Release();
    return 0;
}
