// The whole game on the test backend, played as a player would: a fresh data folder, the
// shipped static tables, the local ad service, the game's scenes from the loader on, and
// taps fed into the game's input at the places the player sees on screen. The profile on
// disk is read back from the file the game wrote.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/InGameController.h"
#include "data/DataBase.h"
#include "data/Helper.h"
#include "data/RemoteConfig.h"
#include "flow/GameManager.h"
#include "flow/PopupKeys.h"
#include "flow/Title.h"
#include "flow/popups/PopupMission.h"
#include "flow/popups/PopupSuccess.h"
#include "profile/User.h"
#include "profile/UserData.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/core/Random.h"
#include "runtime/core/SceneManager.h"
#include "runtime/input/Input.h"
#include "runtime/io/Files.h"
#include "runtime/null/TestAudioDevice.h"
#include "runtime/view/Camera.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/RectTransform.h"
#include "scenes/GameScenes.h"
#include "scenes/LoaderScene.h"
#include "services/ServicesFixture.h"
#include "support/ScriptedInput.h"
#include "ui/PopupManager.h"

namespace Mosslight::Testing {

class GameFlowTest : public Velmora::Core::Testing::ServicesTest {
protected:
    static constexpr long long FINGER = 1;

    GameFlowTest() {
        Velmora::Statics::DataBase::Clear();
        Velmora::Statics::Helper::Shutdown();
        Velmora::Core::User::Unload();
        Velmora::Runtime::AudioOutput::SetDevice(&audio);
        Velmora::Runtime::Random::InitState(20241230u);
        GameManager::Param::mapData.reset();
    }
    ~GameFlowTest() override {
        Velmora::Runtime::AudioOutput::SetDevice(nullptr);
        Velmora::Statics::Helper::Shutdown();
        Velmora::Statics::DataBase::Clear();
        Velmora::Core::User::Unload();
    }

    // A profile on disk before the game starts, as an earlier session left it.
    static void SeedProfile(const std::function<void(Velmora::Core::UserData&)>& change) {
        Velmora::Core::UserData data = Velmora::Core::UserData::CreateDefault();
        change(data);
        ASSERT_TRUE(Velmora::Core::UserData::SaveToLocal(data));
    }

    // The profile as the game last wrote it.
    static Velmora::Core::UserData OnDisk() {
        std::string text;
        EXPECT_TRUE(Velmora::Runtime::Files::ReadAllText(Velmora::Core::UserData::Path(), text));
        std::string why;
        const auto data = Velmora::Core::UserData::Decode(text, why);
        EXPECT_TRUE(data.has_value()) << why;
        return data.value_or(Velmora::Core::UserData{});
    }

    // The game from its first scene to the title screen.
    void StartToTitle() {
        Mosslight::Scenes::RegisterGameScenes();
        ASSERT_TRUE(Velmora::Runtime::SceneManager::LoadScene(Mosslight::Scenes::LOADER));
        ASSERT_TRUE(RunUntil([&] { return Find<Title>() != nullptr; }, 600)) << "no title";
        Frames(2);
    }

    // Title -> Play -> the first stage's mission notice.
    void StartToMission() {
        StartToTitle();
        ASSERT_TRUE(TapButton(*Find<Title>(), Title::BTN::Play));
        ASSERT_TRUE(RunUntil([&] { return Current<PopupMission>() != nullptr; }, 600))
            << "no mission notice";
    }

    // ...and into play.
    void StartToPlay() {
        StartToMission();
        ASSERT_TRUE(TapPopup<PopupMission>(PopupMission::BTN::Close));
        ASSERT_TRUE(RunUntil([&] { return !Manager()->IsPause(); }, 60));
    }

    template <class T>
    T* Find() const {
        return world.FindObjectOfType<T>();
    }
    GameManager* Manager() const { return Find<GameManager>(); }
    InGameController* Board() const { return Find<InGameController>(); }

    // The popup on top, when it is a T.
    template <class T>
    T* Current() const {
        if (Velmora::UI::PopupManager::GetPopupCount() == 0) return nullptr;
        return dynamic_cast<T*>(Velmora::UI::PopupManager::GetCurrentPopup());
    }

    // One frame: `script` feeds this frame's input, then the world runs.
    void Frame(const ScriptedInput::Script& script = {}) { scripted.Frame(script); }
    void Frames(int count) { scripted.Frames(count); }
    void Wait(double seconds) { Frames(static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5)); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // A key down in one frame and up the next.
    void Key(Velmora::Runtime::KeyCode key) { scripted.Press(key); }
    // A finger down at `at` in one frame and up the next.
    void Tap(Velmora::Runtime::ScreenPoint at) { scripted.Tap(at, FINGER); }
    static Velmora::Runtime::ScreenPoint CentreOf(const Velmora::Runtime::Button& button) {
        const Velmora::Runtime::Rect rect =
            Velmora::Runtime::RectTransform::Of(*button.GetGameObject())->ScreenRect();
        return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
    }
    // Taps the screen's button where it shows; false when it is not shown.
    template <class E>
    bool TapButton(const Velmora::UI::UIMono& screen, E id) {
        Velmora::Runtime::Button* button = InGame::ButtonOf(screen, static_cast<int>(id));
        if (!button || !button->IsInteractableNow()) return false;
        Tap(CentreOf(*button));
        return true;
    }
    template <class P, class E>
    bool TapPopup(E id) {
        P* popup = Current<P>();
        return popup && TapButton(*popup, id);
    }

    // Taps the tile of a cell where the board camera shows it.
    void TapTile(int x, int y, int z) {
        const Pae* tile = Board()->FindBlock(x, y, z);
        ASSERT_NE(tile, nullptr) << x << "," << y << "," << z;
        Tap(Velmora::Runtime::Camera::Main()->WorldToScreenPoint(tile->position()));
    }
    // Taps the tile the engine's hint names, then lets it land; false when none is left.
    bool TapHintedTile() {
        int x = 0;
        int y = 0;
        int z = 0;
        if (!Board()->GetEngine()->FindHint(x, y, z)) return false;
        TapTile(x, y, z);
        Wait(0.4);
        return true;
    }
    // Plays the stage to its end by the hint's taps; true when it was won.
    bool WinByTaps() {
        for (int taps = 0; taps < 400; ++taps) {
            if (Current<PopupSuccess>()) return true;
            if (Velmora::UI::PopupManager::GetPopupCount() > 0) return false;
            if (!TapHintedTile()) Wait(0.5);
        }
        return Current<PopupSuccess>() != nullptr;
    }

    static int Tunable(std::string_view key) { return Velmora::Statics::RemoteConfig::GetInt(key); }

    Velmora::Runtime::TestAudioDevice audio;
    // Starts and ends with the game's input released.
    ScriptedInput scripted{world};
};

}  // namespace Mosslight::Testing
