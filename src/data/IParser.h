// What the static-data loader hands each table's text to. The loader knows only table names;
// the game's parser knows which record type each name stands for.
#pragma once

#include "util/TextArg.h"

namespace Velmora::Statics {

class IParser {
public:
    virtual ~IParser() = default;

    // Loads the table named `key` from its JSON text. Unknown or absent names are ignored.
    virtual void ParseStatic(Util::TextArg key, Util::TextArg jsonString) = 0;
};

}  // namespace Velmora::Statics
