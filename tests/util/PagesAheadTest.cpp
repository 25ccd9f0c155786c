// Memory brought in ahead: every page asked for present afterwards and no byte of it changed,
// a range with a hole in it stopped at the hole, and a growing region followed as it grows up
// to the budget.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "util/PagesAhead.h"

namespace Velmora::Util::Testing {
namespace {

const std::size_t PAGE = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
constexpr std::size_t PAGES = 40;  // more than one step

class PagesAheadTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        _memory = ::mmap(nullptr, PAGES * PAGE, PROT_READ | PROT_WRITE, GetParam() | MAP_ANONYMOUS,
                         -1, 0);
        ASSERT_NE(_memory, MAP_FAILED);
#if defined(MADV_POPULATE_WRITE)
        // The last page tells whether this kernel can; no test looks at it.
        if (::madvise(Byte(PAGES - 1), PAGE, MADV_POPULATE_WRITE) != 0) {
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
    // Which of the first `pages` pages are present.
    [[nodiscard]] std::vector<bool> Present(std::size_t pages) const {
        std::vector<unsigned char> flags(pages);
        if (::mincore(_memory, pages * PAGE, flags.data()) != 0) return {};
        std::vector<bool> present(pages);
        for (std::size_t i = 0; i < pages; ++i) present[i] = (flags[i] & 1) != 0;
        return present;
    }
    // The pages present among the first `pages`, as a list of page numbers.
    [[nodiscard]] std::vector<std::size_t> PresentPages(std::size_t pages) const {
        std::vector<std::size_t> list;
        const std::vector<bool> present = Present(pages);
        for (std::size_t i = 0; i < present.size(); ++i) {
            if (present[i]) list.push_back(i);
        }
        return list;
    }
    static void AwaitBrought(const PagesAhead& ahead, std::size_t bytes) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (ahead.Brought() < bytes && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static std::vector<std::size_t> Range(std::size_t first, std::size_t last) {
        std::vector<std::size_t> list;
        for (std::size_t i = first; i <= last; ++i) list.push_back(i);
        return list;
    }

    void* _memory = MAP_FAILED;
};

TEST_P(PagesAheadTest, EveryPageAskedForIsBroughtInAndNoByteChanges) {
    // A picture already drawn in part: its bytes must stay as they are.
    std::memset(Byte(3), 0x5a, PAGE);
    *Byte(17, 100) = 0x33;
    EXPECT_EQ(PresentPages(PAGES - 1), (std::vector<std::size_t>{3, 17}));

    // A block need not start or end on a page: the pages it touches are brought in, no more.
    ASSERT_TRUE(PrefaultPages(Byte(0, 100), (PAGES - 2) * PAGE - 200));
    EXPECT_EQ(PresentPages(PAGES - 1), Range(0, PAGES - 3));
    for (std::size_t at = 0; at < PAGE; ++at) ASSERT_EQ(*Byte(3, at), 0x5a) << at;
    EXPECT_EQ(*Byte(17, 100), 0x33);
    EXPECT_EQ(*Byte(0), 0);
    EXPECT_EQ(*Byte(30, 5), 0);
    EXPECT_TRUE(PrefaultPages(nullptr, PAGE)) << "nothing to bring in is no failure";
}

TEST_P(PagesAheadTest, AHoleInTheRangeStopsItAtTheHoleWithoutAFault) {
    // The memory was given up meanwhile: part of the range is no longer mapped.
    ASSERT_EQ(::munmap(Byte(20), PAGE), 0);
    EXPECT_FALSE(PrefaultPages(_memory, (PAGES - 1) * PAGE));
    EXPECT_EQ(PresentPages(16), Range(0, 15)) << "the steps before the hole stay";
}

TEST_P(PagesAheadTest, AFixedBlockIsBroughtInOnTheThread) {
    PagesAhead ahead;
    ahead.Start(Byte(2, 10), 5 * PAGE);
    AwaitBrought(ahead, 5 * PAGE + 10);  // from the start of its first page
    ahead.Finish();
    EXPECT_EQ(PresentPages(PAGES - 1), Range(2, 7));
}

TEST_P(PagesAheadTest, AGrowingRegionIsFollowedUpToTheBudget) {
    const auto base = reinterpret_cast<std::uintptr_t>(_memory);
    std::atomic<std::uintptr_t> end{base + 10 * PAGE};
    PagesAhead ahead;
    ahead.StartOnHeap(4 * PAGE, 20 * PAGE, [&end] { return end.load(); });
    AwaitBrought(ahead, 4 * PAGE);
    EXPECT_EQ(PresentPages(PAGES - 1), Range(6, 9)) << "from the look back to the end";
    // The region grows: the thread follows, and stops at its budget.
    end = base + 32 * PAGE;
    AwaitBrought(ahead, 20 * PAGE);
    ahead.Finish();
    EXPECT_EQ(ahead.Brought(), 20 * PAGE);
    EXPECT_EQ(PresentPages(PAGES - 1), Range(6, 25));
}

// A window's picture is shared memory the X server reads; the heap is private.
INSTANTIATE_TEST_SUITE_P(Mappings, PagesAheadTest, ::testing::Values(MAP_SHARED, MAP_PRIVATE));

}  // namespace
}  // namespace Velmora::Util::Testing
