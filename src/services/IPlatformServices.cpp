// The names of the dependency check's answers, as the start-up log line gives them.
#include "services/IPlatformServices.h"

namespace Velmora::Core {

// Maps each dependency status to a fixed text through a switch without a default, so compilers
// that warn about unhandled enumerators can point out a newly added one. The returned views refer
// to string literals and therefore stay valid for the whole run.
std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            break;
    }
    // Reached by UnavailableOther and by a value outside the enumerators.
    return "UnavailableOther";
}

}  // namespace Velmora::Core
