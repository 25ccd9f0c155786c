// The stage flow: set-up, star timer, results, the next stage; see GameManager.h.
#include "flow/GameManager.h"

#include <algorithm>
#include <cmath>

#include "data/DataBase.h"
#include "data/Level.h"
#include "data/RemoteConfig.h"
#include "flow/StageRules.h"
#include "flow/popups/PopupFail.h"
#include "flow/popups/PopupMission.h"
#include "flow/popups/PopupNoMatch.h"
#include "flow/popups/PopupSuccess.h"
#include "profile/User.h"
#include "runtime/core/Log.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/resources/Resources.h"
#include "services/Analytics.h"
#include "services/InappReview.h"
#include "sound/ESound.h"
#include "sound/SoundManager.h"
#include "ui/PopupManager.h"
#include "util/TextFormat.h"

using Velmora::Core::SoundManager;
using Velmora::Core::User;
using Velmora::Runtime::SceneManager;
using Velmora::Statics::RemoteConfig;
using Velmora::UI::PopupManager;

namespace {

// The stage whose win asks the player for a store review (profile Stage 7 before the win).
constexpr int REVIEW_STAGE = 7;
constexpr float DOG_JUMP_DELAY = 0.5f;
constexpr float STAR_SCORE_DELAY = 1.5f;
constexpr float START_POSE_SECONDS = 0.5f;
// The star timer's gauge moves once a second, like a clock's hand (each move redraws the
// screen); the marks and the end are met on time. How far past a mark it wakes.
constexpr float TIMER_STEP = 1.0f;
constexpr float MARK_MARGIN = 0.001f;

}  // namespace

GameManager::GameManager() {
    RegisterMethod("SetNextStage", &GameManager::SetNextStage);
}

void GameManager::Awake() {
    Wire();
}

void GameManager::Start() {
    SetStage(User::Stage() + 1);
}

void GameManager::OnDestroy() {
    // The board of this scene is going: it must not call into a manager that is gone.
    InGameController::Param::refreshUI = nullptr;
    InGameController::Param::onPlayEnd = nullptr;
    InGameController::Param::onMatch = nullptr;
    InGameController::Param::onMatchFail = nullptr;
    InGameController::Param::isPlaying = nullptr;
}

void GameManager::Refresh() {
    if (_uiController) _uiController->Refresh();
    if (_coinHud) _coinHud->Refresh();
}

void GameManager::SetStage(int stage) {
    Velmora::Core::Analytics::StageStart(stage);
    if (_coinHud) _coinHud->SetShow(false);
    _resultShown = false;
    _noMatchShown = false;
    _timerCounting = false;
    if (!Param::mapData) {
        const std::vector<int> ids = Velmora::Statics::DataBase::GetIds<Velmora::Statics::Level>();
        const int id = Mosslight::InGame::LevelIdForStage(stage, static_cast<int>(ids.size()));
        const auto& level = Velmora::Statics::DataBase::Get<Velmora::Statics::Level>(id);
        const float length = static_cast<float>(level.star_time_sec);
        _starTimer = length;
        _starTimerLength = length;
        _star3Time = STAR3_PART * length;
        _star2Time = STAR2_PART * length;
        const std::string text =
            Velmora::Runtime::Resources::LoadText(std::string(MAPS_FOLDER) + level.map_file_name)
                .value_or(std::string());
        if (_controller) (void)_controller->LoadData(text, level.type_count);
    } else {
        if (_controller) (void)_controller->LoadData(*Param::mapData, Param::typeCount);
        _starTimer = TEST_PLAY_SECONDS;
        _starTimerLength = TEST_PLAY_SECONDS;
        _star3Time = STAR3_PART * TEST_PLAY_SECONDS;
        _star2Time = STAR2_PART * TEST_PLAY_SECONDS;
        stage = 0;
    }
    _stage = stage;
    InGameUI::Param::level = stage;
    if (_uiController) _uiController->UpdateStar(true, true, 1.0f);
    Refresh();
    PopupMission::Param::level = stage;
    PopupMission::Param::missionCount = _controller ? _controller->BlockCount() : 0;
    PopupManager::ShowPopup<PopupMission>();
    SoundManager::PlayBGM(ESound::BGM_InGame);
    SoundManager::PlayFX(ESound::SFX_Mission, 0.0f);
    _isPause = true;
}

// The timer does not wake on every frame: it sleeps until the HUD next changes (the gauge's
// next step, a star mark, the end), and the time it slept is taken off at once, so that a
// still board lets the game sleep too. The remaining time is exact whenever it is read
// (StarTimer, the stars of a win).
Velmora::Runtime::Routine GameManager::Co_Timer() {
    if (_uiController) _uiController->ShowAni(InGameUI::AnimationType::Start);
    auto wait = Velmora::Runtime::WaitForSeconds(START_POSE_SECONDS);
    co_await wait;
    if (_uiController) _uiController->ShowAni(InGameUI::AnimationType::Idle);
    _timerSynced = Velmora::Runtime::Time::GameTimeAsDouble();
    _timerCounting = true;
    while (true) {
        SyncStarTimer();
        const float t = _starTimer;
        if (t < 0.0f || std::isnan(t)) {
            _timerCounting = false;
            if (_uiController) _uiController->UpdateStar(false, false, 0.0f);
            co_return;
        }
        if (!_isPause && _uiController) {
            _uiController->UpdateStar(t >= _star3Time, t >= _star2Time,
                                      _starTimerLength > 0.0f ? t / _starTimerLength : 0.0f);
        }
        float sleep = TIMER_STEP;
        // A mark is crossed once the time falls below it; the end, once it falls below 0.
        for (const float mark : {_star3Time, _star2Time, 0.0f}) {
            if (t >= mark) sleep = std::min(sleep, t - mark + MARK_MARGIN);
        }
        auto next = Velmora::Runtime::WaitForSeconds(sleep);
        co_await next;
    }
}

float GameManager::StarTimer() const {
    if (!_timerCounting || _isPause) return _starTimer;
    return _starTimer -
           static_cast<float>(Velmora::Runtime::Time::GameTimeAsDouble() - _timerSynced);
}

void GameManager::SyncStarTimer() {
    _starTimer = StarTimer();
    _timerSynced = Velmora::Runtime::Time::GameTimeAsDouble();
}

void GameManager::Pause() {
    SyncStarTimer();
    _isPause = true;
}

void GameManager::Unpause() {
    SyncStarTimer();
    _isPause = false;
}

void GameManager::OnPlayEnd(bool cleared) {
    if (_resultShown) return;
    if (Param::mapData) {
        // A test play ends whatever its result, back in the editor, with no profile change.
        _resultShown = true;
        Param::mapData.reset();
        const auto unload = SceneManager::UnloadSceneAsync(INGAME_SCENE);
        if (unload) {
            unload->OnCompleted([] {
                if (Param::onTestPlayEnd) Param::onTestPlayEnd();
            });
        }
        return;
    }
    if (cleared) {
        ShowResult(true);
        return;
    }
    if (_noMatchShown) return;
    _noMatchShown = true;
    PopupManager::ShowPopup<PopupNoMatch>();
    SoundManager::PlayFX(ESound::SFX_NoMatch, 0.0f);
}

void GameManager::ShowResult(bool isSuccess) {
    if (_resultShown) return;
    _resultShown = true;
    _noMatchShown = false;
    if (_uiController) _uiController->ShowAni(InGameUI::AnimationType::End);
    StopCoroutine("Co_Timer");
    SyncStarTimer();
    _timerCounting = false;
    if (!isSuccess) {
        SoundManager::PlayBGM(ESound::BGM_Fail);
        PopupFail* fail = PopupManager::ShowPopup<PopupFail>();
        if (fail) fail->onHide = [] { User::Save(); };
        return;
    }
    SoundManager::PlayBGM(ESound::BGM_Success);
    if (User::Stage() == REVIEW_STAGE) Velmora::Core::InappReview::Show();
    User::SetStage(User::Stage() + 1);
    User::Save();
    Velmora::Core::Analytics::StageClear(User::Stage());

    const int stars = Mosslight::InGame::StarsForWin(_starTimer, _star3Time, _star2Time);
    if (stars >= 2) SoundManager::PlayFX(ESound::SFX_DogJump, DOG_JUMP_DELAY);
    PopupSuccess::Param::prvStarCount = User::Star();
    Velmora::Runtime::Log::Info(Velmora::Util::Format("User.Star {0}", User::Star()));
    User::SetStar(User::Star() + stars);
    Velmora::Runtime::Log::Info(Velmora::Util::Format("after User.Star {0}", User::Star()));
    PopupSuccess::Param::rewardCoin = RemoteConfig::GetInt(RemoteConfig::SUCCESS_COIN);
    PopupSuccess::Param::rewardStarCount =
        RemoteConfig::GetInt(RemoteConfig::SUCCESS_GIFT_STAR_MAX);
    PopupSuccess::Param::starCount = stars;
    PopupSuccess::Param::curStarCount = User::Star();
    if (_coinHud) _coinHud->SetShow(true);
    PopupSuccess* success = PopupManager::ShowPopup<PopupSuccess>();
    if (success) success->onHide = [] { User::Save(); };
    SoundManager::PlayFX(ESound::SFX_StarScore, STAR_SCORE_DELAY);
}

void GameManager::SetNextStage() {
    PopupManager::HidePopup();
    SetStage(User::Stage() + 1);
}

void GameManager::GoHome() {
    if (_leaving) return;
    _leaving = true;
    SceneManager::LoadSceneAsync(TITLE_SCENE);
}

void GameManager::Reload() {
    if (_leaving) return;
    _leaving = true;
    const Velmora::Runtime::Scene* active = SceneManager::GetActiveScene();
    SceneManager::LoadSceneAsync(active ? active->Name() : std::string(INGAME_SCENE));
}
