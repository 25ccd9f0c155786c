// Parsers by registered name, so start-up can find the game's parser ("Velmora.Statics.Parser")
// without the shared loader knowing the game's record types.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/IParser.h"

namespace Velmora::Statics {

class ParserRegistry {
public:
    using Factory = std::function<std::unique_ptr<IParser>()>;

    // Adds or replaces the parser made under `name`.
    static void Register(std::string name, Factory factory);

    // A new parser of that name; null (and an error line) when none is registered. The game's
    // own parser is always registered under Parser::REGISTERED_NAME.
    static std::unique_ptr<IParser> Create(std::string_view name);
};

}  // namespace Velmora::Statics
