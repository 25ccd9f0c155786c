// Checking a map file before play; see BoardMapFile.h.
#include "app/game/BoardMapFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "board/InGameController.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "runtime/io/Files.h"
#include "util/PrintableText.h"

namespace Mosslight::App {
namespace {

// The engine's reason is a line of its log; a map's own text it quotes is cut this short.
constexpr std::size_t MAX_REASON_BYTES = 200;

// Keeps the engine's lines while it loads the map, so a refusal can say why; nothing of it
// reaches the game's log.
class EngineReasons {
public:
    EngineReasons() {
        EngineLog::SetSink(
            [this](EngineLogLevel level, std::string_view message) {
                if (level == EngineLogLevel::Warning) _warning = message;
                if (level == EngineLogLevel::Info) _info = message;
            },
            false);
    }
    ~EngineReasons() { EngineLog::ResetSink(); }
    EngineReasons(const EngineReasons&) = delete;
    EngineReasons& operator=(const EngineReasons&) = delete;

    [[nodiscard]] std::string Reason() const {
        const std::string& why = !_warning.empty() ? _warning : _info;
        if (why.empty()) return "the engine refuses it";
        return Velmora::Util::PrintableText::Printable(why, MAX_REASON_BYTES);
    }

private:
    std::string _warning;
    std::string _info;
};

}  // namespace

std::string MapRefusal(std::string_view text, int typeCount) {
    if (text.find('\0') != std::string_view::npos) return "holds NUL bytes: it is no map text";
    if (!Velmora::Util::PrintableText::IsText(text)) return "is not UTF-8 text: it is no map";
    EngineReasons reasons;
    Engine engine;
    if (!engine.Load(text, InGameController::RANK, InGameController::WIDTH,
                     InGameController::HEIGHT, typeCount > 0 ? typeCount : -1,
                     InGameController::DECK_COUNT)) {
        return "does not load: " + reasons.Reason();
    }
    if (engine.GetRemaindBlockCount() == 0) {
        return "has no tile to clear (a map is rows of 10 cells, 10 rows a layer)";
    }
    return {};
}

std::optional<std::string> ReadBoardMap(const std::string& path, int typeCount,
                                        std::string& reason) {
    const std::string shown = Velmora::Util::PrintableText::Printable(path, MAX_REASON_BYTES);
    struct stat info {};
    // Only a regular file has an end the read can trust: a pipe with no writer would wait
    // for ever, and a device such as /dev/zero would be read until memory runs out.
    const bool found = ::stat(path.c_str(), &info) == 0;
    if (found && !S_ISREG(info.st_mode)) {
        reason = "the map " + shown + " is not a regular file";
        return std::nullopt;
    }
    if (found && static_cast<std::size_t>(info.st_size) > MAX_MAP_BYTES) {
        reason = "the map " + shown + " is " + std::to_string(info.st_size) +
                 " bytes, too large to be a map";
        return std::nullopt;
    }
    std::string text;
    const Velmora::Runtime::FileResult read = Velmora::Runtime::Files::ReadAllText(path, text);
    if (!read) {
        reason = "cannot read the map: " +
                 Velmora::Util::PrintableText::Printable(read.Error(), MAX_REASON_BYTES);
        return std::nullopt;
    }
    if (text.empty()) {
        reason = "the map " + shown + " is empty";
        return std::nullopt;
    }
    if (const std::string why = MapRefusal(text, typeCount); !why.empty()) {
        reason = "the map " + shown + " " + why;
        return std::nullopt;
    }
    return text;
}

}  // namespace Mosslight::App
