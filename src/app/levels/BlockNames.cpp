/*
 * Turns a tile kind into the text of its enumerator with one switch and no state. The views point
 * at string literals, so a caller may keep one for the whole run without copying it.
 */
#include "app/levels/BlockNames.h"

namespace Mosslight::LevelTool {

std::string_view BlockName(Engine::BlockType kind) {
    using B = Engine::BlockType;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added to BlockType but not named here. A new kind needs its own case, or reports
    // will show it under the shared fallback.
    switch (kind) {
        case B::BLANK:
            return "BLANK";
        case B::NORMAL:
            return "NORMAL";
        case B::ROCK_1:
            return "ROCK_1";
        case B::ROCK_2:
            return "ROCK_2";
        case B::ROCK_3:
            return "ROCK_3";
        case B::KEY_1:
            return "KEY_1";
        case B::KEY_1_LOCK:
            return "KEY_1_LOCK";
        case B::KEY_2:
            return "KEY_2";
        case B::KEY_2_LOCK:
            return "KEY_2_LOCK";
        case B::KEY_3:
            return "KEY_3";
        case B::KEY_3_LOCK:
            return "KEY_3_LOCK";
        case B::HIDDEN:
            return "HIDDEN";
        case B::MISSION:
            return "MISSION";
        case B::ICE:
            return "ICE";
        case B::STEAL:
            return "STEAL";
        case B::BLACK_1:
            return "BLACK_1";
        case B::BLACK_2:
            return "BLACK_2";
        case B::BLACK_3:
            return "BLACK_3";
        case B::NUM_1:
            return "NUM_1";
        case B::NUM_2:
            return "NUM_2";
        case B::NUM_3:
            return "NUM_3";
        case B::NUM_4:
            return "NUM_4";
        case B::NUM_5:
            return "NUM_5";
        case B::NUM_6:
            return "NUM_6";
        case B::NUM_7:
            return "NUM_7";
        case B::NUM_8:
            return "NUM_8";
        case B::NUM_9:
            return "NUM_9";
        case B::NUM_1_ON:
            return "NUM_1_ON";
        case B::NUM_2_ON:
            return "NUM_2_ON";
        case B::NUM_3_ON:
            return "NUM_3_ON";
        case B::NUM_4_ON:
            return "NUM_4_ON";
        case B::NUM_5_ON:
            return "NUM_5_ON";
        case B::NUM_6_ON:
            return "NUM_6_ON";
        case B::NUM_7_ON:
            return "NUM_7_ON";
        case B::NUM_8_ON:
            return "NUM_8_ON";
        case B::NUM_9_ON:
            return "NUM_9_ON";
    }
    // Covers a BlockType value that has no case above, so the function returns printable text for
    // whatever it is given. Two different unnamed kinds look the same in a report.
    return "OTHER";
}

}  // namespace Mosslight::LevelTool
