// The names of every sound the game plays: music tracks and one-shot effects, each the
// file name (without extension) of a clip under "sound/bgm/" or "sound/sfx/". An empty
// name is a sound the game asks for but that stays silent.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct ESound {
    static constexpr std::string_view BGM_Title = "01. Friends_loop";
    static constexpr std::string_view BGM_InGame = "06. Cute Little Things_loop";
    static constexpr std::string_view BGM_Success = "Casual Win 1";
    static constexpr std::string_view BGM_Fail = "Marimba LOSE 2";

    static constexpr std::string_view SFX_Button = "USER_INTERFACE_Click_11";
    static constexpr std::string_view SFX_PopupOpen = "USER_INTERFACE_Click_10";
    static constexpr std::string_view SFX_PopupClose = "";
    static constexpr std::string_view SFX_PaeSelect = "ITEM_Click_Item_Pick_Up";
    static constexpr std::string_view SFX_PaeFail = "USER_INTERFACE_Error_06";
    static constexpr std::string_view SFX_PaeMatch = "Item_UI_062";
    static constexpr std::string_view SFX_PaeIce = "ITEM_Gear_Wood_Put";
    static constexpr std::string_view SFX_PaeSteel = "ITEM_Metal_Put_02";
    static constexpr std::string_view SFX_PaeRock = "ITEM_Food_Put";
    static constexpr std::string_view SFX_PaeKey = "NOTIFICATION_Positive_Notification_29";
    static constexpr std::string_view SFX_PaeUnlock = "ITEM_Gear_Epic_Put";
    static constexpr std::string_view SFX_ItemShuffle = "CARTOON_MOTION_SFX_01";
    static constexpr std::string_view SFX_ItemHint = "NOTIFICATION_Positive_Notification_29";
    static constexpr std::string_view SFX_ItemUndo = "";
    static constexpr std::string_view SFX_GetCoin = "ITEM_Coin Buy";
    static constexpr std::string_view SFX_GiftOpen = "NOTIFICATION_Positive_Notification_27";
    static constexpr std::string_view SFX_PaeFlip = "";
    static constexpr std::string_view SFX_UseCoin = "ITEM_Coin Sell";
    static constexpr std::string_view SFX_DogJump = "NOTIFICATION_Positive_Notification_25";
    static constexpr std::string_view SFX_StarScore = "USER_INTERFACE_Get_Item_02";
    static constexpr std::string_view SFX_CoinSpread = "DM-CGS-45";
    static constexpr std::string_view SFX_Mission = "NOTIFICATION_Positive_Notification_29";
    static constexpr std::string_view SFX_NoMatch = "Perc 2nd Star";
    static constexpr std::string_view SFX_Fly = "DM-CGS-47";

    // Music loops on the music source; effects play once and may overlap.
    enum class Kind { Music, Effect };

    struct Entry {
        std::string_view field;  // the member's name, for messages and tests
        std::string_view id;
        Kind kind;
    };

    // Every sound of the table above, in its order. Several entries may share one id.
    static constexpr std::array<Entry, 28> ALL = {{
        {"BGM_Title", BGM_Title, Kind::Music},
        {"BGM_InGame", BGM_InGame, Kind::Music},
        {"BGM_Success", BGM_Success, Kind::Music},
        {"BGM_Fail", BGM_Fail, Kind::Music},
        {"SFX_Button", SFX_Button, Kind::Effect},
        {"SFX_PopupOpen", SFX_PopupOpen, Kind::Effect},
        {"SFX_PopupClose", SFX_PopupClose, Kind::Effect},
        {"SFX_PaeSelect", SFX_PaeSelect, Kind::Effect},
        {"SFX_PaeFail", SFX_PaeFail, Kind::Effect},
        {"SFX_PaeMatch", SFX_PaeMatch, Kind::Effect},
        {"SFX_PaeIce", SFX_PaeIce, Kind::Effect},
        {"SFX_PaeSteel", SFX_PaeSteel, Kind::Effect},
        {"SFX_PaeRock", SFX_PaeRock, Kind::Effect},
        {"SFX_PaeKey", SFX_PaeKey, Kind::Effect},
        {"SFX_PaeUnlock", SFX_PaeUnlock, Kind::Effect},
        {"SFX_ItemShuffle", SFX_ItemShuffle, Kind::Effect},
        {"SFX_ItemHint", SFX_ItemHint, Kind::Effect},
        {"SFX_ItemUndo", SFX_ItemUndo, Kind::Effect},
        {"SFX_GetCoin", SFX_GetCoin, Kind::Effect},
        {"SFX_GiftOpen", SFX_GiftOpen, Kind::Effect},
        {"SFX_PaeFlip", SFX_PaeFlip, Kind::Effect},
        {"SFX_UseCoin", SFX_UseCoin, Kind::Effect},
        {"SFX_DogJump", SFX_DogJump, Kind::Effect},
        {"SFX_StarScore", SFX_StarScore, Kind::Effect},
        {"SFX_CoinSpread", SFX_CoinSpread, Kind::Effect},
        {"SFX_Mission", SFX_Mission, Kind::Effect},
        {"SFX_NoMatch", SFX_NoMatch, Kind::Effect},
        {"SFX_Fly", SFX_Fly, Kind::Effect},
    }};

    static constexpr std::string_view SOUND_ROOT = "sound/";
    static constexpr std::string_view BGM_FOLDER = "bgm/";
    static constexpr std::string_view SFX_FOLDER = "sfx/";

    // The resource path of a clip, without extension: "sound/bgm/" + id for music,
    // "sound/sfx/" + id for an effect. An empty id names no resource and gives "".
    static std::string ResourcePath(std::string_view id, bool bgm) {
        if (id.empty()) return {};
        std::string path;
        path.reserve(SOUND_ROOT.size() + BGM_FOLDER.size() + id.size());
        path.append(SOUND_ROOT).append(bgm ? BGM_FOLDER : SFX_FOLDER).append(id);
        return path;
    }

    static std::string ResourcePath(const Entry& entry) {
        return ResourcePath(entry.id, entry.kind == Kind::Music);
    }
};
