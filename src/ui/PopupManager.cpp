// The popup stack; see PopupManager.h.
#include "ui/PopupManager.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"

namespace Velmora::UI {

// The stack of shown popups is not copied, so a clone starts with none open. The copied pointers
// still name the source's popups until OnCloned remaps them.
PopupManager::PopupManager(const PopupManager& other)
    : Cloneable<PopupManager, Runtime::Behaviour>(other),
      m_PopupList(other.m_PopupList),
      m_PopupNameList(other.m_PopupNameList) {}

// Searching resumes where the erased text stood, so repeated prefixes go too:
// "MetaGame.MetaGame.PopupFail" becomes "PopupFail".
std::string PopupManager::Key(std::string typeName) {
    static constexpr std::string_view PREFIX = "MetaGame.";
    for (std::size_t at = typeName.find(PREFIX); at != std::string::npos;
         at = typeName.find(PREFIX, at)) {
        typeName.erase(at, PREFIX.size());
    }
    return typeName;
}

PopupManager* PopupManager::Require(std::string_view what) {
    PopupManager* manager = singleton.Get();
    if (!manager) Runtime::Log::Error(std::string("No popup manager for ") + std::string(what));
    return manager;
}

// When a key occurs twice, the first entry wins; -1 means it is not registered.
int PopupManager::IndexOf(std::string_view key) const {
    for (std::size_t i = 0; i < m_PopupNameList.size(); ++i) {
        if (m_PopupNameList[i] == key) return static_cast<int>(i);
    }
    return -1;
}

// The opening sound is asked for before the lookup, so it also runs for an unknown key, which then
// leaves the stack unchanged.
Popup* PopupManager::ShowPopup(std::string_view key) {
    if (EVENT_SOUND_OPEN) EVENT_SOUND_OPEN();
    PopupManager* manager = Require(key);
    if (!manager) return nullptr;
    const int index = manager->IndexOf(key);
    Popup* popup = index >= 0 && static_cast<std::size_t>(index) < manager->m_PopupList.size()
                       ? manager->m_PopupList[static_cast<std::size_t>(index)]
                       : nullptr;
    if (!popup) {
        Runtime::Log::Error(key);
        return nullptr;
    }
    Runtime::GameObject* object = popup->GetGameObject();
    // Refresh runs before the key is pushed, so GetCurrentPopup called from inside it still goes
    // by the old stack.
    object->SetActive(true);  // an inactive popup refreshes here
    object->SetAsLastSibling();
    std::vector<std::string>& stack = manager->_popupStack;
    // Only a repeat of the top is skipped: with A, B on the stack, showing B changes nothing,
    // while showing A gives A, B, A.
    if (stack.empty() || stack.back() != key) stack.emplace_back(key);
    // A delayed hide left from an earlier showing would otherwise close this one.
    popup->CancelInvoke("HideSelf");
    return popup;
}

Popup* PopupManager::GetPopup(std::string_view key) {
    PopupManager* manager = Require(key);
    if (!manager) return nullptr;
    const int index = manager->IndexOf(key);
    return index >= 0 ? manager->m_PopupList[static_cast<std::size_t>(index)] : nullptr;
}

void PopupManager::HidePopup() {
    PopupManager* manager = singleton.Get();
    if (!manager || manager->_popupStack.empty()) return;
    if (EVENT_SOUND_CLOSE) EVENT_SOUND_CLOSE();
    // The key leaves the stack before the object is made inactive, because onHide may show another
    // popup. Popping afterwards would remove that new entry instead.
    const std::string key = std::move(manager->_popupStack.back());
    manager->_popupStack.pop_back();
    const int index = manager->IndexOf(key);
    if (index < 0) return;
    if (Popup* popup = manager->m_PopupList[static_cast<std::size_t>(index)]) {
        popup->GetGameObject()->SetActive(false);  // its onHide runs here
    }
}

// With an empty stack, this falls back to the first active popup in registry order, which finds
// one activated without ShowPopup. A top key missing from the registry gives null with no
// fallback.
Popup* PopupManager::GetCurrentPopup() {
    PopupManager* manager = Require("GetCurrentPopup");
    if (!manager) return nullptr;
    if (!manager->_popupStack.empty()) {
        const int index = manager->IndexOf(manager->_popupStack.back());
        return index >= 0 ? manager->m_PopupList[static_cast<std::size_t>(index)] : nullptr;
    }
    for (Popup* popup : manager->m_PopupList) {
        if (popup && popup->GetGameObject()->ActiveSelf()) return popup;
    }
    return nullptr;
}

// Counts stack entries, not active objects: a popup closed by HideSelf still counts, and one
// stacked twice counts twice.
int PopupManager::GetPopupCount() {
    PopupManager* manager = singleton.Get();
    return manager ? static_cast<int>(manager->_popupStack.size()) : 0;
}

void PopupManager::Refresh() {
    if (Popup* popup = GetCurrentPopup()) popup->Refresh();
}

// Inactive popups are refreshed as well, unlike Refresh, which reaches only the current one.
void PopupManager::RefreshAll() {
    PopupManager* manager = Require("RefreshAll");
    if (!manager) return;
    // A copy: a refresh may run game code.
    const std::vector<Popup*> popups = manager->m_PopupList;
    for (Popup* popup : popups) {
        if (popup) popup->Refresh();
    }
}

void PopupManager::SetRegistry(std::vector<Popup*> popups, std::vector<std::string> names) {
    // Popups and names pair up by index, so both lists must have equal length: three popups with
    // two names give the third an empty key, and surplus names are dropped.
    names.resize(popups.size());
    m_PopupList = std::move(popups);
    m_PopupNameList = std::move(names);
}

// Looks at direct children only and takes the key from the object's name without underscores, so
// "Popup_Fail" is found as "PopupFail".
void PopupManager::FillRegistryFromChildren() {
    Runtime::GameObject* object = GetGameObject();
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        Runtime::GameObject* child = object->Child(i);
        Popup* popup = child->GetComponent<Popup>();
        if (!popup) continue;
        std::string key = child->Name();
        std::erase(key, '_');
        m_PopupList.push_back(popup);
        m_PopupNameList.push_back(std::move(key));
    }
}

// The latest manager to wake becomes the current one. A registry that is already filled, by
// SetRegistry or by cloning, is kept.
void PopupManager::Awake() {
    singleton = this;
    if (m_PopupList.empty()) FillRegistryFromChildren();
}

void PopupManager::OnDestroy() {
    // A manager that has since been replaced must not clear its successor.
    if (singleton.Get() == this) singleton.Reset();
}

void PopupManager::OnCloned(const Runtime::CloneMap& map) {
    Behaviour::OnCloned(map);
    // Only the pointers need remapping; the names are plain text and stay valid as copied.
    map.Remap(m_PopupList);
}

}  // namespace Velmora::UI
