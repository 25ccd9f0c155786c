// The game's table-name dispatch: "Level" and "RemoteConfig" tables into their record types.
#pragma once

#include <string_view>

#include "data/IParser.h"

namespace Velmora::Statics {

class Parser : public IParser {
public:
    // The name start-up finds this parser by.
    static constexpr std::string_view REGISTERED_NAME = "Velmora.Statics.Parser";

    void ParseStatic(Util::TextArg key, Util::TextArg jsonString) override;
    // Levels and tunable values are checked against their record's fields.
    [[nodiscard]] std::string CheckStatic(std::string_view key,
                                          std::string_view jsonString) const override;
};

}  // namespace Velmora::Statics
