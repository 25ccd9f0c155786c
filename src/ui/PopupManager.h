// Shows and hides the popups of the current scene by their type and keeps the stack of the
// open ones. Each scene that shows popups has one manager; its popups are child objects of
// the manager's object, inactive until shown. A popup's key is its class name
// ("PopupSuccess"); the registry is filled from the children when the manager wakes (entry i
// is the popup of child i, keyed by the child's name with every "_" removed) unless the
// builder filled it first with SetRegistry.
//
//     auto* success = PopupManager::ShowPopup<PopupSuccess>();  // drawn on top, refreshed
//     success->onHide = [] { ... };                              // runs once when hidden
//     PopupManager::HidePopup();                                 // hides the top one
//
// The open and close sounds are hooks the title sets once for the process. Hiding the top
// popup neither shows nor refreshes the one beneath; a caller that needs it fresh calls
// PopupManager::Refresh(). The hook order of one showing is written on Popup.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Component.h"
#include "runtime/core/Object.h"
#include "ui/Popup.h"
#include "util/TextForm.h"

namespace Velmora::UI {

class PopupManager final : public Runtime::Cloneable<PopupManager, Runtime::Behaviour> {
public:
    static inline std::function<void()> EVENT_SOUND_OPEN;
    static inline std::function<void()> EVENT_SOUND_CLOSE;

    PopupManager() = default;
    // A clone starts with an empty stack; its registry moves onto the clone's popups.
    PopupManager(const PopupManager& other);

    // The key of popup type T: its class name, without a "MetaGame." prefix.
    template <class T>
    [[nodiscard]] static const std::string& KeyOf() {
        static const std::string key = Key(Util::TypeName<T>());
        return key;
    }

    // Shows the popup of type T on top and returns it; null (the key logged as an error) when
    // T is not registered. The open sound plays either way.
    template <class T>
    static T* ShowPopup() {
        return dynamic_cast<T*>(ShowPopup(KeyOf<T>()));
    }
    // The registered popup of type T, shown or not; null when not registered.
    template <class T>
    [[nodiscard]] static T* GetPopup() {
        return dynamic_cast<T*>(GetPopup(KeyOf<T>()));
    }
    static Popup* ShowPopup(std::string_view key);
    [[nodiscard]] static Popup* GetPopup(std::string_view key);

    // Hides the popup on top of the stack; nothing (and no sound) when the stack is empty.
    static void HidePopup();
    // The popup of the top key (even if something else made it inactive); with an empty
    // stack, the first active popup in registry order; otherwise null.
    [[nodiscard]] static Popup* GetCurrentPopup();
    // The number of stack entries; 0 without a manager.
    [[nodiscard]] static int GetPopupCount();
    // Refreshes the current popup, if any.
    static void Refresh();
    // Refreshes every registered popup, shown or not, in registry order.
    static void RefreshAll();

    // The manager of the current scene (the one that woke last), or null.
    [[nodiscard]] static PopupManager* Singleton() { return singleton.Get(); }

    // --- The registry (scene builders and tests) --------------------------------------------
    void SetRegistry(std::vector<Popup*> popups, std::vector<std::string> names);
    [[nodiscard]] const std::vector<Popup*>& PopupList() const { return m_PopupList; }
    [[nodiscard]] const std::vector<std::string>& PopupNameList() const { return m_PopupNameList; }
    // The keys on the stack, oldest first.
    [[nodiscard]] const std::vector<std::string>& Stack() const { return _popupStack; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Runtime::CloneMap& map) override;

private:
    static std::string Key(std::string typeName);
    // The manager, or null with an error line naming what needed it.
    static PopupManager* Require(std::string_view what);
    [[nodiscard]] int IndexOf(std::string_view key) const;
    void FillRegistryFromChildren();

    static inline Runtime::Ref<PopupManager> singleton;

    std::vector<std::string> _popupStack;
    std::vector<Popup*> m_PopupList;
    std::vector<std::string> m_PopupNameList;
};

}  // namespace Velmora::UI
