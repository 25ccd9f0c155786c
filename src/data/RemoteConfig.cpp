// Reading tunable values as integers.
#include "data/RemoteConfig.h"

#include "data/DataBase.h"
#include "util/ExtensionMethod.h"

namespace Velmora::Statics {

int RemoteConfig::GetInt(std::string_view key) {
    return Util::ExtensionMethod::IntValue(DataBase::Get<RemoteConfig>(key).value);
}

}  // namespace Velmora::Statics
