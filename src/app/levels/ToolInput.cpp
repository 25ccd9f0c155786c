// Options, map reading and loading shared by the level tool's commands.
#include "app/levels/ToolInput.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/EngineLog.h"
#include "engine/MapText.h"
#include "util/Utf.h"

namespace Mosslight::LevelTool {
namespace {

// Files larger than this are no map: a full board is under 3 kB.
constexpr std::uintmax_t MAX_MAP_BYTES = 1 << 20;
constexpr int COIN = 30000;

// The whole text has to be the number. `from_chars` skips no spaces and takes no leading plus, a
// value too large for `T` comes back as an error, and "12x" stops before `end`, so each of these
// gives nothing.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// The ranges start above 6000 and 8000, so those two round values are not known kinds here;
// UnknownKind lets them pass by a test of its own.
bool IsKnownKind(int value) {
    using B = Engine::BlockType;
    if (value >= 1 && value <= 999) return true;
    if ((value > 6000 && value <= 6999) || (value > 8000 && value <= 8999)) return true;
    if (value == COIN) return true;
    // Accepts pairs at each thousand: 11000 and 11001, 12000 and 12001, up to 19000 and 19001. A
    // value such as 11002 falls through to the named kinds below.
    if (value >= 11000 && value <= 19001 && (value % 1000 == 0 || value % 1000 == 1)) return true;
    switch (static_cast<B>(value)) {
        case B::ROCK_1:
        case B::ROCK_2:
        case B::ROCK_3:
        case B::KEY_1:
        case B::KEY_1_LOCK:
        case B::KEY_2:
        case B::KEY_2_LOCK:
        case B::KEY_3:
        case B::KEY_3_LOCK:
        case B::MISSION:
        case B::STEAL:
        case B::BLACK_1:
        case B::BLACK_2:
        case B::BLACK_3:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The command comes first; options and map paths may follow in any order. Fields are written as
// they are parsed, so after an error `options` keeps what was read before it, and a repeated
// option keeps its last value. The command's name is not checked against a list here.
std::optional<std::string> ParseArgs(const std::vector<std::string>& args, Options& options) {
    if (args.empty()) return std::string("no command given");
    options.command = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves the loop's own `i` past it, so that it is not read
        // again as an option or a map. It is taken whatever it looks like: "--plot --csv" names a
        // plot file "--csv".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == "--types") {
            // The game deals from 1 to 42 pictures and refuses any other count.
            auto text = value();
            auto n = text ? ParseNumber<int>(*text) : std::nullopt;
            if (!n || *n < 1 || *n > PICTURE_COUNT)
                return "--types wants a number from 1 to " + std::to_string(PICTURE_COUNT) +
                       (text ? ", not " + Printable(*text) : std::string());
            options.types = *n;
        } else if (arg == "--seed") {
            auto text = value();
            auto n = text ? ParseNumber<std::uint32_t>(*text) : std::nullopt;
            if (!n) return std::string("--seed needs a whole number from 0 to 4294967295");
            options.seed = *n;
        } else if (arg == "--limit") {
            auto text = value();
            auto n = text ? ParseNumber<std::uint64_t>(*text) : std::nullopt;
            if (!n || *n == 0) return std::string("--limit needs a whole number above 0");
            options.limit = *n;
        } else if (arg == "--runs") {
            auto text = value();
            auto n = text ? ParseNumber<int>(*text) : std::nullopt;
            if (!n || *n < 1 || *n > 100000)
                return std::string("--runs needs a whole number from 1 to 100000");
            options.runs = *n;
        } else if (arg == "--plot") {
            auto text = value();
            if (!text || text->empty()) return std::string("--plot needs a file name");
            options.plot = *text;
        } else if (arg == "--csv") {
            options.csv = true;
        } else if (arg == "--positions") {
            options.positions = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short to count as an option and goes into the list of maps.
            return "unknown option " + Printable(arg);
        } else {
            options.maps.push_back(arg);
        }
    }
    if (options.maps.empty()) return "no map file given";
    // Only validate and stats work through several maps, so a second path after another command is
    // an error rather than silently dropped.
    if (options.command != "validate" && options.command != "stats" && options.maps.size() > 1)
        return Printable(options.command) + " takes one map file";
    return std::nullopt;
}

std::string Printable(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        // Plain char may be signed. Without the cast a byte such as 0xC3 could be negative, and
        // its shifted value would index outside HEX.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            // Byte 0x0A has the halves 0 and 10 and is written \x0a. A two-byte UTF-8 letter
            // becomes two such groups. A backslash in the text is printable and stays as it is.
            shown += "\\x";
            shown += HEX[byte >> 4];
            shown += HEX[byte & 15];
        }
    }
    return shown;
}

// The tests run from the cheapest to the full read, and each failure fills `error` before
// returning nothing. On success `error` is left untouched.
std::optional<std::string> ReadMap(const std::string& path, std::string& error) {
    // Built by appending: GCC 12 warns falsely about a literal + temporary + literal here.
    std::string shown(1, '\'');
    shown += Printable(path);
    shown += '\'';
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = "cannot read " + shown + ": no such file";
        return std::nullopt;
    }
    // Directories, pipes and devices are turned away before the open, since reading a pipe could
    // wait forever.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "cannot read " + shown + ": not a regular file";
        return std::nullopt;
    }
    // If the size can't be had, `file_size` returns the largest possible value and sets `ec`.
    // Testing `ec` first keeps that from being told as a huge file; the open below then decides. A
    // file of exactly 1048576 bytes still passes.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > MAX_MAP_BYTES) {
        error = shown + " is not a map: " + std::to_string(size) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + shown + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + shown + ": read error";
        return std::nullopt;
    }
    std::string content = text.str();
    // NUL is valid UTF-8, so it needs a test of its own beside IsValid.
    if (content.find('\0') != std::string::npos || !Velmora::Util::Utf::IsValid(content)) {
        error = shown + " is not a map text (binary data)";
        return std::nullopt;
    }
    return content;
}

// The sink holds `this` and a reference to `err`, so `err` must outlive the capture, and the
// capture must stay at one address; that is why copying is deleted.
EngineLogCapture::EngineLogCapture(std::ostream& err, bool echo) {
    EngineLog::SetSink(
        [this, &err, echo](EngineLogLevel level, std::string_view message) {
            if (level != EngineLogLevel::Info) {
                _problems.emplace_back(message);
            } else if (message.find('\n') == std::string_view::npos) {
                _lastInfo = message;  // board renderings span lines; reasons don't
            }
            if (echo) err << message << '\n';
        },
        echo);
}

EngineLogCapture::~EngineLogCapture() {
    EngineLog::ResetSink();
}

// LoadAsGame does not clear the log. When one capture serves several maps, call this between them,
// or a map may be given the reason of the one before.
void EngineLogCapture::Clear() {
    _problems.clear();
    _lastInfo.clear();
}

// The latest warning or error wins, then the latest one-line info message, then a general
// sentence, so the result is never empty because the engine said nothing.
std::string EngineLogCapture::Reason() const {
    if (!_problems.empty()) return Printable(_problems.back());
    if (!_lastInfo.empty()) return Printable(_lastInfo);
    return "not a map of 7 layers of 10 x 10";
}

std::optional<std::string> UnknownKind(std::string_view text) {
    // Row lines as the engine reads them: at least WIDTH pieces; a tile is "value.position".
    int row = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // With no further newline, `end` is the text's size and the next `start` lies one past it,
        // which ends the loop.
        const std::string_view line = text.substr(start, end - start);
        // Nine commas make ten pieces. Shorter lines, such as a type count alone, are skipped
        // without raising `row`, so they don't shift the cells that are reported.
        if (static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1 >= WIDTH) {
            std::size_t at = 0;
            for (int column = 0; at <= line.size(); ++column) {
                const std::size_t stop = std::min(line.find(',', at), line.size());
                const std::string_view piece = line.substr(at, stop - at);
                int value = 0;
                // From "17.3" only 17 is read and judged. Pieces without exactly one dot, pieces
                // that don't parse and the value 0 are passed over. For row 23 the cell is named
                // with y 3 and z 2.
                if (std::count(piece.begin(), piece.end(), '.') == 1 &&
                    MapText::ParseInt(piece.substr(0, piece.find('.')), value) && value != 0 &&
                    !IsKnownKind(value) && !(value == 6000 || value == 8000))
                    return std::to_string(value) + " at " + std::to_string(column) + "," +
                           std::to_string(row % HEIGHT) + "," + std::to_string(row / HEIGHT);
                at = stop + 1;
            }
            ++row;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// `log` must be the capture that was listening during the load, as the first refusal takes its
// reason from there. The later refusals come after a successful load, so on false the engine may
// already hold the map.
bool LoadAsGame(Engine& engine, std::string_view text, int types, int deck,
                const EngineLogCapture& log, std::string& error) {
    if (!engine.Load(text, RANK, WIDTH, HEIGHT, types, deck)) {
        error = "does not load: " + log.Reason();
        return false;
    }
    if (auto unknown = UnknownKind(text)) {
        error = "unknown tile kind " + *unknown;
        return false;
    }
    if (engine.NormalTypeCnt() > PICTURE_COUNT) {
        error = "deals " + std::to_string(engine.NormalTypeCnt()) +
                " picture types; the game has " + std::to_string(PICTURE_COUNT);
        return false;
    }
    return true;
}

}  // namespace Mosslight::LevelTool
