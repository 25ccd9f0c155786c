// A tile drawn as widgets (face, selection, picture, effect and a label) that knows its
// board cell: a building block for screens that show tiles on the widget layer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/render/GraphicsSprite.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/Text.h"

namespace Mosslight::InGame {

class MonoBlock : public Velmora::Runtime::Cloneable<MonoBlock, Velmora::Runtime::Behaviour> {
public:
    // One tile in widget units.
    static constexpr float WIDTH = 34.0f;
    static constexpr float HEIGHT = 40.0f;

    Velmora::Runtime::Text* _fxText = nullptr;
    Velmora::Runtime::Image* _bg = nullptr;
    Velmora::Runtime::Image* _select = nullptr;
    Velmora::Runtime::Image* _icon = nullptr;
    Velmora::Runtime::Image* _fx = nullptr;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    // The four pictures (null allowed; shown or hidden as they were); the label only when
    // a text is given.
    void SetSprite(Velmora::Runtime::SpriteHandle bg, Velmora::Runtime::SpriteHandle select,
                   Velmora::Runtime::SpriteHandle icon, Velmora::Runtime::SpriteHandle fx,
                   const std::optional<std::string>& txText);
    // Shows or hides each part that is given; parts not given stay as they are.
    void SetVisible(std::optional<bool> bg, std::optional<bool> select, std::optional<bool> icon,
                    std::optional<bool> fx, std::optional<bool> fxTxt);

protected:
    void OnCloned(const Velmora::Runtime::CloneMap& map) override;

private:
    void HideAll();
};

}  // namespace Mosslight::InGame
