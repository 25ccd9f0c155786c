// The editor's map texts: writing the grid as a map text, checking it with the engine,
// saving it beside the game's maps without ever replacing one, and reading one back; see
// Editor.h.
#include <cstdio>
#include <sstream>

#include "editor/Block.h"
#include "editor/Editor.h"
#include "engine/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/io/Files.h"
#include "runtime/resources/Resources.h"
#include "util/NumberText.h"

namespace Mosslight::MapEditor {

using namespace Velmora::Runtime;

namespace {

constexpr const char* MAPS_FOLDER = "text/maps";
constexpr const char* MAP_EXTENSION = ".txt";
// Longest name a designer may give, short of every file system's limit with the stamp.
constexpr std::size_t NAME_LIMIT = 200;

// Only cells with a position on the board (1 to 4) hold a tile in a map text: the engine
// reads any other piece as an empty cell, so that is how the editor writes it.
bool Occupied(const Block& block) {
    return block.BlockType() != 0 && block.PositionType() >= 1 && block.PositionType() <= 4;
}

// Local date and time in the sortable form with "_" between date and time.
std::string Stamp() {
    const DateTime now = Time::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d:%02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return text;
}

// std::getline leaves the "\r" of a Windows line end on the last piece, which would otherwise
// reach the number parser. The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::string Editor::MapsFolder() {
    const auto& roots = Resources::Roots();
    const std::string root =
        roots.empty() ? std::string("assets/Resources") : roots.front().string();
    return root + "/" + MAPS_FOLDER;
}

bool Editor::IsPlainFileName(const std::string& name) {
    // The limit counts bytes: in UTF-8 a Korean syllable takes 3, so 66 of them fit and 67 do not.
    // Turning the empty name away here is also what lets front and back be read at the end.
    if (name.empty() || name.size() > NAME_LIMIT || name == "." ||
        name.find("..") != std::string::npos) {
        return false;
    }
    for (const char c : name) {
        // Where char is signed, the bytes of non-ASCII letters are negative and would fall below
        // 0x20; the cast keeps such names allowed.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
        switch (c) {
            case '/':
            case '\\':
            case ':':
            case '*':
            case '?':
            case '"':
            case '<':
            case '>':
            case '|':
                return false;
            default:
                break;
        }
    }
    return name.front() != ' ' && name.back() != ' ';
}

std::string Editor::SaveFileName() const {
    const std::string folder = MapsFolder() + "/";
    std::string name = _outputFileName + MAP_EXTENSION;
    // The plain name wins while it is free. Otherwise the stamp is added, and after that "_2",
    // "_3" and so on until no such file exists, so the answer holds only for the moment of the
    // call.
    if (!Files::Exists(folder + name)) return name;
    // Two saves within one second still keep both.
    const std::string stamped = _outputFileName + "_" + Stamp();
    name = stamped + MAP_EXTENSION;
    for (int n = 2; Files::Exists(folder + name); ++n) {
        name = stamped + "_" + std::to_string(n) + MAP_EXTENSION;
    }
    return name;
}

std::string Editor::GenerateMapData() const {
    std::string text;
    // An empty grid needs 2 characters per cell (the digit, then a comma or line end) and one line
    // end per layer: 700 * 2 + 7 = 1407, plus the count. Occupied cells such as "1.2" take more,
    // and the string then grows by itself.
    text.reserve(CELLS * 2 + RANK * (HEIGHT + 1) + _blockTypeCnt.size());
    for (int z = 0; z < RANK; ++z) {
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WITH; ++x) {
                if (x > 0) text += ',';
                const Block* block = At(z, y, x);
                if (block && Occupied(*block)) {
                    text += std::to_string(block->BlockType()) + "." +
                            std::to_string(block->PositionType());
                } else {
                    text += '0';
                }
            }
            text += '\n';
        }
        text += '\n';
    }
    text += _blockTypeCnt;
    return text;
}

std::string Editor::GetMapInfoString() const {
    int match = 0, keys = 0, locks = 0, missions = 0;
    // The counts go by value alone and over all layers, hidden ones too, so a tile without a
    // position is counted here although GenerateMapData writes it as 0.
    for (const Block* block : _blocks) {
        switch (block->BlockType()) {
            case 1:
            case 6000:
            case 8000:
                ++match;
                break;
            case 3000:
            case 4000:
            case 5000:
                ++keys;
                break;
            case 3001:
            case 4001:
            case 5001:
                ++locks;
                break;
            case 7000:
                ++missions;
                break;
            default:
                break;
        }
    }
    return "매치패 : " + std::to_string(match) + "\n열쇠패 : " + std::to_string(keys) +
           "\n자물쇠패 : " + std::to_string(locks) + "\n미션패 : " + std::to_string(missions);
}

bool Editor::ValidateData() {
    const auto count = Velmora::Util::NumberText::ParseInt32(_blockTypeCnt);
    if (!count) {
        SetDescription("데이터 검증 실패!! - 블럭 타입 개수 오류 : " + _blockTypeCnt,
                       MESSAGE_ERROR);
        return false;
    }
    Engine engine;
    // The engine gets the text that Save would write, not the cells, so what is checked is what
    // would be stored.
    if (engine.Validate(GenerateMapData(), RANK, WITH, HEIGHT, *count)) {
        SetDescription("데이터 검증 성공", MESSAGE_INFO);
        return true;
    }
    SetDescription("데이터 검증 실패!!", MESSAGE_ERROR);
    return false;
}

void Editor::Save() {
    // The name is checked before it becomes part of a path and before the folder is made, so a
    // refused name leaves the disk untouched.
    if (!IsPlainFileName(_outputFileName)) {
        SetDescription("파일 이름 오류 : " + _outputFileName, MESSAGE_ERROR);
        return;
    }
    const std::string folder = MapsFolder();
    if (const FileResult made = Files::CreateDirectory(folder); !made) {
        SetDescription("저장 실패 : " + folder + " (" + made.Error() + ")", MESSAGE_ERROR);
        return;
    }
    const std::string name = SaveFileName();
    if (const FileResult written = Files::WriteAllText(folder + "/" + name, GenerateMapData());
        !written) {
        Log::Error("editor: cannot save " + folder + "/" + name + ": " + written.Error());
        SetDescription("저장 실패 : " + name + " (" + written.Error() + ")", MESSAGE_ERROR);
        return;
    }
    Log::Info("editor: saved " + folder + "/" + name);
    SetDescription("저장 완료 : " + name, MESSAGE_INFO);
}

void Editor::Load(const std::optional<std::vector<std::string>>& lines) {
    // Without lines, the file named in the input field is read, split and passed back into this
    // method. The cells are touched only in that second call, so a file that cannot be read leaves
    // the grid as it was.
    if (!lines) {
        if (!IsPlainFileName(_inputFileName)) {
            SetDescription("파일 이름 오류 : " + _inputFileName, MESSAGE_ERROR);
            return;
        }
        std::string text;
        if (!Files::ReadAllText(MapsFolder() + "/" + _inputFileName + MAP_EXTENSION, text)) {
            SetDescription(_inputFileName + "이 경로에 없습니다.", MESSAGE_ERROR);
            return;
        }
        std::vector<std::string> read;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) read.push_back(line);
        Load(read);
        return;
    }
    DeselectBlock();
    // The index runs on across lines, so cells fill in reading order wherever the lines break.
    // Once all are filled the inner loop no longer runs, which is how the count at the end of the
    // text is passed over.
    std::size_t index = 0;
    int unplaced = 0;
    for (const std::string& line : *lines) {
        std::string_view rest = line;
        while (index < _blocks.size()) {
            const std::size_t comma = rest.find(',');
            const std::string_view piece = Trim(rest.substr(0, comma));
            // An empty piece, from a blank line between layers or a trailing comma, uses up no
            // cell.
            if (!piece.empty()) {
                const std::size_t dot = piece.find('.');
                // "3000.2" gives value 3000 at position 2; "3000" has no dot and gets position 0,
                // and a part that is no number becomes 0 too.
                const auto value = Velmora::Util::NumberText::ParseInt32(piece.substr(0, dot));
                std::optional<std::int32_t> position;
                if (dot != std::string_view::npos) {
                    position = Velmora::Util::NumberText::ParseInt32(piece.substr(dot + 1));
                }
                Block& block = *_blocks[index++];
                Paint(block, value.value_or(0), position.value_or(0));
                if (block.BlockType() != 0 && !Occupied(block)) ++unplaced;
            }
            // This must come before the next step: npos + 1 wraps to 0, which would remove nothing
            // and paint the same piece into all remaining cells.
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    if (unplaced > 0) {
        Log::Warning("editor: " + std::to_string(unplaced) +
                     " cells have no position on the board; they are saved as empty");
    }
}

}  // namespace Mosslight::MapEditor
