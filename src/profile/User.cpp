// The profile facade.
#include "profile/User.h"

#include <algorithm>
#include <array>
#include <string>

#include "profile/DateTimeText.h"
#include "runtime/core/Application.h"
#include "runtime/core/Log.h"

namespace Velmora::Core {

namespace {

// Device languages the game speaks when the player has not chosen one.
constexpr std::array<int, 10> SPOKEN_LANGUAGES = {6, 14, 15, 20, 22, 23, 34, 36, 40, 41};
// The fallback when the device language is not in the list above.
constexpr int ENGLISH = 10;

}  // namespace

// The one record shared by all the static methods. It is built on first use, so it does not depend
// on the initialization order of other globals.
User::State& User::S() {
    static State state;
    return state;
}

void User::Init(bool force) {
    State& s = S();
    if (s.data && !force) return;
    // The load also sets `fileKept` afresh, so a forced Init that can read the file lets Save
    // write again.
    s.data = UserData::LoadFromLocal(s.fileKept);
    s.dirty = false;
}

bool User::IsInitialize() {
    return S().data.has_value();
}

void User::Save() {
    State& s = S();
    // A profile file that could not be read may still hold the player's progress: this run
    // plays on without writing over it (the load said so in the log).
    if (!s.dirty || !s.data || s.fileKept) {
        // For a kept file this drops the pending mark as well: the changes live on in memory only,
        // and IsDirty answers false.
        s.dirty = false;
        return;
    }
    // The mark falls only after a successful write, which is what makes the next Save try again.
    if (UserData::SaveToLocal(*s.data)) s.dirty = false;
}

bool User::IsDirty() {
    return S().dirty;
}

// The pointer leads into the shared state: it sees later changes and must not be used after
// Unload.
const UserData* User::Record() {
    const State& s = S();
    return s.data ? &*s.data : nullptr;
}

// Clears the dirty and kept marks together with the record; getters then give their unloaded
// values until the next Init.
void User::Unload() {
    S() = State{};
}

// The common gate of Set and SetTime. `what` serves only the log line.
UserData* User::Writable(const char* what) {
    State& s = S();
    if (!s.data) {
        Runtime::Log::Error(std::string("profile not loaded: ") + what + " not stored");
        return nullptr;
    }
    return &*s.data;
}

int User::Get(int UserData::*field) {
    const State& s = S();
    return s.data ? (*s.data).*field : 0;
}

// With clamping, -3 is stored as 0. The profile is marked dirty even when the value stays the
// same, and nothing reaches the disk until Save.
void User::Set(int UserData::*field, int value, bool clampAtZero) {
    UserData* data = Writable("a counter");
    if (data == nullptr) return;
    data->*field = clampAtZero ? std::max(value, 0) : value;
    S().dirty = true;
}

// The text is parsed on every call, and an unloaded profile gives the same default date as a text
// that cannot be parsed.
Runtime::DateTime User::GetTime(std::string UserData::*field) {
    const State& s = S();
    if (!s.data) return Runtime::DateTime{};
    return DateTimeText::Parse((*s.data).*field).value_or(Runtime::DateTime{});
}

// The text form holds whole seconds, so a time read back can be up to 999 ms earlier than the one
// set.
void User::SetTime(std::string UserData::*field, const Runtime::DateTime& time) {
    UserData* data = Writable("a date");
    if (data == nullptr) return;
    data->*field = DateTimeText::Format(time);
    S().dirty = true;
}

int User::Coin() {
    return Get(&UserData::coin);
}
void User::SetCoin(int value) {
    Set(&UserData::coin, value, true);
}
int User::Star() {
    return Get(&UserData::star);
}
void User::SetStar(int value) {
    Set(&UserData::star, value, true);
}
int User::Hint() {
    return Get(&UserData::hint);
}
void User::SetHint(int value) {
    Set(&UserData::hint, value, true);
}
int User::Shuffle() {
    return Get(&UserData::shuffle);
}
void User::SetShuffle(int value) {
    Set(&UserData::shuffle, value, true);
}
int User::Undo() {
    return Get(&UserData::undo);
}
void User::SetUndo(int value) {
    Set(&UserData::undo, value, true);
}
int User::Item_1() {
    return Get(&UserData::item_1);
}
void User::SetItem_1(int value) {
    Set(&UserData::item_1, value, true);
}
int User::Item_2() {
    return Get(&UserData::item_2);
}
void User::SetItem_2(int value) {
    Set(&UserData::item_2, value, true);
}
int User::Item_3() {
    return Get(&UserData::item_3);
}
void User::SetItem_3(int value) {
    Set(&UserData::item_3, value, true);
}

int User::Stage() {
    return Get(&UserData::stage);
}
// Not clamped, unlike the counters above: a negative stage or heart count is kept and read back as
// it is.
void User::SetStage(int value) {
    Set(&UserData::stage, value, false);
}
int User::Heart() {
    return Get(&UserData::heart);
}
void User::SetHeart(int value) {
    Set(&UserData::heart, value, false);
}

// Any stored number other than 1 counts as off.
bool User::Sound() {
    const State& s = S();
    return s.data && s.data->soundOn == 1;
}

void User::SetSound(bool on) {
    Set(&UserData::soundOn, on ? 1 : 0, false);
}

int User::Language() {
    const State& s = S();
    // A stored choice is returned without being checked against the list; only the device language
    // is.
    if (s.data && s.data->language != -1) return s.data->language;
    const int device = static_cast<int>(Runtime::Application::GetSystemLanguage());
    // Device code 23 is in the list and is returned; 11 is not, so the answer is 10.
    const bool spoken = std::find(SPOKEN_LANGUAGES.begin(), SPOKEN_LANGUAGES.end(), device) !=
                        SPOKEN_LANGUAGES.end();
    return spoken ? device : ENGLISH;
}

void User::SetLanguage(int code) {
    Set(&UserData::language, code, false);
}

Runtime::DateTime User::LastHeart() {
    return GetTime(&UserData::lst_heart_tm);
}
void User::SetLastHeart(const Runtime::DateTime& time) {
    SetTime(&UserData::lst_heart_tm, time);
}
Runtime::DateTime User::InfinityHeart() {
    return GetTime(&UserData::infinity_heart_tm);
}
void User::SetInfinityHeart(const Runtime::DateTime& time) {
    SetTime(&UserData::infinity_heart_tm, time);
}

}  // namespace Velmora::Core
