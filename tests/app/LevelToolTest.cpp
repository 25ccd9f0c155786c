// The level designer's tool, run as a designer would: on the shipped maps and on bad input.
#include "app/levels/LevelTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Keeps the two streams apart, since the tests also check which of them a message goes to.
struct ToolRun {
    int status = 0;
    std::string out;
    std::string err;
};

// Calls the tool inside the test process with string streams in place of the terminal, so no
// program has to be started.
ToolRun RunTool(std::vector<std::string> args) {
    std::ostringstream out, err;
    ToolRun run;
    run.status = Mosslight::LevelTool::Run(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The six hand-drawn sample maps (level_001 ... level_006) the board's tests also play;
// the shipped levels are checked in ShippedLevelsTest.cpp.
std::vector<std::string> SampleMaps() {
    std::vector<std::string> maps;
    for (const auto& entry :
         fs::directory_iterator(fs::path(MOSSLIGHT_SOURCE_DIR) / "assets/Resources/text/maps")) {
        if (entry.path().extension() == ".txt" &&
            entry.path().filename().string().rfind("level_", 0) == 0)
            maps.push_back(entry.path().string());
    }
    // Directory order is unspecified. Sorting lets tests pick a map by index: at(0) is level_001,
    // at(3) is level_004.
    std::sort(maps.begin(), maps.end());
    return maps;
}

// Gives each test a folder of its own for the maps and plots it writes, and removes it with
// everything in it afterwards.
class LevelToolFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture that run at the same time
        // do not delete each other's files.
        _dir = fs::temp_directory_path() /
               ("level_tool_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = _dir / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the tool gets the path. Binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path _dir;
};

// A map as the editor writes it: 7 layers of 10 rows and an empty line each, then the
// type count. `layers[z]` gives the first rows of layer z; the rest are empty.
std::string MapText(const std::vector<std::vector<std::string>>& layers, int typeCount) {
    std::string text;
    for (std::size_t z = 0; z < 7; ++z) {
        for (std::size_t y = 0; y < 10; ++y) {
            // Missing rows and layers are filled with empty cells, while any beyond 7 layers of 10
            // rows are dropped without a word. A given row is copied as it is, so it must name all
            // ten cells itself.
            if (z < layers.size() && y < layers[z].size()) {
                text += layers[z][y];
            } else {
                text += "0,0,0,0,0,0,0,0,0,0";
            }
            text += '\n';
        }
        text += '\n';
    }
    // The count is the last line, after 77 lines of board, and has no newline behind it.
    return text + std::to_string(typeCount);
}

TEST(LevelTool, EverySampleMapPassesValidation) {
    const auto maps = SampleMaps();
    // Stops here if a map was added or lost, before the tool runs on a different set.
    ASSERT_EQ(maps.size(), 6u);
    // The seed changes the deal, so each map has to pass with several of them.
    for (const std::string seed : {"1", "7", "2024"}) {
        std::vector<std::string> args{"validate", "--seed", seed};
        args.insert(args.end(), maps.begin(), maps.end());
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_NE(run.out.find(std::to_string(maps.size()) + " of " + std::to_string(maps.size()) +
                               " maps pass"),
                  std::string::npos)
            << run.out;
    }
}

TEST(LevelTool, SampleMapsTogetherUseEverySpecialTile) {
    std::string all;
    for (const auto& path : SampleMaps()) {
        std::ifstream in(path);
        all += std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The comma in front keeps a code from matching the tail of a longer one: "1." is also found
    // in "2001.", but ",1." is not. It also means that a tile in the first column of a row does
    // not count.
    for (const char* code : {"1.",     "2000.",  "2001.",  "2002.",  "3000.",  "3001.",  "4000.",
                             "4001.",  "5000.",  "5001.",  "6000.",  "7000.",  "8000.",  "9000.",
                             "11000.", "12000.", "13000.", "14000.", "15000.", "16000.", "17000.",
                             "18000.", "19000.", "21000.", "22000.", "23000.", "30000."}) {
        EXPECT_NE(all.find(std::string(",") + code), std::string::npos) << code;
    }
}

TEST_F(LevelToolFiles, ValidateReportsCountsAndResultPerMap) {
    // Six plain tiles in one open row: always cleared. Five can't be dealt in threes.
    const std::string good = Write("good.txt", MapText({{"1.1,1.1,1.1,1.1,1.1,1.1,0,0,0,0"}}, 2));
    const std::string bad = Write("bad.txt", MapText({{"1.1,1.1,1.1,1.1,1.1,0,0,0,0,0"}}, 2));
    const ToolRun run = RunTool({"validate", good, bad});
    // One failing map is enough for status 1, yet every map still gets its own result line.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("[1/2] " + good + ": 6 tiles, PASS"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[2/2] " + bad + ": FAIL (does not load: typeList.Length 5 % 3 == 2)"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("1 of 2 maps pass"), std::string::npos);
}

TEST_F(LevelToolFiles, ValidateFailsATextWithNoRows) {
    // Short or garbled lines are no rows: the text loads as an empty board.
    const ToolRun run = RunTool({"validate", Write("short.txt", "1.1,1.1,zz\n1.1\n3")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("FAIL (no tiles to clear"), std::string::npos) << run.out;
}

TEST_F(LevelToolFiles, ValidateFailsAJammedMap) {
    // Three pictures under a steel lid that nothing ever removes.
    const std::string text =
        MapText({{"1.1,1.1,1.1,0,0,0,0,0,0,0"}, {"9000.1,9000.1,9000.1,0,0,0,0,0,0,0"}}, 1);
    const ToolRun run = RunTool({"validate", Write("jam.txt", text)});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("3 tiles, FAIL (not cleared by self-play)"), std::string::npos)
        << run.out;
}

TEST_F(LevelToolFiles, ErrorsNameTheProblem) {
    // A readable file whose map does not load. The option cases name it too, so their errors
    // cannot come from a missing file.
    const std::string rows = Write("rows.txt", MapText({{"1.9,0,0,0,0,0,0,0,0,0"}}, 1));
    // Status 1 stands for a map that cannot be used, 2 for a mistake on the command line. An
    // option at the very end has no value to quote, so its message lacks the ", not x" part.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string text;
    } cases[] = {
        {{"render", (_dir / "missing.txt").string()}, 1, "no such file"},
        {{"render", _dir.string()}, 1, "not a regular file"},
        {{"play", rows}, 1, "does not load"},
        {{"validate", "--types"}, 2, "--types wants a number from 1 to 42"},
        {{"validate", "--types", "x", rows}, 2, "--types wants a number from 1 to 42, not x"},
        {{"play", "--seed", "-3", rows}, 2, "--seed needs a whole number"},
        {{"validate", "--bogus", rows}, 2, "unknown option --bogus"},
        {{"render", rows, rows}, 2, "render takes one map file"},
        {{"dance", rows}, 2, "unknown command 'dance'"},
        {{}, 2, "no command given"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.text;
        // Searches the error stream alone: a message printed to the normal output would fail here.
        EXPECT_NE(run.err.find(c.text), std::string::npos) << c.text << " in: " << run.err;
    }
}

// Help that was asked for is a normal result: status 0, and the text goes to the normal output.
TEST(LevelTool, HelpDescribesEveryCommand) {
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* word : {"validate", "render", "play", "solve", "stats", "--types", "--seed",
                             "--limit", "--runs", "--csv", "--plot"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
}

TEST(LevelTool, RenderPrintsTheBoardWithItsSymbols) {
    const ToolRun run = RunTool({"render", SampleMaps().at(3)});  // keys and locks
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("♡"), std::string::npos);
    EXPECT_NE(run.out.find("3001"), std::string::npos);
    EXPECT_NE(run.out.find("━━━━━━━━━━━━━━━━━━━━━\n"), std::string::npos);
}

TEST(LevelTool, PlayPrintsEveryMoveAndIsRepeatableBySeed) {
    const std::string map = SampleMaps().at(0);
    const ToolRun first = RunTool({"play", "--seed", "42", map});
    const ToolRun second = RunTool({"play", "--seed", "42", map});
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find("move 1: take NORMAL"), std::string::npos) << first.out;
    // 24 belongs to seed 42 on the first sample map. A change to how tiles are dealt or picked can
    // alter it even when both runs still agree.
    EXPECT_NE(first.out.find("cleared in 24 moves"), std::string::npos) << first.out;
}

// The game refuses picture counts outside 1-42 and cannot draw kinds it does not know; the
// tool says so instead of passing them, and never prints the bytes of a binary file.
TEST_F(LevelToolFiles, RefusesWhatTheGameRefuses) {
    // This map is fine by itself, so the cases that use it can fail only because of the option.
    const std::string good = Write("good.txt", MapText({{"1.1,1.1,1.1,1.1,1.1,1.1,0,0,0,0"}}, 2));
    // The odd kind is the fourth cell of the first row in the lowest layer, hence 3,0,0: column,
    // row, layer. The three plain tiles beside it do divide by three, so the count is not what is
    // refused.
    const std::string odd = Write("odd.txt", MapText({{"1.1,1.1,1.1,12345.1,0,0,0,0,0,0"}}, 1));
    // The length 14 is needed to carry the text past its zero byte.
    const std::string binary = Write("binary.txt", std::string("1.1,\x01\xff\xfe\0zz\x1b[2J", 14));
    // The same map gives status 1 from validate and render but 2 from solve, where 1 is kept for a
    // deal proven to have no solution.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string text;  // in the output or the errors
    } cases[] = {
        {{"validate", "--types", "0", good}, 2, "--types wants a number from 1 to 42, not 0"},
        {{"validate", "--types", "99", good}, 2, "--types wants a number from 1 to 42, not 99"},
        {{"validate", odd}, 1, "FAIL (unknown tile kind 12345 at 3,0,0)"},
        {{"render", odd}, 1, "unknown tile kind 12345 at 3,0,0"},
        {{"solve", odd}, 2, "unknown tile kind 12345 at 3,0,0"},
        {{"validate", binary}, 1, "is not a map text (binary data)"},
        {{"render", binary}, 1, "is not a map text (binary data)"},
        {{"play", "--verbose", binary}, 1, "is not a map text (binary data)"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.text;
        const std::string all = run.out + run.err;
        EXPECT_NE(all.find(c.text), std::string::npos) << c.text << " in: " << all;
        // Newline, printable ASCII and bytes with the high bit set may appear, the last because
        // the tool prints UTF-8 symbols. Any other control byte, an escape or a tab included,
        // fails.
        for (char byte : all)
            EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7f) || (byte & 0x80))
                << "control byte " << static_cast<int>(byte) << " in: " << all;
        // 0xff never occurs in UTF-8, so finding it means that raw bytes of the file came through.
        // The loop above would let it pass as a high byte.
        EXPECT_EQ(all.find("\xff"), std::string::npos) << all;
    }
}

TEST_F(LevelToolFiles, SolvePrintsAClearingSequenceOrSaysWhyNot) {
    const std::string row = Write("row.txt", MapText({{"1.1,1.1,1.1,1.1,1.1,1.1,0,0,0,0"}}, 2));
    const std::string jam =
        Write("jam.txt",
              MapText({{"1.1,1.1,1.1,0,0,0,0,0,0,0"}, {"9000.1,9000.1,9000.1,0,0,0,0,0,0,0"}}, 1));
    const ToolRun solved = RunTool({"solve", "--seed", "4", row});
    EXPECT_EQ(solved.status, 0) << solved.err;
    std::istringstream lines(solved.out);
    std::vector<std::string> taps;
    for (std::string line; std::getline(lines, line);) taps.push_back(line);
    // The order of the taps depends on the deal, so only the set is checked: each of the six tiles
    // tapped once, written as column, row, layer. A missing or repeated tap changes the list.
    std::sort(taps.begin(), taps.end());
    EXPECT_EQ(taps,
              (std::vector<std::string>{"0,0,0", "1,0,0", "2,0,0", "3,0,0", "4,0,0", "5,0,0"}));

    // The statuses of solve differ by cause: 1 when no sequence exists, 2 for unusable input or
    // options, 3 when the search stopped at its limit without an answer.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string text;
    } cases[] = {
        {{"solve", jam}, 1, "no sequence of taps clears this deal (proven"},
        {{"solve", "--limit", "2", row}, 3, "unknown: no answer within 2 positions"},
        {{"solve", (_dir / "missing.txt").string()}, 2, "no such file"},
        {{"solve", "--limit", "0", row}, 2, "--limit needs a whole number above 0"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.text;
        // Whoever reads the taps from the normal output must find nothing there unless there is a
        // solution.
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.text), std::string::npos) << c.text << " in: " << run.err;
    }
}

TEST_F(LevelToolFiles, StatsAreTheSameForTheSameSeed) {
    // Two layers with a half-cell offset: not every random tapper clears it.
    const std::string map = Write(
        "two.txt", MapText({{"1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,0", "1.1,1.1,1.1,0,0,0,0,0,0,0"},
                            {"1.4,1.4,1.4,1.4,1.4,1.4,0,0,0,0"}},
                           6));
    const fs::path plot = _dir / "curve.svg";
    const ToolRun first = RunTool(
        {"stats", "--runs", "12", "--seed", "5", "--csv", "--plot", plot.string(), map, map});
    const ToolRun second = RunTool({"stats", "--runs", "12", "--seed", "5", "--csv", map, map});
    EXPECT_EQ(first.status, 0) << first.err;
    // Only the first run draws a plot, so equal output also shows that --plot adds nothing to the
    // table.
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.out.rfind("map,tiles,layers,pictures,", 0), 0u) << first.out;
    // The newline in front ties the match to the start of a line, so the row cannot be found in
    // the middle of another.
    EXPECT_NE(first.out.find("\ntwo,18,2,6,0,0,0,0,0,0,0,0,0,0,12,12,0,0,"), std::string::npos)
        << first.out;
    std::ifstream svg(plot);
    const std::string picture(std::istreambuf_iterator<char>(svg), {});
    // A curve was drawn, not just an empty frame: an SVG path starts with a move, "M".
    EXPECT_NE(picture.find("<path d=\"M"), std::string::npos) << picture;
}

// A plot that cannot be written says why, fails the run and leaves nothing of itself behind.
TEST_F(LevelToolFiles, APlotThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    const std::string map = Write("row.txt", MapText({{"1.1,1.1,1.1,0,0,0,0,0,0,0"}}, 1));
    const fs::path folder = _dir / "taken.svg";
    // A folder already holds the plot's name, so no file can be written there, whatever the rights
    // of the user.
    fs::create_directories(folder);
    const ToolRun run = RunTool({"stats", "--runs", "2", "--plot", folder.string(), map});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write " + folder.string() + ": Is a directory"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_empty(folder));
    // Lists the whole test folder, so a half-written or temporary file is noticed under any name.
    // Sorted because directory order is unspecified.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(_dir)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"row.txt", "taken.svg"}));
}

}  // namespace
