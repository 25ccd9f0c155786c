// The game's table-name dispatch.
#include "data/Parser.h"

#include <string>

#include "data/DataBase.h"
#include "data/Level.h"
#include "data/RemoteConfig.h"
#include "runtime/core/Log.h"

namespace Velmora::Statics {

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

}  // namespace Velmora::Statics
