// The sprite catalogue: SVG and emoji entries, sizes, tints, and what a missing name does.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TempResources.h"

using namespace Velmora::Runtime;
using Mosslight::Testing::SquareSvg;
using Mosslight::Testing::TempResourcesTest;

namespace {

// Checks the sprite catalogue from its JSON text to the loaded sprites, and the reading of an
// SVG's size from its start tag. The fixture writes one SVG and a catalogue that mixes good
// entries with broken ones; most tests then go through Resources, while others call
// SpriteCatalogue directly. Malformed entries are left out of the catalogue with a warning,
// whereas a missing name or file shows up as a null sprite on loading.
class SpriteCatalogueTest : public TempResourcesTest {
protected:
    void SetUp() override {
        TempResourcesTest::SetUp();
        Write("sprites/tiles/pae_default.svg", SquareSvg("#ffffff", 80, 120));
        Write("sprites/catalogue.json", R"({
            "pae_default": {"svg": "tiles/pae_default.svg"},
            "pae_base_001": {"emoji": "\ud83c\udf4e", "size": [64, 64], "emoji_scale": 0.7},
            "pae_ice": {"svg": "tiles/pae_default.svg", "size": [40, 60], "tint": "#80c0ff",
                        "pivot": [0.5, 1.0], "pixels_per_unit": 50},
            "pae_gone": {"svg": "tiles/missing.svg"},
            "escape": {"svg": "../../outside.svg"},
            "no_source": {"size": [10, 10]},
            "bad_size": {"emoji": "x", "size": [0, 10]},
            "bad_tint": {"emoji": "x", "tint": "blueish"}
        })");
    }
};

TEST_F(SpriteCatalogueTest, SvgEntryTakesTheFilesOwnSize) {
    const SpriteHandle sprite = Resources::LoadSprite("pae_default");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->kind, SpriteSourceKind::Svg);
    // The entry gives no size, so 80 by 120 can only come from the SVG that the fixture wrote.
    EXPECT_EQ(sprite->nativeWidth, 80.0f);
    EXPECT_EQ(sprite->nativeHeight, 120.0f);
    EXPECT_EQ(sprite->svgFile, Root() / "sprites/tiles/pae_default.svg");
    EXPECT_EQ(Resources::LoadSprite("pae_default"), sprite);  // one sprite per name
}

TEST_F(SpriteCatalogueTest, EmojiEntryWithSizeAndScale) {
    const SpriteHandle sprite = Resources::LoadSprite("pae_base_001");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->kind, SpriteSourceKind::Emoji);
    EXPECT_EQ(sprite->emoji, "\xF0\x9F\x8D\x8E");
    EXPECT_EQ(sprite->nativeWidth, 64.0f);
    EXPECT_FLOAT_EQ(sprite->emojiScale, 0.7f);
}

TEST_F(SpriteCatalogueTest, OptionalTintPivotAndUnits) {
    const SpriteHandle sprite = Resources::LoadSprite("pae_ice");
    ASSERT_NE(sprite, nullptr);
    // The size in the entry overrides the file's own: 40 instead of the 80 in the same SVG.
    EXPECT_EQ(sprite->nativeWidth, 40.0f);
    EXPECT_EQ(sprite->tint, Color::Rgba8(0x80, 0xc0, 0xff));
    // The pivot is listed as x then y, so [0.5, 1.0] puts 1.0 here.
    EXPECT_EQ(sprite->pivotY, 1.0f);
    EXPECT_EQ(sprite->pixelsPerUnit, 50.0f);
}

TEST_F(SpriteCatalogueTest, MissingNameIsNullAndLoggedOnce) {
    EXPECT_EQ(Resources::LoadSprite("pae_base_999"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("pae_base_999"), nullptr);
    EXPECT_EQ(WarningsContaining("sprite not found: pae_base_999"), 1);
}

TEST_F(SpriteCatalogueTest, EntryWhoseFileIsMissingIsNullAndLoggedOnce) {
    EXPECT_EQ(Resources::LoadSprite("pae_gone"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("pae_gone"), nullptr);
    // This name is listed in the catalogue, yet the message is the same as for an unlisted one.
    EXPECT_EQ(WarningsContaining("sprite not found: pae_gone"), 1);
}

TEST_F(SpriteCatalogueTest, BrokenEntriesAreLeftOutWithAReason) {
    // None of the broken entries is loaded by name; their warnings are expected from reading the
    // catalogue alone.
    SpriteCatalogue& catalogue = Resources::Sprites();
    EXPECT_TRUE(catalogue.Contains("pae_default"));
    for (const char* name : {"escape", "no_source", "bad_size", "bad_tint"}) {
        EXPECT_FALSE(catalogue.Contains(name)) << name;
        // The search text includes the quotes round the name, so only a message that quotes
        // exactly this entry is counted.
        EXPECT_EQ(WarningsContaining(std::string("\"") + name + "\""), 1) << name;
    }
}

TEST_F(SpriteCatalogueTest, CatalogueThatIsNotJsonIsRefused) {
    // A catalogue of its own starts empty, so a size of 0 shows that neither refused text added an
    // entry.
    SpriteCatalogue catalogue;
    // The first text is cut off and does not parse; the second is valid JSON but an array. Both
    // end in the same message, hence the count of 2.
    EXPECT_FALSE(catalogue.LoadJson("[1, 2", Root(), "broken.json"));
    EXPECT_FALSE(catalogue.LoadJson("[1, 2]", Root(), "array.json"));
    EXPECT_EQ(catalogue.Size(), 0u);
    EXPECT_EQ(WarningsContaining("is not a JSON object"), 2);
}

TEST_F(SpriteCatalogueTest, SvgSizeFallsBackToTheViewBox) {
    const auto file = Write("sprites/vb.svg",
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 34 40\"/>");
    // With no width or height, the size is the last two numbers of the viewBox, 34 and 40. A file
    // that does not exist gives no size.
    const auto size = SpriteCatalogue::SvgSize(file);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->first, 34.0f);
    EXPECT_EQ(size->second, 40.0f);
    EXPECT_FALSE(SpriteCatalogue::SvgSize(Root() / "nope.svg").has_value());
}

// An empty size means that the text must yield none; what names the case in a failure message.
struct SvgSizeCase {
    const char* what;
    std::string text;
    std::optional<std::pair<float, float>> size;
};

TEST(SvgSizeTest, ReadsTheStartTagOfAnyLength) {
    // Padding for the long cases, where the length of the tag must not alter the result.
    const std::string spaces(60000, ' ');
    // A usable width and height win over the viewBox, so the first case gives 54 by 81, not 1 by
    // 1. The px suffix is accepted, but em is not, and that case falls back to 8 by 9. Names must
    // match whole, so data-width does not count as width. The 60,000 nines are far beyond what a
    // float can hold, and with no viewBox to fall back on there is no size.
    const std::vector<SvgSizeCase> cases = {
        {"width and height", R"(<svg width="54" height="81px" viewBox="0 0 1 1">)",
         std::pair{54.0f, 81.0f}},
        {"single quotes, spaces around =", "<svg\nwidth = '12'\theight= '7'>",
         std::pair{12.0f, 7.0f}},
        {"a viewBox with commas", R"(<svg viewBox="0,0,34,40"/>)", std::pair{34.0f, 40.0f}},
        {"longer names are other attributes",
         R"(<svg data-width="5" strokeheight="5" viewBox="0 0 3 4">)", std::pair{3.0f, 4.0f}},
        {"a width in other units", R"(<svg width="2em" height="3em" viewBox="0 0 8 9">)",
         std::pair{8.0f, 9.0f}},
        {"a value never closed", R"(<svg width="54 height="81)", std::nullopt},
        {"no size at all", "<svg xmlns=\"http://www.w3.org/2000/svg\">", std::nullopt},
        {"not an SVG", "<html width=\"3\" height=\"4\">", std::nullopt},
        {"60,000 spaces in the viewBox", "<svg viewBox=\"0 0 34 40" + spaces + "\">",
         std::pair{34.0f, 40.0f}},
        {"60,000 spaces before the viewBox", "<svg" + spaces + "viewBox=\"0 0 5 6\">",
         std::pair{5.0f, 6.0f}},
        {"a 60,000-digit width", "<svg width=\"" + std::string(60000, '9') + "\" height=\"1\">",
         std::nullopt},
    };
    for (const SvgSizeCase& svg : cases) {
        // Adds the case name to a failure, which would otherwise point to the same line for each
        // row.
        SCOPED_TRACE(svg.what);
        EXPECT_EQ(SpriteCatalogue::SvgSizeOfText(svg.text), svg.size);
    }
}

}  // namespace
