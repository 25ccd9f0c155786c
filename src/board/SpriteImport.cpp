// The named sprite catalogue; see SpriteImport.h.
#include "board/SpriteImport.h"

#include <algorithm>

#include "runtime/resources/Resources.h"

namespace Velmora::Util {

// Maintains two parallel lists, names and sprites, and finds entries by name through a hash index.
// Adding only appends; the next look-up sees that the name count differs from the indexed one and
// rebuilds. Each GetSprite call, including those made while sorting, overwrites the position that
// LastIndex reports.
void SpriteImport::Add(std::string name) {
    Runtime::SpriteHandle sprite = Runtime::Resources::LoadSprite(name);
    Add(std::move(name), std::move(sprite));
}

void SpriteImport::Add(std::string name, Runtime::SpriteHandle sprite) {
    m_Names.push_back(std::move(name));
    m_Sprites.push_back(std::move(sprite));
}

void SpriteImport::RebuildIndex() {
    _lookup.clear();
    _lookup.reserve(m_Names.size());
    for (std::size_t i = 0; i < m_Names.size(); ++i) {
        // try_emplace leaves an existing entry alone, so the names a, b, a index a at 0.
        _lookup.try_emplace(m_Names[i], static_cast<int>(i));
    }
    _indexedCount = m_Names.size();
}

int SpriteImport::Find(std::string_view name) {
    if (_indexedCount != m_Names.size()) RebuildIndex();
    if (auto hit = _lookup.find(name); hit != _lookup.end()) {
        const auto at = static_cast<std::size_t>(hit->second);
        // Catches a name replaced in place, which leaves the count unchanged.
        if (at < m_Names.size() && m_Names[at] == name) return hit->second;
    }
    // The lists were changed behind the index's back: scan, and index afresh.
    const auto found = std::find(m_Names.begin(), m_Names.end(), name);
    if (found == m_Names.end()) return -1;
    RebuildIndex();
    return static_cast<int>(found - m_Names.begin());
}

Runtime::SpriteHandle SpriteImport::GetSprite(std::string_view name) {
    _index = Find(name);
    // The name list can be longer than the sprite list; then _index still holds the position found
    // although null is returned.
    if (_index < 0 || static_cast<std::size_t>(_index) >= m_Sprites.size()) return nullptr;
    return m_Sprites[static_cast<std::size_t>(_index)];
}

void SpriteImport::Sort() {
    std::vector<std::string> names = m_Names;
    if (_ascending) {
        std::sort(names.begin(), names.end());
    } else {
        std::sort(names.begin(), names.end(), std::greater<>());
    }
    // Recorded before the flip: the symbol tells the order just made, _ascending the next one.
    _ascendingSymbol = _ascending;
    _ascending = !_ascending;

    std::vector<Runtime::SpriteHandle> sprites;
    sprites.reserve(names.size());
    // GetSprite reads the old lists, so they are replaced only after this loop.
    for (const std::string& name : names) sprites.push_back(GetSprite(name));
    m_Names = std::move(names);
    m_Sprites = std::move(sprites);
    // Sorting keeps the count, so Find would not notice the new order by itself.
    RebuildIndex();
}

std::string SpriteImport::GetSortSymbol() const {
    if (!_ascendingSymbol) return {};
    return *_ascendingSymbol ? " \u25B2" : " \u25BC";
}

}  // namespace Velmora::Util
