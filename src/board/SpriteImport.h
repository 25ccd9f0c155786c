// A named sprite catalogue on a scene object: the board draws every tile and tray slot from
// one, the level editor its grid from another. The scene fills the two parallel lists; the
// look-up is by exact name, and the first entry of a name wins.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/render/GraphicsSprite.h"

namespace Velmora::Util {

class SpriteImport : public Runtime::Cloneable<SpriteImport, Runtime::Behaviour> {
public:
    struct SpriteInfo {
        std::string name;
        float scale_x = 1.0f;
        float scale_y = 1.0f;
    };

    std::vector<Runtime::SpriteHandle> m_Sprites;
    std::vector<std::string> m_Names;
    // Authoring notes that travel with the catalogue; nothing in the game reads them.
    std::vector<SpriteInfo> m_SpriteInfoList;

    // Appends `name` with its sprite from the game's sprite catalogue (null when the
    // catalogue lacks it, so that the name still answers "no sprite").
    void Add(std::string name);
    void Add(std::string name, Runtime::SpriteHandle sprite);

    // The sprite of the first entry named `name`, or null (also for a name past the end
    // of the sprite list).
    [[nodiscard]] Runtime::SpriteHandle GetSprite(std::string_view name);

    // Sorts the catalogue by name, ascending and descending in turn; every name keeps its
    // sprite (for duplicates: the sprite of the first entry of that name).
    void Sort();
    // "" before any sort, " \u25B2" after an ascending one, " \u25BC" after a descending one.
    [[nodiscard]] std::string GetSortSymbol() const;

    // The position the latest look-up found, -1 when it found nothing.
    [[nodiscard]] int LastIndex() const { return _index; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };

    // The board asks for every shown tile's sprites by name on each redraw, so the first
    // position of each name is kept in a hash index, rebuilt whenever the name list changes
    // length or order; a hit is checked against the list before it is trusted, and a miss
    // is confirmed by a plain scan.
    void RebuildIndex();
    [[nodiscard]] int Find(std::string_view name);

    std::unordered_map<std::string, int, NameHash, std::equal_to<>> _lookup;
    std::size_t _indexedCount = static_cast<std::size_t>(-1);
    int _index = -1;
    bool _ascending = true;
    std::optional<bool> _ascendingSymbol;
};

}  // namespace Velmora::Util
