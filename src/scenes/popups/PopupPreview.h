// A scene of the in-game backdrop with one popup shown over it, its holder filled with the
// values of a typical moment (a three-star win, a shop with prices): the popup pictures of
// the README, the popup picture test and `mosslight-popupshots`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Mosslight::Scenes {

inline constexpr std::string_view POPUP_PREVIEW = "PopupPreview";

// The popups' keys (class names), in the order a contact sheet shows them.
[[nodiscard]] const std::vector<std::string>& PreviewPopupKeys();

// Registers the preview scene under POPUP_PREVIEW in the running world, showing popup `key`
// once it loads; false
// for a key that is no in-game popup.
bool RegisterPopupPreview(const std::string& key);

}  // namespace Mosslight::Scenes
