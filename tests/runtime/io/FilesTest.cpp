// The persistent folder and whole-file I/O: what the profile, the settings and the data
// cache rely on, including what happens when a write cannot finish.
#include "runtime/io/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDataDir.h"

namespace Velmora::Runtime {
namespace {

using Mosslight::Testing::TempDataDir;

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // The old value is copied before the variable changes, because a later setenv or unsetenv may
    // invalidate the pointer that getenv returned. A null value unsets the variable for the scope,
    // which differs from setting it to an empty string.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // An empty `_old` means the variable did not exist before, so it is removed again instead of
    // being left behind as an empty one.
    ~ScopedEnv() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object. The tests pass string
    // literals or a constant.
    const char* _name;
    std::optional<std::string> _old;
};

// A failed read is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
// value. The caller then gets an empty string and its own comparison still runs.
std::string ReadOrFail(const std::string& path) {
    std::string text;
    const FileResult read = Files::ReadAllText(path, text);
    EXPECT_TRUE(read) << read.Error();
    return text;
}

bool HasTempFiles(const std::string& folder) {
    // List reports names that begin with a dot as well, which the sweep test below depends on, so
    // hidden temporaries are seen here too.
    const std::vector<std::string> names = Files::List(folder);
    return std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return name.find(".tmp-") != std::string::npos;
    });
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own data
// folder and no file carries over.
class FilesTest : public ::testing::Test {
protected:
    TempDataDir _dir;
};

TEST_F(FilesTest, PersistentDataPathFollowsTheDataDirVariable) {
    EXPECT_EQ(Files::PersistentDataPath(), _dir.Path());

    const std::string nested = _dir.File("a/b/c");
    // The joined string is a temporary that is gone after this statement. That is enough, as
    // setenv copies the text into the environment.
    ScopedEnv env(TempDataDir::ENV, (nested + "//").c_str());
    EXPECT_EQ(Files::PersistentDataPath(), nested);  // trailing slashes dropped
    EXPECT_TRUE(Files::DirectoryExists(nested));     // and the folder made
}

TEST_F(FilesTest, PersistentDataPathAsksTheProviderWhenNoVariableIsSet) {
    // The fixture's folder is reached through this variable, so it has to be unset before the
    // provider is consulted at all.
    ScopedEnv env(TempDataDir::ENV, nullptr);
    const std::string pref = _dir.File("pref/Velmora/Mosslight/");
    int asked = 0;
    // The lambda refers to locals of this test, so it must not stay installed after the test
    // returns. The checks below are EXPECTs, which do not return early, so the reset at the end is
    // reached.
    Files::SetPrefPathProvider([&] {
        ++asked;
        return pref;
    });
    EXPECT_EQ(Files::PersistentDataPath(), _dir.File("pref/Velmora/Mosslight"));
    EXPECT_EQ(Files::PersistentDataPath(), _dir.File("pref/Velmora/Mosslight"));
    EXPECT_EQ(asked, 1);  // the answer is kept
    EXPECT_TRUE(Files::DirectoryExists(pref));

    // An empty answer falls back to the platform default.
    ScopedEnv xdg("XDG_DATA_HOME", _dir.File("xdg").c_str());
    // Setting a provider also drops the answer kept from the previous one. Otherwise the next call
    // would still return the "pref" folder.
    Files::SetPrefPathProvider([] { return std::string(); });
    EXPECT_EQ(Files::PersistentDataPath(), _dir.File("xdg/Velmora/Mosslight"));
    Files::SetPrefPathProvider(nullptr);
}

TEST_F(FilesTest, DefaultPrefPathIsTheLinuxUserDataFolder) {
    {
        // Each case sits in its own block so that its variables are restored before the next one
        // sets them. The trailing slash must not be doubled in the result.
        ScopedEnv xdg("XDG_DATA_HOME", "/data/share/");
        EXPECT_EQ(Files::DefaultPrefPath(), "/data/share/Velmora/Mosslight/");
    }
    {
        // A relative XDG_DATA_HOME is invalid and ignored.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/share");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Files::DefaultPrefPath(), "/home/player/.local/share/Velmora/Mosslight/");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player/");
        EXPECT_EQ(Files::DefaultPrefPath(), "/home/player/.local/share/Velmora/Mosslight/");
    }
}

TEST_F(FilesTest, WrittenTextReadsBackByteForByte) {
    // All 256 byte values, NUL and both line-end characters included, so a text-mode conversion or
    // a stop at NUL would show.
    std::string binary;
    for (int i = 0; i < 256; ++i) binary.push_back(static_cast<char>(i));
    const std::vector<std::string> contents = {
        "", "{\"coin\":10}", binary, std::string(300 * 1024, 'x'), "\xED\x95\x9C\xEA\xB8\x80"};
    const std::string path = _dir.File("data.txt");
    // Every content goes to the same path, so each write also replaces the one before. The
    // six-byte text after the 300 KiB one would expose a write that fails to shorten the old file.
    for (const std::string& content : contents) {
        const FileResult written = Files::WriteAllText(path, content);
        ASSERT_TRUE(written) << written.Error();
        EXPECT_EQ(ReadOrFail(path), content);
    }
    // After five writes the folder holds the target alone, so no write has left a temporary
    // behind.
    EXPECT_EQ(Files::List(_dir.Path()), std::vector<std::string>{"data.txt"});
}

TEST_F(FilesTest, ReadingWhatIsNotAFileFailsWithItsPath) {
    std::string text = "kept";
    // Two ways to fail: a path that does not exist and a path that is a folder. The output string
    // is checked after each, since callers may rely on it being untouched when a read fails.
    for (const std::string& path : {_dir.File("missing.txt"), _dir.Path()}) {
        const FileResult read = Files::ReadAllText(path, text);
        EXPECT_FALSE(read);
        EXPECT_NE(read.Error().find(path), std::string::npos) << read.Error();
        EXPECT_EQ(text, "kept");
    }
}

TEST_F(FilesTest, WriteIntoAMissingFolderFailsAndCreatesNothing) {
    const std::string path = _dir.File("Static/Level_3.txt");
    const FileResult written = Files::WriteAllText(path, "data");
    EXPECT_FALSE(written);
    EXPECT_NE(written.Error().find("does not exist"), std::string::npos) << written.Error();
    // The missing parent is not made on the way. A caller has to call CreateDirectory first.
    EXPECT_FALSE(Files::Exists(_dir.File("Static")));
    EXPECT_TRUE(Files::List(_dir.Path()).empty());
}

TEST_F(FilesTest, WriteOverAFolderFailsAndLeavesIt) {
    // The inner folder makes the target non-empty, so any attempt to clear the way for the file
    // would be noticed.
    ASSERT_TRUE(Files::CreateDirectory(_dir.File("profile/inner")));
    const FileResult written = Files::WriteAllText(_dir.File("profile"), "data");
    EXPECT_FALSE(written);
    EXPECT_TRUE(Files::DirectoryExists(_dir.File("profile/inner")));
    EXPECT_FALSE(HasTempFiles(_dir.Path()));
}

// A write that fails part way must leave the previous content complete under its name, and must
// remove what it had written so far.
TEST_F(FilesTest, WriteThatRunsOutOfSpaceKeepsTheOldFileAndNoTemporary) {
    const std::string path = _dir.File("user_data");
    const std::string old(4096, 'o');
    ASSERT_TRUE(Files::WriteAllText(path, old));

    // A full disk, played by a file size limit in a child process: the write of the new
    // text fails half way.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit are 1024 bytes, while the new text is 65536. The first
        // 1024 bytes can be written and the rest fails. With SIGXFSZ ignored, the failure comes
        // back as an error code instead of ending the process.
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const FileResult written = Files::WriteAllText(path, std::string(64 * 1024, 'n'));
        // Linux describes this error as "File too large". Looking for those words proves that the
        // write failed because of the limit and not for some unrelated reason.
        const bool toldFileTooLarge = written.Error().find("too large") != std::string::npos;
        ::_exit(!written && toldFileTooLarge ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only if the child exited normally, so this is settled before
    // WEXITSTATUS is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not report the failure";
    EXPECT_EQ(ReadOrFail(path), old);
    EXPECT_EQ(Files::List(_dir.Path()), std::vector<std::string>{"user_data"});
}

// A temporary's name carries the target's name and the writer's pid. A write removes a leftover
// only if it belongs to the same target and its writer no longer runs.
TEST_F(FilesTest, WriteSweepsTemporariesOfDeadWritersOnly) {
    // A pid that surely has ended: a child we made and reaped.
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) ::_exit(0);
    // Reaping matters: until the parent waits, the ended child still occupies its pid as a zombie
    // and would look alive to a pid check.
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);

    // With dead pid 4321 this is ".settings.json.tmp-4321-7". The other two names each change one
    // thing, the pid or the target, and so must survive.
    const std::string stale = ".settings.json.tmp-" + std::to_string(dead) + "-7";
    const std::string ours = ".settings.json.tmp-" + std::to_string(::getpid()) + "-999999";
    const std::string other = ".profile.tmp-" + std::to_string(dead) + "-1";
    for (const std::string& name : {stale, ours, other}) {
        ASSERT_TRUE(Files::WriteAllText(_dir.File(name), "half"));
    }
    // This write is the one whose sweep is examined, as it targets the file that `stale` and
    // `ours` belong to.
    ASSERT_TRUE(Files::WriteAllText(_dir.File("settings.json"), "{}"));

    const std::vector<std::string> names = Files::List(_dir.Path());
    EXPECT_EQ(std::count(names.begin(), names.end(), stale), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), ours), 1);   // may be mid-write
    EXPECT_EQ(std::count(names.begin(), names.end(), other), 1);  // another file's
}

TEST_F(FilesTest, FolderOperations) {
    const std::string cache = _dir.File("Static/deep");
    EXPECT_FALSE(Files::Exists(cache));
    // Both levels, "Static" and "deep", are made by one call.
    ASSERT_TRUE(Files::CreateDirectory(cache));
    EXPECT_TRUE(Files::CreateDirectory(cache));  // already there is fine
    EXPECT_TRUE(Files::DirectoryExists(cache));
    EXPECT_FALSE(Files::FileExists(cache));

    ASSERT_TRUE(Files::WriteAllText(_dir.File("Static/b.txt"), "b"));
    ASSERT_TRUE(Files::WriteAllText(_dir.File("Static/a.txt"), "a"));
    // The names come back sorted, with files and folders mixed: "b.txt" was written first but is
    // listed second.
    EXPECT_EQ(Files::List(_dir.File("Static")),
              (std::vector<std::string>{"a.txt", "b.txt", "deep"}));
    // A missing folder gives an empty list, the same answer as an empty folder. A caller that
    // needs to tell them apart must ask DirectoryExists.
    EXPECT_TRUE(Files::List(_dir.File("nowhere")).empty());

    // A file in the way of a folder.
    EXPECT_FALSE(Files::CreateDirectory(_dir.File("Static/a.txt/x")));
}

TEST_F(FilesTest, MoveReplacesAndDeleteRemoves) {
    const std::string from = _dir.File("from.txt");
    const std::string to = _dir.File("to.txt");
    ASSERT_TRUE(Files::WriteAllText(from, "new"));
    ASSERT_TRUE(Files::WriteAllText(to, "old"));
    ASSERT_TRUE(Files::Move(from, to));
    EXPECT_FALSE(Files::Exists(from));
    EXPECT_EQ(ReadOrFail(to), "new");

    // The source is gone after the first move, so this one fails. The destination must not be
    // removed before the move is known to work.
    const FileResult missing = Files::Move(from, to);
    EXPECT_FALSE(missing);
    EXPECT_EQ(ReadOrFail(to), "new");

    ASSERT_TRUE(Files::Delete(to));
    EXPECT_FALSE(Files::Exists(to));
    EXPECT_TRUE(Files::Delete(to));  // nothing to delete is not an error

    ASSERT_TRUE(Files::CreateDirectory(_dir.File("full/inner")));
    EXPECT_FALSE(Files::Delete(_dir.File("full")));  // never a whole tree
    EXPECT_TRUE(Files::DirectoryExists(_dir.File("full/inner")));
}

TEST_F(FilesTest, MoveAsideKeepsEveryCorruptCopy) {
    const std::string path = _dir.File("user_data");
    std::string movedTo;
    EXPECT_FALSE(Files::MoveAside(path, movedTo));  // nothing to move

    // The first copy has no number and the second is "-2", so the suffix counts copies. The name
    // is chosen by what already exists in the folder.
    const std::vector<std::string> expected = {path + ".corrupt", path + ".corrupt-2",
                                               path + ".corrupt-3"};
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string content = "broken " + std::to_string(i);
        ASSERT_TRUE(Files::WriteAllText(path, content));
        const FileResult moved = Files::MoveAside(path, movedTo);
        ASSERT_TRUE(moved) << moved.Error();
        EXPECT_EQ(movedTo, expected[i]);
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_EQ(ReadOrFail(movedTo), content);
    }
    // The oldest copy still has its first content, so the later moves picked free names instead of
    // replacing or shifting it.
    EXPECT_EQ(ReadOrFail(expected[0]), "broken 0");
}

}  // namespace
}  // namespace Velmora::Runtime
