// What the static-data loader hands each table's text to. The loader knows only table names;
// the game's parser knows which record type each name stands for.
#pragma once

#include <string>
#include <string_view>

#include "util/TextArg.h"

namespace Velmora::Statics {

class IParser {
public:
    virtual ~IParser() = default;

    // Loads the table named `key` from its JSON text. Unknown or absent names are ignored.
    virtual void ParseStatic(Util::TextArg key, Util::TextArg jsonString) = 0;

    // Why `jsonString` cannot be trusted as the table named `key`, empty when it can. The
    // loader asks before it caches a download and before it uses a cached copy, so that a
    // table with no usable record is never kept. By default the shape every table has: a
    // header naming "id" or "key", and at least one record, each with the id or key it names.
    [[nodiscard]] virtual std::string CheckStatic(std::string_view key,
                                                  std::string_view jsonString) const;
};

}  // namespace Velmora::Statics
