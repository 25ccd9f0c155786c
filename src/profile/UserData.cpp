// The profile record and its file.
#include "profile/UserData.h"

#include <cstdio>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "profile/DateTimeText.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/io/Files.h"
#include "util/ExtensionMethod.h"
#include "util/NumberText.h"

namespace Velmora::Core {

namespace {

// Whether a present member can stand for the field: integers as a JSON number or text of a
// 32-bit integer, texts as a JSON string.
template <class M>
bool Fits(const nlohmann::json& member) {
    return Util::MemberFits<M>(member, false);
}

std::string TimeStamp(const Runtime::DateTime& time) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    return buffer;
}

}  // namespace

UserData UserData::CreateDefault() {
    const Runtime::DateTime now = Runtime::Time::Now();
    UserData data;
    data.lst_heart_tm = DateTimeText::Format(now);
    data.infinity_heart_tm = DateTimeText::Format(DateTimeText::StartOfDay(now));
    return data;
}

std::string UserData::Path() {
    return Runtime::Files::PersistentDataPath() + "/" + std::string(FILE_NAME);
}

std::string UserData::Encode(const UserData& data) {
    // Every member is written, an empty or "null" text too: the shared record encoder leaves
    // such texts out, and the loader would then give the field its default, so a cleared
    // date would come back as today's midnight.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... field) { ((json[std::string(field.name)] = data.*field.member), ...); },
        Fields());
    return Util::ExtensionMethod::EncodeToBase64(
        json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

std::optional<UserData> UserData::Decode(std::string_view fileText, std::string& why) {
    const std::optional<std::string> json = Util::ExtensionMethod::TryDecodeFromBase64(fileText);
    if (!json) {
        why = "not Base64 of UTF-16 text";
        return std::nullopt;
    }
    const nlohmann::json node = nlohmann::json::parse(*json, nullptr, false);
    if (node.is_discarded()) {
        why = "not JSON";
        return std::nullopt;
    }
    if (!node.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }

    // Start from a new player's values, so that a member an older build did not write keeps
    // its default instead of reading as zero (no sound, no hearts).
    UserData data = CreateDefault();
    int known = 0;
    bool fits = true;
    std::apply(
        [&](const auto&... field) {
            auto take = [&](const auto& entry) {
                if (!fits) return;
                const auto member = node.find(std::string(entry.name));
                if (member == node.end()) return;
                using M = std::remove_cvref_t<decltype(data.*entry.member)>;
                if (!Fits<M>(*member)) {
                    why = "member \"" + std::string(entry.name) + "\" is not " +
                          (std::is_same_v<M, int> ? "a 32-bit integer" : "a text");
                    fits = false;
                    return;
                }
                Util::JsonRecordDetail::DecodeField(node, data, entry);
                ++known;
            };
            (take(field), ...);
        },
        Fields());
    if (!fits) return std::nullopt;
    if (known == 0) {
        why = "no member of the profile";
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> UserData::MoveAside(const std::string& path) {
    const std::string base = path + ".corrupt-" + TimeStamp(Runtime::Time::Now());
    std::string target = base;
    // Never replace an earlier damaged copy: each may be the only trace of its bug.
    for (int attempt = 2; Runtime::Files::Exists(target); ++attempt) {
        if (attempt > 1000) return std::nullopt;
        target = base + "-" + std::to_string(attempt);
    }
    if (const Runtime::FileResult moved = Runtime::Files::Move(path, target); !moved) {
        Runtime::Log::Error("damaged profile not moved aside: " + moved.Error());
        return std::nullopt;
    }
    return target;
}

UserData UserData::LoadFromLocal() {
    bool fileKept = false;
    return LoadFromLocal(fileKept);
}

UserData UserData::LoadFromLocal(bool& fileKept) {
    fileKept = false;
    const std::string path = Path();
    if (Runtime::Files::Exists(path)) {
        std::string text;
        if (const Runtime::FileResult read = Runtime::Files::ReadAllText(path, text); !read) {
            // Nothing says the profile is damaged: the disk or its rights may be back on the
            // next start, and the player's progress with them.
            fileKept = true;
            Runtime::Log::Error("profile not read (" + read.Error() +
                                "); playing with a new profile, the file is left as it is and "
                                "not saved over");
            return CreateDefault();
        }
        std::string why;
        if (std::optional<UserData> data = Decode(text, why)) return *data;
        const std::optional<std::string> movedTo = MoveAside(path);
        Runtime::Log::Error("profile unreadable (" + why + "); " +
                            (movedTo ? "kept as " + *movedTo : std::string("not kept")) +
                            "; starting a new profile");
    }
    UserData data = CreateDefault();
    SaveToLocal(data);
    return data;
}

bool UserData::SaveToLocal(const UserData& data) {
    const Runtime::FileResult written = Runtime::Files::WriteAllText(Path(), Encode(data));
    if (!written) {
        Runtime::Log::Error("profile not saved: " + written.Error());
        return false;
    }
    return true;
}

}  // namespace Velmora::Core
