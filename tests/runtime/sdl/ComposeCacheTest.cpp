// Xlib's compose cache in the data folder: used when the player has not chosen one, made
// private to the player, and never a folder that others could write to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/sdl/SdlComposeCache.h"
#include "support/TempResources.h"

namespace Velmora::Runtime::Testing {
namespace {

namespace fs = std::filesystem;

// Checks when UseComposeCache takes a folder, by its result and by what XCOMPOSECACHE holds
// afterwards, read through Chosen(). Each test starts with the variable unset, so a value from the
// shell running the tests cannot pass for the player's choice. The environment is shared by the
// whole process, so the earlier value waits in _saved and is put back, or the variable unset, at
// the end. One test has a folder accepted twice, the other goes through the refusals.
class ComposeCacheTest : public Mosslight::Testing::TempResourcesTest {
protected:
    void SetUp() override {
        TempResourcesTest::SetUp();
        if (const char* set = std::getenv("XCOMPOSECACHE")) _saved = set;
        ::unsetenv("XCOMPOSECACHE");
    }
    void TearDown() override {
        if (_saved)
            ::setenv("XCOMPOSECACHE", _saved->c_str(), 1);
        else
            ::unsetenv("XCOMPOSECACHE");
        TempResourcesTest::TearDown();
    }
    static std::string Chosen() {
        const char* set = std::getenv("XCOMPOSECACHE");
        // A std::string must not be built from null, so an unset variable gets a marker.
        return set ? set : "(unset)";
    }

private:
    std::optional<std::string> _saved;
};

TEST_F(ComposeCacheTest, AFolderOfThePlayersOwnIsMadeAndChosen) {
    const fs::path folder = Root() / "compose-cache";
    EXPECT_TRUE(Sdl::UseComposeCache(folder));
    EXPECT_EQ(Chosen(), folder.string());
    ASSERT_TRUE(fs::is_directory(folder));
    // The mask covers the set-id and sticky bits too, so the mode must be exactly 0700.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    // A second start finds it made.
    ::unsetenv("XCOMPOSECACHE");
    EXPECT_TRUE(Sdl::UseComposeCache(folder));
    EXPECT_EQ(Chosen(), folder.string());
}

TEST_F(ComposeCacheTest, ThePlayersOwnChoiceAndUnsafeFoldersAreLeftAlone) {
    ::setenv("XCOMPOSECACHE", "/somewhere/of/mine", 1);
    EXPECT_FALSE(Sdl::UseComposeCache(Root() / "compose-cache"));
    EXPECT_EQ(Chosen(), "/somewhere/of/mine");
    EXPECT_FALSE(fs::exists(Root() / "compose-cache"));
    ::unsetenv("XCOMPOSECACHE");

    const fs::path shared = Root() / "shared";
    fs::create_directory(shared);
    // Set outright, as the umask narrows the mode create_directory gives.
    fs::permissions(shared, fs::perms::all);
    const fs::path file = Write("a-file", "x");
    const struct {
        const char* why;
        fs::path folder;
    } refused[] = {
        {"others may write to it", shared},
        {"not a folder", file},
        {"Xlib would read a name after '='", Root() / "a=b"},
        {"cannot be made", file / "below"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(Sdl::UseComposeCache(r.folder)) << r.why;
        // A value left by one row would count as the player's choice in the next and hide that
        // row's own reason.
        EXPECT_EQ(Chosen(), "(unset)") << r.why;
    }
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
