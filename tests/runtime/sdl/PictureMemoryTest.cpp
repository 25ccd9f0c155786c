// Memory for the first frame's large pictures: SDL's large requests of the sizes the last
// start listed get a ready block once each, every other request goes on as before, and the
// sizes asked for are listed for the next start.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <string>

#include "runtime/sdl/SdlPictureMemory.h"
#include "support/TempResources.h"

namespace Velmora::Runtime::Testing {
namespace {

using PictureMemoryTest = Mosslight::Testing::TempResourcesTest;

std::string Text(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One test for the whole of it: SDL's allocation functions are set once per process.
TEST_F(PictureMemoryTest, ListedSizesGetReadyBlocksAndTheSizesAskedForAreListed) {
    namespace Memory = Sdl::PictureMemory;
    const std::filesystem::path list = Root() / "picture-blocks";
    const std::size_t large = Memory::LARGE_BYTES;
    {
        std::ofstream out(list);
        // A size too small to be large, a damaged line and one past any picture are skipped,
        // and so is one that would make more ready than a start may.
        out << large << "\n"
            << large + 4096 << "\n100\nx1y\n99999999999999\n"
            << Memory::MAX_READY_BYTES << "\n";
    }
    Memory::Begin(list);
    Memory::AwaitBlocks();

    void* first = SDL_malloc(large);
    EXPECT_EQ(Memory::BlocksGiven(), 1);
    void* second = SDL_malloc(large);
    EXPECT_EQ(Memory::BlocksGiven(), 1) << "one block of each listed size";
    void* small = SDL_malloc(64);
    void* other = SDL_malloc(large + 8192);
    EXPECT_EQ(Memory::BlocksGiven(), 1);
    void* beyond = SDL_malloc(Memory::MAX_READY_BYTES);
    EXPECT_EQ(Memory::BlocksGiven(), 1) << "nothing made past the most a start may make ready";
    SDL_free(beyond);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(other, nullptr);
    // A given block is the C library's own: written whole, grown and freed as any other.
    std::memset(first, 0x5a, large);
    first = SDL_realloc(first, large * 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(static_cast<unsigned char*>(first)[large - 1], 0x5a);
    for (void* block : {first, second, small, other}) SDL_free(block);

    Memory::End();
    const std::string asked = std::to_string(large);
    const std::string listed = asked + "\n" + asked + "\n" + std::to_string(large + 8192) + "\n" +
                               std::to_string(Memory::MAX_READY_BYTES) + "\n";
    EXPECT_EQ(Text(list), listed);
    // After the first frame nothing is handed out or listed any more.
    SDL_free(SDL_malloc(large + 4096));
    EXPECT_EQ(Memory::BlocksGiven(), 1);
    Memory::End();
    EXPECT_EQ(Text(list), listed);

    // A start told not to list (its first frame rasterised) keeps the last start's list.
    Memory::Begin(list);
    Memory::AwaitBlocks();
    SDL_free(SDL_malloc(large));
    EXPECT_EQ(Memory::BlocksGiven(), 2);
    Memory::End(false);
    EXPECT_EQ(Text(list), listed);
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
