// The shape check every table passes, whatever its record type.
#include "data/IParser.h"

#include "data/Data.h"
#include "data/DataBase.h"

namespace Velmora::Statics {

std::string IParser::CheckStatic(std::string_view, std::string_view jsonString) const {
    return DataBase::CheckTable<Data>(jsonString);
}

}  // namespace Velmora::Statics
