// The texture cache's bounds: its number of entries, and its byte budget, which drops only
// what the picture on screen does not use, the oldest first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/sdl/SdlTextureCache.h"

using Velmora::Runtime::Sdl::LruCache;

namespace {

using Cache = LruCache<std::string, int>;

// The keys the cache holds, in the order given.
std::vector<std::string> Held(const Cache& cache, const std::vector<std::string>& keys) {
    std::vector<std::string> held;
    for (const std::string& key : keys) {
        if (cache.Contains(key)) held.push_back(key);
    }
    return held;
}

TEST(TextureCache, PicturesOfEarlierPicturesGoOldestFirst) {
    Cache cache(100, 12);
    cache.Insert("title_bg", 1, 4);
    cache.Insert("title_button", 2, 3);
    cache.NewPicture();
    cache.Insert("game_bg", 3, 4);
    EXPECT_EQ(cache.Bytes(), 11u);  // nothing went yet: the title's pictures fitted
    cache.Insert("game_tile", 4, 2);
    EXPECT_EQ(Held(cache, {"title_bg", "title_button", "game_bg", "game_tile"}),
              (std::vector<std::string>{"title_button", "game_bg", "game_tile"}));
    EXPECT_EQ(cache.Bytes(), 9u);
}

TEST(TextureCache, ThePictureOnScreenKeepsAllItUsesWhateverTheBudget) {
    Cache cache(100, 10);
    cache.Insert("a", 1, 6);
    cache.Insert("b", 2, 6);
    cache.Insert("c", 3, 6);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Bytes(), 18u);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);

    // The next picture uses only "b": the others go as soon as it needs room.
    cache.NewPicture();
    EXPECT_NE(cache.Find("b"), nullptr);
    cache.Insert("d", 4, 1);
    EXPECT_EQ(Held(cache, {"a", "b", "c", "d"}), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(cache.Bytes(), 7u);
}

TEST(TextureCache, FindingAnEntryKeepsItForThePictureBeingDrawn) {
    Cache cache(100, 10);
    cache.Insert("older", 1, 5);
    cache.Insert("newer", 2, 5);
    cache.NewPicture();
    EXPECT_NE(cache.Find("older"), nullptr);
    cache.Insert("next", 3, 5);
    EXPECT_EQ(Held(cache, {"older", "newer", "next"}), (std::vector<std::string>{"older", "next"}));
}

TEST(TextureCache, TheCountBoundsEvenThePictureOnScreen) {
    Cache cache(2);  // no byte budget
    cache.Insert("a", 1, 1000);
    cache.Insert("b", 2, 1000);
    EXPECT_NE(cache.Find("a"), nullptr);
    cache.Insert("c", 3, 1000);
    EXPECT_EQ(Held(cache, {"a", "b", "c"}), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(cache.Bytes(), 2000u);
}

TEST(TextureCache, ReplacingAnEntryCountsItsNewSize) {
    Cache cache(10, 100);
    cache.Insert("a", 1, 30);
    cache.Insert("a", 2, 50);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Bytes(), 50u);
    EXPECT_EQ(*cache.Find("a"), 2);
    cache.Clear();
    EXPECT_EQ(cache.Bytes(), 0u);
    EXPECT_EQ(cache.Find("a"), nullptr);
}

}  // namespace
