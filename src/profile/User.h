// The player's profile as every screen sees it: coins, stars, stage, items, hearts, sound
// and language, read and changed only here. A change marks the profile dirty and Save()
// writes it; the stage flow, the shops, the HUD, the title and the sound player all call
// Save() after their changes.
//
// Main thread only.
#pragma once

#include <optional>

#include "profile/UserData.h"
#include "runtime/core/Time.h"

namespace Velmora::Core {

class User {
public:
    static constexpr int HEART_MAX = UserData::HEART_MAX;

    // Loads the profile file (creating it on the first run) when no record is loaded, or
    // when `force` is set; a forced load drops changes not yet saved.
    static void Init(bool force = false);
    [[nodiscard]] static bool IsInitialize();

    // Writes the profile when something changed since the last write. A failed write is
    // logged and stays pending, so the next Save() tries again: coins earned just before a
    // full disk are not forgotten when the disk has room again. Nothing is written in a run
    // whose profile file could not be read, so the progress it may hold is never lost.
    static void Save();
    [[nodiscard]] static bool IsDirty();

    // Item and currency counters: 0 before Init; a negative value is stored as 0.
    [[nodiscard]] static int Coin();
    static void SetCoin(int value);
    [[nodiscard]] static int Star();
    static void SetStar(int value);
    [[nodiscard]] static int Hint();
    static void SetHint(int value);
    [[nodiscard]] static int Shuffle();
    static void SetShuffle(int value);
    [[nodiscard]] static int Undo();
    static void SetUndo(int value);
    [[nodiscard]] static int Item_1();
    static void SetItem_1(int value);
    [[nodiscard]] static int Item_2();
    static void SetItem_2(int value);
    [[nodiscard]] static int Item_3();
    static void SetItem_3(int value);

    // Stored as given, without a lower bound; 0 before Init.
    [[nodiscard]] static int Stage();
    static void SetStage(int value);
    [[nodiscard]] static int Heart();
    static void SetHeart(int value);

    // True when loaded and the stored flag is 1.
    [[nodiscard]] static bool Sound();
    static void SetSound(bool on);

    // The stored choice, or (when it is -1 or nothing is loaded) the device language when
    // the game speaks it, else English (10).
    [[nodiscard]] static int Language();
    // A language code, or -1 to follow the device.
    static void SetLanguage(int code);

    // The date-time fields; a text that is not a date-time reads as 01/01/1970 00:00:00.
    [[nodiscard]] static Runtime::DateTime LastHeart();
    static void SetLastHeart(const Runtime::DateTime& time);
    [[nodiscard]] static Runtime::DateTime InfinityHeart();
    static void SetInfinityHeart(const Runtime::DateTime& time);

    // The loaded record, or null before Init.
    [[nodiscard]] static const UserData* Record();
    // Forgets the loaded record without saving (tests, a restart of start-up).
    static void Unload();

private:
    struct State {
        std::optional<UserData> data;
        bool dirty = false;
        // The profile file could not be read: it is never written this run.
        bool fileKept = false;
    };
    static State& S();

    static int Get(int UserData::*field);
    static void Set(int UserData::*field, int value, bool clampAtZero);
    static Runtime::DateTime GetTime(std::string UserData::*field);
    static void SetTime(std::string UserData::*field, const Runtime::DateTime& time);
    // The record for a setter; null (after an error line) before Init.
    static UserData* Writable(const char* what);
};

}  // namespace Velmora::Core
