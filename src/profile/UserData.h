// The player's stored record: progress (stage, stars, coins, items, hearts) and preferences
// (sound, language), and the one file in the persistent folder that keeps it.
//
// The file is named by the Base64 of "user_data" in UTF-16LE and holds the Base64 of the
// record's compact JSON text in UTF-16LE, members in the order of the fields below. A file
// that was read and is not this record is moved aside under a time-stamped name (kept for
// a bug report) and a new profile is started; a file that cannot be read is never touched;
// a member missing from an otherwise sound file takes its default. Every save replaces the
// file atomically, so a crash mid-save leaves the previous profile whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "util/JsonRecord.h"

namespace Velmora::Core {

class UserData {
public:
    static constexpr int HEART_MAX = 20;
    // Base64 of the UTF-16LE bytes of "user_data".
    static constexpr std::string_view FILE_NAME = "dQBzAGUAcgBfAGQAYQB0AGEA";

    // Time of the last heart refill, as date-time text.
    std::string lst_heart_tm;
    // End of an unlimited-hearts period, as date-time text.
    std::string infinity_heart_tm;
    int heart = HEART_MAX;
    // Stages cleared; the next stage played is stage + 1.
    int stage = 0;
    int hint = 0;
    // Stars collected and not yet spent on the star gift.
    int star = 0;
    int coin = 0;
    int shuffle = 0;
    int undo = 0;
    int item_1 = 0;
    int item_2 = 0;
    int item_3 = 0;
    // 1: sound on; anything else: off.
    int soundOn = 1;
    // Chosen language code; -1 follows the device.
    int language = -1;

    static constexpr auto Fields() {
        return std::make_tuple(
            Util::Field{"lst_heart_tm", &UserData::lst_heart_tm},
            Util::Field{"infinity_heart_tm", &UserData::infinity_heart_tm},
            Util::Field{"heart", &UserData::heart}, Util::Field{"stage", &UserData::stage},
            Util::Field{"hint", &UserData::hint}, Util::Field{"star", &UserData::star},
            Util::Field{"coin", &UserData::coin}, Util::Field{"shuffle", &UserData::shuffle},
            Util::Field{"undo", &UserData::undo}, Util::Field{"item_1", &UserData::item_1},
            Util::Field{"item_2", &UserData::item_2}, Util::Field{"item_3", &UserData::item_3},
            Util::Field{"soundOn", &UserData::soundOn},
            Util::Field{"language", &UserData::language});
    }

    // A new player's record: the last refill now, unlimited hearts ending at today's midnight
    // (both by the game's wall clock), the rest as declared above.
    [[nodiscard]] static UserData CreateDefault();

    // Persistent folder + "/" + FILE_NAME.
    [[nodiscard]] static std::string Path();

    // The record of the profile file. No file: a new record, written at once. A file that is
    // not this record: moved aside (error line), and a new record is written in its place.
    // A file that cannot be read at all (no permission, an I/O error, a folder in its place)
    // is left untouched: a new record is returned, `fileKept` is set, and the caller must not
    // save over the file (error line, once).
    [[nodiscard]] static UserData LoadFromLocal(bool& fileKept);
    [[nodiscard]] static UserData LoadFromLocal();
    // Replaces the profile file with `data`; false after an error line when it could not.
    static bool SaveToLocal(const UserData& data);

    // The file's text for `data`.
    [[nodiscard]] static std::string Encode(const UserData& data);
    // The record of a file's text; none, with the reason in `why`, when the text is not
    // Base64 of UTF-16LE JSON, not an object, has no member of the record, or has a member
    // of the wrong kind (a number that is not a 32-bit integer, a text that is not a string).
    [[nodiscard]] static std::optional<UserData> Decode(std::string_view fileText,
                                                        std::string& why);

    bool operator==(const UserData&) const = default;

private:
    // Renames a damaged profile to Path() + ".corrupt-YYYYMMDD-HHMMSS" (with "-2", "-3" ...
    // when that name is taken); the new name, or none when it could not be moved.
    static std::optional<std::string> MoveAside(const std::string& path);
};

}  // namespace Velmora::Core
