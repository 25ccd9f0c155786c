// The in-place shuffles that choose a stage's tile pictures, driven by a scripted random source
// so every swap can be checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "util/ExtensionMethod.h"
#include "util/SharedRandom.h"

namespace {

using Velmora::Util::ExtensionMethod;
using Velmora::Util::SharedRandom;

// Answers draws from a script (then 0) and records every range asked for.
class ScriptedRandom : public ::testing::Test {
protected:
    // The shuffles take their draws from SharedRandom, whose source can be replaced, so the
    // fixture answers from a fixed list and the result of a shuffle becomes predictable. A test
    // fills _script, runs a shuffle, then compares both the new order and the ranges that were
    // asked for. The ranges show how many draws were made and from which half. The last two tests
    // use no fixture and check the built-in source only for properties that hold whatever it
    // draws.
    void SetUp() override {
        SharedRandom::SetRange([this](int minInclusive, int maxExclusive) {
            _ranges.emplace_back(minInclusive, maxExclusive);
            if (_script.empty()) return minInclusive;
            const int value = _script.front();
            _script.pop_front();
            return value;
        });
    }
    // The installed source captures this fixture, so it must be taken out before the fixture goes
    // away.
    void TearDown() override { SharedRandom::SetRange({}); }

    std::deque<int> _script;
    std::vector<std::pair<int, int>> _ranges;
};

TEST_F(ScriptedRandom, ShortArraySwapsTheFirstTwo) {
    std::vector<int> three{1, 2, 3};
    ExtensionMethod::ShuffleIntArray(three);
    EXPECT_EQ(three, (std::vector<int>{2, 1, 3}));
    // Three elements take a single draw from 1 up to but not including 2. It can only be 1, so
    // places 0 and 1 are swapped whatever the source.
    EXPECT_EQ(_ranges, (std::vector<std::pair<int, int>>{{1, 2}}));

    std::vector<int> two{1, 2};
    ExtensionMethod::ShuffleIntArray(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));

    std::vector<int> one{5};
    std::vector<int> none;
    ExtensionMethod::ShuffleIntArray(one);
    ExtensionMethod::ShuffleIntArray(none);
    EXPECT_EQ(one, std::vector<int>{5});
    EXPECT_TRUE(none.empty());
}

TEST_F(ScriptedRandom, LongArraySwapsFirstHalfWithDrawnPlacesOfTheSecondHalf) {
    // Five passes over j = 0, 1 with h = 2; the draws pick 0,1 | 1,1 | 0,0 | 1,0 | 0,1.
    _script = {0, 1, 1, 1, 0, 0, 1, 0, 0, 1};
    std::vector<int> list{1, 2, 3, 4};
    ExtensionMethod::ShuffleIntArray(list);

    std::vector<int> expected{1, 2, 3, 4};
    const std::vector<int> draws{0, 1, 1, 1, 0, 0, 1, 0, 0, 1};
    for (std::size_t k = 0; k < draws.size(); ++k) {
        // Replays the shuffle by hand: place k % 2 of the first half is swapped with place 2 +
        // draw of the second. The first two draws turn 1 2 3 4 into 3 2 1 4 and then 3 4 1 2;
        // after all ten the order is 2 1 4 3.
        std::swap(expected[k % 2], expected[2 + static_cast<std::size_t>(draws[k])]);
    }
    EXPECT_EQ(list, expected);
    EXPECT_EQ(_ranges, (std::vector<std::pair<int, int>>(10, {0, 2})));
}

TEST_F(ScriptedRandom, OddLengthKeepsTheLastElement) {
    _script = {2, 0, 1, 1, 2, 0, 0, 2, 1, 2, 1, 0, 0, 0, 2};
    std::vector<int> list{10, 11, 12, 13, 14, 15, 16};
    ExtensionMethod::ShuffleIntArray(list);
    EXPECT_EQ(list.back(), 16);
    // With 7 elements the half is 3, giving 5 x 3 draws below 3. The highest place reached is 3 +
    // 2 = 5, so place 6 never moves.
    EXPECT_EQ(_ranges, (std::vector<std::pair<int, int>>(15, {0, 3})));
}

TEST_F(ScriptedRandom, ListsRunOnlyTheHalfSwapPasses) {
    std::vector<int> three{1, 2, 3};
    ExtensionMethod::ShuffleIntList(three);
    EXPECT_EQ(three, (std::vector<int>{2, 1, 3}));
    // Unlike the array version, a list of three gets no special treatment: five passes with a half
    // of 1 swap the first two elements five times, and an odd number of swaps leaves them
    // exchanged.
    EXPECT_EQ(_ranges, (std::vector<std::pair<int, int>>(5, {0, 1})));

    std::vector<std::string> words{"a", "b", "c"};
    ExtensionMethod::ShuffleStringList(words);
    EXPECT_EQ(words, (std::vector<std::string>{"b", "a", "c"}));

    std::string array[] = {"x", "y"};
    ExtensionMethod::ShuffleStringList(std::span<std::string>(array));
    EXPECT_EQ(array[0], "y");  // five exchanges of the pair

    std::vector<int> single{9};
    ExtensionMethod::ShuffleIntList(single);
    EXPECT_EQ(single, std::vector<int>{9});
}

TEST_F(ScriptedRandom, SourceAnsweringOutOfRangeIsClamped) {
    // Only 0 and 1 are valid here. Used as it is, a draw of 1000 would index place 1002 of a
    // vector of four; the sorted comparison shows that no value was lost or doubled.
    _script = {-50, 1000, 7, 7, 7, 7, 7, 7, 7, 7};
    std::vector<int> list{1, 2, 3, 4};
    ExtensionMethod::ShuffleIntArray(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
    // An empty range answers its lower bound.
    EXPECT_EQ(SharedRandom::Range(3, 3), 3);
}

TEST(Shuffle, FortyTwoPicturesKeepEveryValueOnceWithTheBuiltInSource) {
    std::vector<int> pictures(42);
    std::iota(pictures.begin(), pictures.end(), 1);
    bool moved = false;
    for (int round = 0; round < 20; ++round) {
        std::vector<int> shuffled = pictures;
        ExtensionMethod::ShuffleIntArray(shuffled);
        // One changed round out of twenty is enough, so a shuffle that happens to end in the
        // starting order does not fail the test.
        moved = moved || shuffled != pictures;
        std::sort(shuffled.begin(), shuffled.end());
        ASSERT_EQ(shuffled, pictures);
    }
    EXPECT_TRUE(moved);

    std::vector<int> three{1, 2, 3};
    ExtensionMethod::ShuffleIntArray(three);
    EXPECT_EQ(three, (std::vector<int>{2, 1, 3}));
}

TEST(Shuffle, BuiltInRangeStaysWithinBounds) {
    for (int i = 0; i < 1000; ++i) {
        // A negative lower bound is allowed and the upper one is exclusive, so the results run
        // from -2 to 2.
        const int value = SharedRandom::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
    }
}

}  // namespace
