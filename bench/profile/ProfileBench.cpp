// The profile's cost on the main thread: User::Save() runs after every win, purchase and item
// use (a whole atomic write, fsync included), and User::Init() once at start-up. The encode and
// decode steps are measured apart from the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "profile/User.h"
#include "profile/UserData.h"
#include "runtime/core/Log.h"
#include "support/TempDataDir.h"

namespace {

using Velmora::Core::User;
using Velmora::Core::UserData;

// A fresh persistent folder for one benchmark, in MOSSLIGHT_DATA_DIR while it lives.
class BenchFolder {
public:
    BenchFolder() { User::Unload(); }
    ~BenchFolder() { User::Unload(); }

private:
    Mosslight::Testing::TempDataDir _folder;
};

UserData Played() {
    UserData data = UserData::CreateDefault();
    data.stage = 137;
    data.coin = 48250;
    data.star = 12;
    data.hint = 3;
    data.shuffle = 4;
    data.undo = 5;
    data.language = 23;
    return data;
}

// A change and its save, as after a won stage.
void BM_UserSave(benchmark::State& state) {
    BenchFolder folder;
    User::Init();
    int coin = 0;
    for (auto _ : state) {
        User::SetCoin(++coin);
        User::Save();
        if (User::IsDirty()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_UserSave)->Unit(benchmark::kMicrosecond);

// Start-up's load of an existing profile.
void BM_UserInit(benchmark::State& state) {
    BenchFolder folder;
    if (!UserData::SaveToLocal(Played())) state.SkipWithError("no profile");
    for (auto _ : state) {
        User::Init(true);
        benchmark::DoNotOptimize(User::Coin());
    }
}
BENCHMARK(BM_UserInit)->Unit(benchmark::kMicrosecond);

void BM_UserDataEncode(benchmark::State& state) {
    const UserData data = Played();
    for (auto _ : state) {
        std::string text = UserData::Encode(data);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_UserDataEncode)->Unit(benchmark::kMicrosecond);

void BM_UserDataDecode(benchmark::State& state) {
    const std::string text = UserData::Encode(Played());
    std::string why;
    for (auto _ : state) {
        auto data = UserData::Decode(text, why);
        if (!data) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(data->coin);
    }
}
BENCHMARK(BM_UserDataDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
