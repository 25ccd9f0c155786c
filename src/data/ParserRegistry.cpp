// Parsers by registered name.
#include "data/ParserRegistry.h"

#include <map>
#include <utility>

#include "data/Parser.h"
#include "runtime/core/Log.h"

namespace Velmora::Statics {

namespace {

// Holds the one map of parser factories that Register writes and Create reads. It is built on the
// first call with the game's own parser already in it, so code that registers during static
// initialisation works in whatever order it runs.
std::map<std::string, ParserRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ParserRegistry::Factory, std::less<>> factories{
        {std::string(Parser::REGISTERED_NAME), [] { return std::make_unique<Parser>(); }},
    };
    return factories;
}

}  // namespace

void ParserRegistry::Register(std::string name, Factory factory) {
    Factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<IParser> ParserRegistry::Create(std::string_view name) {
    const auto& factories = Factories();
    const auto found = factories.find(name);
    // An empty std::function can be registered too, and calling it would throw, so it counts as
    // not registered.
    if (found == factories.end() || !found->second) {
        Runtime::Log::Error("no static data parser registered as " + std::string(name));
        return nullptr;
    }
    return found->second();
}

}  // namespace Velmora::Statics
