// The game's table-name dispatch.
#include "data/Parser.h"

#include <string>

#include "data/DataBase.h"
#include "data/Level.h"
#include "data/RemoteConfig.h"
#include "runtime/core/Log.h"

namespace Velmora::Statics {

// Matches a table's name, case and all, to the record type that reads its text; an absent name
// returns silently and an unknown one is just logged. CheckStatic pairs the same names with the
// same types, so a new table belongs in both.
void Parser::ParseStatic(Util::TextArg key, Util::TextArg jsonString) {
    if (!key.HasValue()) return;
    if (key.Value() == "Level") {
        DataBase::Parse<Level>(jsonString);
    } else if (key.Value() == "RemoteConfig") {
        DataBase::Parse<RemoteConfig>(jsonString);
    } else {
        Runtime::Log::Info("static table not used by the game: " + std::string(key.Value()));
    }
}

std::string Parser::CheckStatic(std::string_view key, std::string_view jsonString) const {
    if (key == "Level") return DataBase::CheckTable<Level>(jsonString);
    if (key == "RemoteConfig") return DataBase::CheckTable<RemoteConfig>(jsonString);
    // A name without a record type can still pass here on shape alone, though ParseStatic then
    // loads nothing from it.
    return IParser::CheckStatic(key, jsonString);
}

}  // namespace Velmora::Statics
