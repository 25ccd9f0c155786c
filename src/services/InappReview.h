// Asks the store for its rating dialog after a won stage. Whether the dialog appears is the
// store's decision; a request that fails does nothing, and the player hears of neither.
//
// Main thread only.
#pragma once

namespace Velmora::Core {

class InappReview {
public:
    static void Show();
};

}  // namespace Velmora::Core
