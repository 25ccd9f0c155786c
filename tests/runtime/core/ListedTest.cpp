// Every live entry of a kind is in its list, and the flag an entry sets stays with it when
// others come and go (a leaving entry's place is taken by the last one).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "runtime/core/Listed.h"

namespace Velmora::Runtime::Testing {
namespace {

struct Entry : Listed<Entry> {
    explicit Entry(int id_) : id(id_) {}
    int id;
};

// id -> flag, read through the list.
std::set<std::pair<int, bool>> Listing() {
    std::set<std::pair<int, bool>> seen;
    for (std::size_t i = 0; i < Entry::ListedCount(); ++i) {
        seen.insert({Entry::ListedAt(i)->id, Entry::ListedFlagAt(i)});
    }
    return seen;
}

TEST(ListedTest, FlagsStayWithTheirEntriesAsOthersLeave) {
    std::vector<std::unique_ptr<Entry>> entries;
    for (int id = 0; id < 5; ++id) entries.push_back(std::make_unique<Entry>(id));
    entries[1]->SetListedFlag(true);
    entries[4]->SetListedFlag(true);
    entries[0].reset();  // the last entry, flagged, moves into its place
    EXPECT_EQ(Listing(),
              (std::set<std::pair<int, bool>>{{1, true}, {2, false}, {3, false}, {4, true}}));
    entries[4]->SetListedFlag(false);
    entries[2].reset();
    const Entry copy(*entries[1]);  // a copy is a new entry, unflagged
    EXPECT_EQ(Listing(),
              (std::set<std::pair<int, bool>>{{1, true}, {1, false}, {3, false}, {4, false}}));
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
