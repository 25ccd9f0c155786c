// The window picture's pages brought in ahead: every page of the range present afterwards,
// no byte of it changed, and a range with a hole in it stopped at the hole.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "runtime/sdl/SdlWindowPages.h"

namespace Velmora::Runtime::Testing {
namespace {

const std::size_t PAGE = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
constexpr std::size_t PAGES = 40;  // more than one step of the bringing in

// Which of the `pages` pages from `memory` are present.
std::vector<bool> Present(void* memory, std::size_t pages) {
    std::vector<unsigned char> flags(pages);
    if (::mincore(memory, pages * PAGE, flags.data()) != 0) return {};
    std::vector<bool> present(pages);
    for (std::size_t i = 0; i < pages; ++i) present[i] = (flags[i] & 1) != 0;
    return present;
}

class WindowPagesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        _memory = ::mmap(nullptr, PAGES * PAGE, PROT_READ | PROT_WRITE, GetParam() | MAP_ANONYMOUS,
                         -1, 0);
        ASSERT_NE(_memory, MAP_FAILED);
#if defined(MADV_POPULATE_WRITE)
        // The last page tells whether this kernel can: it is written by the test anyway.
        void* last = Byte(PAGES - 1);
        if (::madvise(last, PAGE, MADV_POPULATE_WRITE) != 0) {
            GTEST_SKIP() << "this kernel cannot bring pages in ahead (before Linux 5.14)";
        }
#else
        GTEST_SKIP() << "built where pages cannot be brought in ahead";
#endif
    }
    void TearDown() override {
        if (_memory != MAP_FAILED) ::munmap(_memory, PAGES * PAGE);
    }
    [[nodiscard]] unsigned char* Byte(std::size_t page, std::size_t offset = 0) const {
        return static_cast<unsigned char*>(_memory) + page * PAGE + offset;
    }

    void* _memory = MAP_FAILED;
};

TEST_P(WindowPagesTest, EveryPageIsBroughtInAndNoByteChanges) {
    // A picture already drawn in part: its bytes must stay as they are.
    std::memset(Byte(3), 0x5a, PAGE);
    *Byte(17, 100) = 0x33;
    const std::vector<bool> before = Present(_memory, PAGES - 1);
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(before[3]);
    EXPECT_FALSE(before[0]);
    EXPECT_FALSE(before[30]);

    // A picture need not start or end on a page: the pages it touches are brought in.
    const std::size_t bytes = (PAGES - 2) * PAGE - 200;
    ASSERT_TRUE(Sdl::PrefaultPages(Byte(0, 100), bytes));

    const std::vector<bool> after = Present(_memory, PAGES - 1);
    for (std::size_t page = 0; page < PAGES - 2; ++page) {
        EXPECT_TRUE(after[page]) << "page " << page;
    }
    EXPECT_FALSE(after[PAGES - 2]) << "the page past the range is left alone";
    for (std::size_t at = 0; at < PAGE; ++at) ASSERT_EQ(*Byte(3, at), 0x5a) << at;
    EXPECT_EQ(*Byte(17, 100), 0x33);
    EXPECT_EQ(*Byte(0), 0);
    EXPECT_EQ(*Byte(30, 5), 0);
}

TEST_P(WindowPagesTest, AHoleInTheRangeStopsItAtTheHoleWithoutAFault) {
    // SDL gave the picture up meanwhile: part of the range is no longer mapped.
    ASSERT_EQ(::munmap(Byte(20), PAGE), 0);
    EXPECT_FALSE(Sdl::PrefaultPages(_memory, (PAGES - 1) * PAGE));
    const std::vector<bool> head = Present(_memory, 16);
    ASSERT_FALSE(head.empty());
    for (std::size_t page = 0; page < 16; ++page) EXPECT_TRUE(head[page]) << "page " << page;
    EXPECT_TRUE(Sdl::PrefaultPages(nullptr, PAGE)) << "nothing to bring in is no failure";
}

// The window's picture is shared memory the X server reads; the heap's blocks are private.
INSTANTIATE_TEST_SUITE_P(Mappings, WindowPagesTest, ::testing::Values(MAP_SHARED, MAP_PRIVATE));

}  // namespace
}  // namespace Velmora::Runtime::Testing
