// The editor's tools, their descriptions and their pictures.
#include <string>

#include "board/SpriteImport.h"
#include "editor/Editor.h"

namespace Mosslight::MapEditor {

// Static lookups that lead from a tile's name to its block value, and from that value to a
// description and a picture. Both maps cover the same set of values, so a new kind needs an entry
// in each, plus a case in BlockSpriteName if it is to have a picture. GetBlockBaseSprite builds on
// that name and gives null when there is none or when no sprite source is set.
const std::map<std::string, int> Editor::BLOCK_TYPE_MAP = {
    {"BLANK", 0},         {"NORMAL", 1},    {"ROCK_1", 2000},     {"ROCK_2", 2001},
    {"ROCK_3", 2002},     {"KEY_1", 3000},  {"KEY_1_LOCK", 3001}, {"KEY_2", 4000},
    {"KEY_2_LOCK", 4001}, {"KEY_3", 5000},  {"KEY_3_LOCK", 5001}, {"HIDDEN", 6000},
    {"MISSION", 7000},    {"NUM_1", 11000}, {"NUM_2", 12000},     {"NUM_3", 13000},
    {"NUM_4", 14000},     {"NUM_5", 15000}, {"NUM_6", 16000},     {"NUM_7", 17000},
    {"NUM_8", 18000},     {"NUM_9", 19000}, {"BLACK_1", 21000},   {"BLACK_2", 22000},
    {"BLACK_3", 23000},   {"ICE", 8000},    {"STEAL", 9000},      {"COIN", 30000},
};

// Each text is a title, a line break and the explanation. The stones run backwards: 2000 needs
// three clearings beside it, 2002 only one.
const std::map<int, std::string> Editor::BLOCK_PROPERTY_DESC = {
    {0, "공백\n..."},
    {1, "일반패\n그림 짝이 맞으면 제거되는 패"},
    {2000, "돌패\n주변 블럭을 3번 없애면 제거되는 패"},
    {2001, "돌패\n주변 블럭을 2번 없애면 제거되는 패"},
    {2002, "돌패\n주변 블럭을 1번 없애면 제거되는 패"},
    {3000, "열쇠패_1\n모든 열쇠패를 제거하면 자물쇠 패가 사라진다."},
    {3001, "자물쇠패_1\n선택되지 않는 패, 모든 열쇠패를 제거하면 사라진다."},
    {4000, "열쇠패_2\n모든 열쇠패를 제거하면 자물쇠 패가 사라진다."},
    {4001, "자물쇠패_2\n선택되지 않는 패, 모든 열쇠패를 제거하면 사라진다."},
    {5000, "열쇠패_3\n모든 열쇠패를 제거하면 자물쇠 패가 사라진다."},
    {5001, "자물쇠패_3\n선택되지 않는 패, 모든 열쇠패를 제거하면 사라진다."},
    {6000, "감춤패\n뒤집어져 있어서 선택하기 전까지는 그림을 안보여준다."},
    {7000, "미션패\n모든 미션패를 제거하면 스테이지 클리어"},
    {11000, "숫자1패\n그림 짝이 맞으면 제거되는 패"},
    {12000, "숫자2패\n숫자1패가 제거되면 선택되는 패"},
    {13000, "숫자3패\n숫자2패가 제거되면 선택되는 패"},
    {14000, "숫자4패\n숫자3패가 제거되면 선택되는 패"},
    {15000, "숫자5패\n숫자4패가 제거되면 선택되는 패"},
    {16000, "숫자6패\n숫자5패가 제거되면 선택되는 패"},
    {17000, "숫자7패\n숫자6패가 제거되면 선택되는 패"},
    {18000, "숫자8패\n숫자7패가 제거되면 선택되는 패"},
    {19000, "숫자9패\n숫자8패가 제거되면 선택되는 패"},
    {21000, "문어패\n카운트가 0이 되면 먹물을 뿌리는 패"},
    {22000, "문어패\n카운트가 0이 되면 먹물을 뿌리는 패"},
    {23000, "문어패\n카운트가 0이 되면 먹물을 뿌리는 패"},
    {8000, "얼음패\n주변 블럭을 없애면 일반패가 되는 패"},
    {9000, "강철패\n제거 안되는 패"},
    {30000, "코인패\n없애면 코인을 주는 패"},
};

// Matches base values only. Blank (0), a value with a dealt picture such as 6012, and an opened
// number such as 11001 all give an empty name.
std::string Editor::BlockSpriteName(int value) {
    const auto numbered = [](const char* format, int n) {
        std::string name = format;
        // The format must contain "{0}"; without it find returns npos and replace throws.
        name.replace(name.find("{0}"), 3, std::to_string(n));
        return name;
    };
    switch (value) {
        case 1:
            return "pae_default";
        case 2000:
        case 2001:
        case 2002:
            return numbered("pae_stone_{0}", value - 2000 + 1);
        case 3000:
        case 4000:
        case 5000:
            return numbered("pae_key_{0}_1", value / 1000 - 2);
        case 3001:
        case 4001:
        case 5001:
            // Integer division drops the lock's trailing 1, so 3000 and 3001 both give number 1
            // and only the suffix tells key from lock.
            return numbered("pae_key_{0}_2", value / 1000 - 2);
        case 6000:
            return "pae_questian";
        case 7000:
            return "pae_gift";
        case 8000:
            return "pae_ice";
        case 9000:
            return "pae_steel";
        case 11000:
            return numbered("pae_number_{0}_1", 1);
        case 21000:
        case 22000:
        case 23000:
            return "pae_squid";
        case 30000:
            return "pae_coin";
        default:
            break;
    }
    if (value >= 12000 && value <= 19000 && value % 1000 == 0) {
        // 12000 gives 2 and 19000 gives 9; 11000 was handled above because it takes the other
        // suffix.
        return numbered("pae_number_{0}_2", value / 1000 - 10);
    }
    return {};
}

Velmora::Runtime::SpriteHandle Editor::GetBlockBaseSprite(int value) const {
    const std::string name = BlockSpriteName(value);
    if (name.empty() || !_blockSprite) return nullptr;
    return _blockSprite->GetSprite(name);
}

}  // namespace Mosslight::MapEditor
