// Maps a player names with --board: the ones the game refuses before any window opens, each
// with one line that says why and shows nothing of a file that is not a map.
#include "app/game/BoardMapFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/GameStart.h"
#include "support/TempDataDir.h"

namespace {

using namespace std::string_literals;

std::string Rows(int count, const std::string& row) {
    std::string text;
    for (int i = 0; i < count; ++i) text += row + "\n";
    return text;
}

const std::string ONE_TRIPLE = "1.1,1.1,1.1,0,0,0,0,0,0,0\n1\n";

struct MapCase {
    const char* name;
    std::string text;
    std::string reason;  // what follows "the map FILE "; empty: playable
};

class BoardMapFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = data.File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    Mosslight::Testing::TempDataDir data;
};

const std::vector<MapCase>& Cases() {
    static const std::vector<MapCase> cases = {
        {"one_triple", ONE_TRIPLE, ""},
        {"empty", "", "is empty"},
        {"blank_lines", Rows(10000, ""),
         "has no tile to clear (a map is rows of 10 cells, 10 rows a layer)"},
        {"numbers", Rows(10000, "7"),
         "has no tile to clear (a map is rows of 10 cells, 10 rows a layer)"},
        {"binary",
         "\x7F"
         "ELF\x02\x01\x01\x00\x00\x1B[2J"s,
         "holds NUL bytes: it is no map text"},
        {"latin1", "1.1,1.1,1.1,0,0,0,0,0,0,0\ncaf\xE9\n", "is not UTF-8 text: it is no map"},
        {"too_many_rows", Rows(71, "1.1,1.1,1.1,0,0,0,0,0,0,0"),
         "does not load: Load: line 71 is one row line more than the board's 70"},
        {"not_threes", "1.1,1.1,0,0,0,0,0,0,0,0\n", "does not load: typeList.Length 2 % 3 == 2"},
        {"escape_in_a_cell", "1.1,1.1,\x1B[31m.1,0,0,0,0,0,0,0\n",
         "does not load: Load: line 1, column 2: \"\\x1b[31m.1\" is not a number pair"},
    };
    return cases;
}

TEST_F(BoardMapFileTest, MapsThatCannotBePlayedAreRefusedWithTheirReason) {
    for (const MapCase& c : Cases()) {
        const std::string path = Write(std::string(c.name) + ".txt", c.text);
        std::string reason;
        const auto text = Mosslight::App::ReadBoardMap(path, 0, reason);
        if (c.reason.empty()) {
            ASSERT_TRUE(text) << c.name << ": " << reason;
            EXPECT_EQ(*text, c.text);
            continue;
        }
        EXPECT_FALSE(text) << c.name;
        EXPECT_EQ(reason, "the map " + path + " " + c.reason) << c.name;
    }
}

TEST_F(BoardMapFileTest, AQuotedCellIsCutShort) {
    const std::string path =
        Write("long_cell.txt", "1." + std::string(5000, '9') + ",0,0,0,0,0,0,0,0,0\n");
    std::string reason;
    EXPECT_FALSE(Mosslight::App::ReadBoardMap(path, 0, reason));
    EXPECT_EQ(reason.rfind("the map " + path + " does not load: Load: line 1, column 0: \"1.99", 0),
              0u)
        << reason;
    EXPECT_LT(reason.size(), 300u);
    EXPECT_NE(reason.find(" more bytes]"), std::string::npos) << reason;
}

TEST_F(BoardMapFileTest, AFileTooLargeForAMapIsNotReadAndAMissingOneIsNamed) {
    const std::string big = Write("big.txt", std::string(Mosslight::App::MAX_MAP_BYTES + 1, '0'));
    std::string reason;
    EXPECT_FALSE(Mosslight::App::ReadBoardMap(big, 0, reason));
    EXPECT_EQ(reason, "the map " + big + " is " +
                          std::to_string(Mosslight::App::MAX_MAP_BYTES + 1) +
                          " bytes, too large to be a map");
    EXPECT_FALSE(Mosslight::App::ReadBoardMap(data.File("none.txt"), 0, reason));
    EXPECT_EQ(reason, "cannot read the map: Cannot open " + data.File("none.txt") +
                          ": No such file or directory");
}

// Neither a pipe nor a device nor a folder is read: a pipe with no writer would wait for
// ever and /dev/zero never ends.
TEST_F(BoardMapFileTest, OnlyARegularFileIsReadAsAMap) {
    const std::string fifo = data.File("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), data.File("")}) {
        std::string reason;
        EXPECT_FALSE(Mosslight::App::ReadBoardMap(path, 0, reason)) << path;
        EXPECT_EQ(reason, "the map " + path + " is not a regular file");
    }
}

// The whole start: a refused map ends it with exit code 2 and one line, before the backend
// is asked for a window (which, under the tests' dummy video driver, would say so itself).
TEST_F(BoardMapFileTest, TheGameEndsOnARefusedMapWithOneLineAndNoWindow) {
    for (const MapCase& c : Cases()) {
        if (c.reason.empty()) continue;
        const std::string path = Write(std::string(c.name) + ".txt", c.text);
        const std::vector<std::string> args = {"mosslight", "--board", path};
        std::vector<const char*> argv;
        for (const std::string& arg : args) argv.push_back(arg.c_str());
        std::ostringstream out;
        std::ostringstream err;
        const int code =
            Mosslight::App::RunMosslight(static_cast<int>(argv.size()), argv.data(), out, err);
        EXPECT_EQ(code, 2) << c.name;
        EXPECT_EQ(err.str(), "mosslight: the map " + path + " " + c.reason + "\n") << c.name;
        EXPECT_EQ(out.str(), "") << c.name;
    }
}

}  // namespace
