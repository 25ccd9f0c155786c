// Feeds arbitrary text to the sprite catalogue: as a catalogue file whose SVG paths point
// into the game's sprite folder (every entry it takes is then built), or as an SVG file whose
// size the catalogue reads. Nothing may crash, and no path may leave the sprite folder.
//
// Input: one byte (even: a catalogue, odd: an SVG file), then the text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "runtime/resources/ResourcesSpriteCatalogue.h"

using Velmora::Runtime::SpriteCatalogue;
using Velmora::Runtime::SpriteHandle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const bool quiet = (MosslightFuzz::DataFolder(), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 1) {
        if (const auto svgSize = SpriteCatalogue::SvgSizeOfText(text)) {
            MosslightFuzz::Require(svgSize->first > 0 && svgSize->second > 0);
        }
        return 0;
    }
    static const std::filesystem::path sprites = std::filesystem::weakly_canonical(
        std::filesystem::path(MOSSLIGHT_SOURCE_DIR) / "assets/Resources/sprites");
    SpriteCatalogue catalogue;
    (void)catalogue.LoadJson(text, sprites, "fuzz");
    for (const std::string& name : catalogue.Names()) {
        const SpriteHandle sprite = catalogue.Get(name);
        if (!sprite || sprite->svgFile.empty()) continue;
        const std::string file = std::filesystem::weakly_canonical(sprite->svgFile).string();
        MosslightFuzz::Require(file.rfind(sprites.string() + "/", 0) == 0);
    }
    return 0;
}
