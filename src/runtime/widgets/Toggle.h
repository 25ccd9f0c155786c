// A switch: a click flips it; its graphic (a check mark) shows exactly while it is on, and
// onValueChanged tells the new state.
#pragma once

#include <string>

#include "runtime/core/Signal.h"
#include "runtime/widgets/Selectable.h"

namespace Velmora::Runtime {

class Toggle final : public Cloneable<Toggle, Selectable> {
public:
    // A new widget object under `parent`: a box image (the named sprite or a plain
    // rectangle) and a check-mark child image (the named sprite or a smaller rectangle).
    static Toggle* Create(std::string name, GameObject* parent, bool isOn = false,
                          std::string_view boxSprite = {}, std::string_view checkSprite = {});

    [[nodiscard]] bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    // The graphic shown while on.
    [[nodiscard]] Graphic* GetGraphic() const { return _graphic; }
    void SetGraphic(Graphic* graphic);

    Signal<bool> onValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCloned(const CloneMap& map) override;

private:
    void ShowGraphic();

    bool _isOn = false;
    Graphic* _graphic = nullptr;
};

}  // namespace Velmora::Runtime
