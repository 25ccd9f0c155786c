// The text form of an ad's information.
#include "services/IAdMediation.h"

namespace Velmora::Core {

std::string AdInfo::ToText() const {
    // The unit id stays out: log lines leave the device in error reports.
    return "{networkName: " + networkName + ", placement: " + placement +
           ", revenue: " + std::to_string(revenue) + "}";
}

}  // namespace Velmora::Core
