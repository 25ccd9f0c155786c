// The settings store: defaults, kinds, persistence across a restart of the game, and
// what a damaged or unwritable settings file does.
#include "runtime/io/SettingsStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/io/Files.h"
#include "runtime/io/Settings.h"
#include "support/LogCapture.h"
#include "support/TempDataDir.h"

namespace Velmora::Runtime {
namespace {

using Mosslight::Testing::TempDataDir;

// Each test gets a fresh data folder and log capture. The tests use several stores on the same
// path: a store reads its file once, so a second store shows what is really on disk, where the
// first might answer from memory.
class SettingsStoreTest : public ::testing::Test {
protected:
    // The same file the Settings facade uses inside the data folder, which lets a test look at the
    // facade's data through a store of its own.
    std::string SettingsPath() const { return _dir.File("settings.json"); }

    std::string FileText(const std::string& path) const {
        std::string text;
        EXPECT_TRUE(Files::ReadAllText(path, text));
        return text;
    }

    // Converted to int so that the counts compare with plain integer literals without mixing
    // signed and unsigned.
    int CountLogged(LogType type) const { return static_cast<int>(_log.Messages(type).size()); }

    TempDataDir _dir;
    Mosslight::Testing::LogCapture _log;
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefault) {
    SettingsStore store(SettingsPath());
    EXPECT_FALSE(store.HasKey("isFirst"));
    // Without a given default, GetInt answers 0 and GetString an empty text, so only HasKey tells
    // an absent key from such a stored value.
    EXPECT_EQ(store.GetInt("isFirst"), 0);
    EXPECT_EQ(store.GetInt("isFirst", 7), 7);
    EXPECT_EQ(store.GetString("name"), "");
    EXPECT_EQ(store.GetString("name", "guest"), "guest");
    EXPECT_FALSE(Files::Exists(SettingsPath()));  // reading writes nothing
}

TEST_F(SettingsStoreTest, ValuesKeepTheirKind) {
    SettingsStore store(SettingsPath());
    ASSERT_TRUE(store.SetInt("isFirst", 1));
    ASSERT_TRUE(store.SetString("name", "\xEB\xAA\xA8\xEC\x8A\xA4"));  // Korean text
    EXPECT_EQ(store.GetInt("isFirst"), 1);
    EXPECT_EQ(store.GetString("name"), "\xEB\xAA\xA8\xEC\x8A\xA4");
    // The other kind's getter sees no value of its kind.
    EXPECT_EQ(store.GetString("isFirst", "none"), "none");
    // The text is not parsed as a number. A key of the wrong kind gives the default although
    // HasKey says that it exists.
    EXPECT_EQ(store.GetInt("name", -1), -1);
    EXPECT_TRUE(store.HasKey("name"));

    ASSERT_TRUE(store.SetString("isFirst", "yes"));  // a key may change kind
    EXPECT_EQ(store.GetInt("isFirst", -1), -1);
    EXPECT_EQ(store.GetString("isFirst"), "yes");
}

TEST_F(SettingsStoreTest, ValuesSurviveARestart) {
    {
        SettingsStore first(SettingsPath());
        ASSERT_TRUE(first.SetInt("isFirst", 1));
        // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value
        // cannot be written as one negated literal.
        ASSERT_TRUE(first.SetInt("lowest", -2147483647 - 1));
        ASSERT_TRUE(first.SetInt("highest", 2147483647));
        ASSERT_TRUE(first.SetString("quote", "say \"hi\"\n\ttab"));
        ASSERT_TRUE(first.SetString("gone", "x"));
        ASSERT_TRUE(first.DeleteKey("gone"));
        // No Save(): each change is already on disk, as a crash right now would need.
    }
    // Opened after the first store is destroyed, so all it knows comes from the file.
    SettingsStore second(SettingsPath());
    EXPECT_EQ(second.GetInt("isFirst"), 1);
    EXPECT_EQ(second.GetInt("lowest"), -2147483647 - 1);
    EXPECT_EQ(second.GetInt("highest"), 2147483647);
    EXPECT_EQ(second.GetString("quote"), "say \"hi\"\n\ttab");
    EXPECT_FALSE(second.HasKey("gone"));

    ASSERT_TRUE(second.DeleteAll());
    // The temporary store reads the file anew, which shows that DeleteAll reached the disk and did
    // not just empty the memory of `second`.
    EXPECT_FALSE(SettingsStore(SettingsPath()).HasKey("isFirst"));
}

TEST_F(SettingsStoreTest, TheFileIsReadOnFirstUse) {
    // Constructing the store must not touch the file. If it did, the text written next would be
    // missed and GetInt would answer 0.
    SettingsStore store(SettingsPath());
    // Written after the store was made but before it was first asked.
    ASSERT_TRUE(Files::WriteAllText(SettingsPath(), R"({"isFirst": 1})"));
    EXPECT_EQ(store.GetInt("isFirst"), 1);
}

TEST_F(SettingsStoreTest, FacadePersistsInTheDataFolder) {
    ASSERT_TRUE(Settings::SetInt("isFirst", 1));
    EXPECT_EQ(Settings::GetInt("isFirst"), 1);
    // Read through an independent store, so the value must have been written to disk by the
    // facade.
    EXPECT_EQ(SettingsStore(SettingsPath()).GetInt("isFirst"), 1);

    // A new data folder (the next test) starts with no settings.
    TempDataDir other;
    // The facade follows the current data folder on each use. Values held for the previous folder
    // must not show through here, nor be written into the new one.
    EXPECT_FALSE(Settings::HasKey("isFirst"));
    ASSERT_TRUE(Settings::SetString("name", "other"));
    EXPECT_EQ(SettingsStore(other.File("settings.json")).GetString("name"), "other");
}

TEST_F(SettingsStoreTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    // An empty file counts as damaged and not as "no settings". The last entry is a complete
    // object followed by a stray brace, so a reader that stops after the first object would accept
    // it.
    const std::vector<std::string> corrupt = {
        "", "not json", "[1, 2]", "{\"isFirst\": ", "\"text\"", "{\"a\":1}{"};
    for (const std::string& text : corrupt) {
        SCOPED_TRACE(text);
        // A folder per case keeps the name of the moved copy predictable. In a shared folder the
        // second case would end up as ".corrupt-2".
        TempDataDir dir;
        const std::string path = dir.File("settings.json");
        ASSERT_TRUE(Files::WriteAllText(path, text));
        _log.Clear();

        SettingsStore store(path);
        // This first question triggers the reading, and with it the move and the warning.
        EXPECT_FALSE(store.HasKey("isFirst"));
        EXPECT_EQ(CountLogged(LogType::Warning), 1);
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_EQ(FileText(path + ".corrupt"), text);  // kept as it was

        // The old path is free again after the move, so the store can write a new file there while
        // the damaged one stays beside it.
        ASSERT_TRUE(store.SetInt("isFirst", 1));
        EXPECT_EQ(SettingsStore(path).GetInt("isFirst"), 1);
    }
}

TEST_F(SettingsStoreTest, EntriesOfOtherKindsAreSkippedWithAWarning) {
    ASSERT_TRUE(Files::WriteAllText(
        SettingsPath(),
        R"({"int": 5, "text": "t", "float": 1.5, "flag": true, "big": 99999999999,
            "list": [1], "none": null, "huge": 18446744073709551615})"));
    // Both numbers that are too large, 99999999999 and 18446744073709551615, are skipped like the
    // wrong kinds. They are not cut down to fit an int.
    SettingsStore store(SettingsPath());
    EXPECT_EQ(store.GetInt("int"), 5);
    EXPECT_EQ(store.GetString("text"), "t");
    for (const char* skipped : {"float", "flag", "big", "list", "none", "huge"}) {
        EXPECT_FALSE(store.HasKey(skipped)) << skipped;
    }
    // One warning for each of the six skipped entries. The repeated HasKey calls add none, because
    // the file is read and reported once.
    EXPECT_EQ(CountLogged(LogType::Warning), 6);
    EXPECT_TRUE(Files::Exists(SettingsPath()));  // not corrupt as a whole: left in place
}

TEST_F(SettingsStoreTest, TextThatIsNotUtf8IsRefused) {
    SettingsStore store(SettingsPath());
    // Four different breaches of UTF-8: a byte that never occurs, an overlong form, an encoded
    // surrogate, and a sequence that ends too early.
    const std::vector<std::string> bad = {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "abc\xE2\x82"};
    for (const std::string& text : bad) {
        EXPECT_FALSE(store.SetString("name", text));
        // Keys go into the same file as values and have to pass the same check.
        EXPECT_FALSE(store.SetInt(text, 1));
    }
    EXPECT_FALSE(store.HasKey("name"));
    // Two refused calls for each of the four texts make eight errors.
    EXPECT_EQ(CountLogged(LogType::Error), 2 * static_cast<int>(bad.size()));
    EXPECT_FALSE(Files::Exists(SettingsPath()));
}

TEST_F(SettingsStoreTest, FailedWriteKeepsTheValueAndSaveRetries) {
    const std::string path = _dir.File("later/settings.json");
    SettingsStore store(path);
    // False means only that the value did not reach the disk. It is kept in memory, so the game
    // goes on with it and a later Save() can write it.
    EXPECT_FALSE(store.SetInt("isFirst", 1));  // its folder does not exist yet
    EXPECT_EQ(store.GetInt("isFirst"), 1);
    EXPECT_EQ(CountLogged(LogType::Error), 1);
    EXPECT_FALSE(store.Save());

    ASSERT_TRUE(Files::CreateDirectory(_dir.File("later")));
    const FileResult saved = store.Save();
    ASSERT_TRUE(saved) << saved.Error();
    // Compared as parsed JSON, so the layout of the file is free to change.
    EXPECT_EQ(nlohmann::json::parse(FileText(path)), nlohmann::json({{"isFirst", 1}}));
}

}  // namespace
}  // namespace Velmora::Runtime
