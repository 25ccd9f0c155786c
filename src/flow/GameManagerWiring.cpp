// The in-game screens' callbacks and what each does: pausing, the three items, buying
// with coins, the coin shop and the gift (both paid through a rewarded ad), leaving a
// result, the undo at the no-match notice, the sound switch, and the board's reports.
#include "flow/GameManager.h"

#include "data/RemoteConfig.h"
#include "flow/popups/PopupCoinBuy.h"
#include "flow/popups/PopupFail.h"
#include "flow/popups/PopupItemBuy.h"
#include "flow/popups/PopupMission.h"
#include "flow/popups/PopupNoMatch.h"
#include "flow/popups/PopupPause.h"
#include "flow/popups/PopupReward.h"
#include "flow/popups/PopupSuccess.h"
#include "profile/User.h"
#include "runtime/core/Object.h"
#include "services/AdManager.h"
#include "sound/ESound.h"
#include "sound/SoundManager.h"
#include "ui/PopupManager.h"

using Velmora::Core::AdManager;
using Velmora::Core::SoundManager;
using Velmora::Core::User;
using Velmora::Statics::RemoteConfig;
using Velmora::UI::PopupManager;

namespace {

constexpr float SHUFFLE_PICTURE_SECONDS = 0.5f;
// Counted from the landing of the coins, not from the press on the next button.
constexpr float NEXT_STAGE_DELAY = 0.5f;
constexpr float GIFT_SOUND_DELAY = 1.4f;

}  // namespace

// Called from Awake, so the callbacks are in place before Start sets up the first stage and shows
// its popup. The Param holders are static: the manager of each new scene overwrites what the
// previous one set. WireHud must run before WirePopups, which reuses onBuyUndo from it.
void GameManager::Wire() {
    WireHud();
    WirePopups();
    WireBoard();
}

// The getters read the profile at each call, so a changed count needs only a Refresh of the
// screen, not a new value pushed into it.
void GameManager::WireHud() {
    CoinHud::Param::getUserCoin = [] { return User::Coin(); };
    CoinHud::Param::onBuy = [this] { ShowCoinShop(); };
    InGameUI::Param::getShuffleCount = [] { return User::Shuffle(); };
    InGameUI::Param::getHintCount = [] { return User::Hint(); };
    InGameUI::Param::getUndoCount = [] { return User::Undo(); };
    InGameUI::Param::onPause = [this] {
        Pause();
        PopupManager::ShowPopup<PopupPause>();
    };
    // One shop sells all three items, so the three buy buttons share this handler. The counter and
    // the pause it turns on are undone by PopupItemBuy's onClose.
    const auto openItemShop = [this] {
        if (_coinHud) _coinHud->SetShow(true);
        Pause();
        PopupManager::ShowPopup<PopupItemBuy>();
    };
    InGameUI::Param::onBuyShuffle = openItemShop;
    InGameUI::Param::onBuyHint = openItemShop;
    InGameUI::Param::onBuyUndo = openItemShop;
    // The item is charged only after the board has accepted the shuffle. If there is no board or
    // it refuses, the handler leaves before the sound and the count stays; otherwise a count of 3
    // becomes 2. Hint and undo below follow the same order.
    InGameUI::Param::onUseShuffle = [this] {
        if (!_controller || !_controller->DoShuffle()) return;
        SoundManager::PlayFX(ESound::SFX_ItemShuffle, 0.0f);
        if (_uiController) _uiController->ShowShuffleImage(SHUFFLE_PICTURE_SECONDS);
        User::SetShuffle(User::Shuffle() - 1);
        if (_uiController) _uiController->Refresh();
    };
    InGameUI::Param::onUseHint = [this] {
        if (!_controller || !_controller->ShowHint()) return;
        SoundManager::PlayFX(ESound::SFX_ItemHint, 0.0f);
        User::SetHint(User::Hint() - 1);
        if (_uiController) _uiController->Refresh();
    };
    InGameUI::Param::onUseUndo = [this] {
        if (!_controller || !_controller->Undo()) return;
        SoundManager::PlayFX(ESound::SFX_ItemUndo, 0.0f);
        User::SetUndo(User::Undo() - 1);
        if (_uiController) _uiController->Refresh();
    };
    InGameUI::Param::getRemaindCount = [this] {
        return _controller ? _controller->BlockCount() : 0;
    };
    InGameUI::Param::isAvailableToUndo = [this] {
        return _controller && _controller->IsAvailableToUndo();
    };
    if (_uiController) _uiController->UpdateStar(true, true, 1.0f);
}

void GameManager::WirePopups() {
    PopupPause::Param::getSoundOnOff = [] { return User::Sound(); };
    // The setting is stored before the popups refresh, so a popup that reads getSoundOnOff during
    // the refresh gets the new state.
    PopupPause::Param::onSoundOn = [] {
        User::SetSound(true);
        PopupManager::Refresh();
        SoundManager::PlayBGM(ESound::BGM_InGame);
    };
    PopupPause::Param::onSoundOff = [] {
        User::SetSound(false);
        PopupManager::Refresh();
        SoundManager::StopBGM();
    };
    // Unpause moves the timer's sync point to now before it clears the flag, so the paused time is
    // not taken off. Pausing with 40 s left and continuing 10 s later still leaves 40 s. Co_Timer
    // is not restarted, as it keeps looping during a pause.
    PopupPause::Param::onContinue = [this] {
        Unpause();
        PopupManager::HidePopup();
    };
    PopupPause::Param::onHome = [this] { GoHome(); };
    PopupPause::Param::onRetry = [this] { Reload(); };

    // Read once per scene. BuyItem is later given these same fields, so costs and amounts stay the
    // same until the next wiring.
    PopupItemBuy::Param::shuffleCount = RemoteConfig::GetInt(RemoteConfig::ITEMSHOP_SHUFFLE_COUNT);
    PopupItemBuy::Param::shuffleCost = RemoteConfig::GetInt(RemoteConfig::ITEMSHOP_SHUFFLE_COST);
    PopupItemBuy::Param::hintCount = RemoteConfig::GetInt(RemoteConfig::ITEMSHOP_HINT_COUNT);
    PopupItemBuy::Param::hintCost = RemoteConfig::GetInt(RemoteConfig::ITEMSHOP_HINT_COST);
    PopupItemBuy::Param::undoCount = RemoteConfig::GetInt(RemoteConfig::ITEMSHOP_UNDO_COUNT);
    PopupItemBuy::Param::undoCost = RemoteConfig::GetInt(RemoteConfig::ITEMSHOP_UNDO_COST);
    PopupItemBuy::Param::onClose = [this] {
        if (_coinHud) _coinHud->SetShow(false);
        Unpause();
        PopupManager::HidePopup();
        // With the shop hidden, the current popup is the one that was beneath it, if any. That can
        // be the no-match notice, whose undo count may have grown through a purchase.
        if (Velmora::UI::Popup* current = PopupManager::GetCurrentPopup()) current->Refresh();
        Refresh();
    };
    // BuyItem gets the item as a getter and setter pair, so one routine serves all three
    // purchases.
    PopupItemBuy::Param::onBuyHint = [this] {
        BuyItem(PopupItemBuy::Param::hintCost, PopupItemBuy::Param::hintCount, &User::Hint,
                &User::SetHint);
    };
    PopupItemBuy::Param::onBuyShuffle = [this] {
        BuyItem(PopupItemBuy::Param::shuffleCost, PopupItemBuy::Param::shuffleCount, &User::Shuffle,
                &User::SetShuffle);
    };
    PopupItemBuy::Param::onBuyUndo = [this] {
        BuyItem(PopupItemBuy::Param::undoCost, PopupItemBuy::Param::undoCount, &User::Undo,
                &User::SetUndo);
    };

    PopupFail::Param::onHome = [this] { GoHome(); };
    PopupFail::Param::onRetry = [this] {
        PopupManager::HidePopup();
        Reload();
    };

    PopupSuccess::Param::onHome = [this] {
        // Must come before the payment: GoHome ignores a second press by itself, but the coins
        // would already have been added again.
        if (_leaving) return;
        User::SetCoin(User::Coin() + PopupSuccess::Param::rewardCoin);
        if (_coinHud) _coinHud->Refresh();
        GoHome();
    };
    // The coins enter the profile at the press, while the counter is refreshed only on landing.
    // With 100 coins and a reward of 10, the profile holds 110 at once and the counter starts
    // counting up from 100 when the flight ends.
    PopupSuccess::Param::onNext = [this] {
        User::SetCoin(User::Coin() + PopupSuccess::Param::rewardCoin);
        SoundManager::PlayFX(ESound::SFX_CoinSpread, 0.0f);
        PopupSuccess* success = PopupManager::GetPopup<PopupSuccess>();
        const Velmora::Runtime::Vector3 from =
            success ? success->coinFxPosition() : Velmora::Runtime::Vector3{};
        const auto landed = [this] {
            if (_coinHud) _coinHud->Refresh();
            // Invoke finds the method by this name, which has to match the one registered in the
            // constructor.
            Invoke("SetNextStage", NEXT_STAGE_DELAY);
        };
        if (_coinFx) {
            // Without an effect object the landing step runs directly, so the flow still reaches
            // the next stage.
            _coinFx->Show(from, landed);
        } else {
            landed();
        }
    };
    // The stars are spent when the gift opens, not when its reward is claimed, so skipping the
    // gift does not return them. With 23 stars and a price of 20, 3 remain. Clearing _giftAsked
    // lets the newly opened gift ask for its own ad.
    PopupSuccess::Param::onGiftReward = [this] {
        User::SetStar(User::Star() - PopupSuccess::Param::rewardStarCount);
        PopupSuccess::Param::curStarCount = User::Star();
        if (_coinHud) _coinHud->SetShow(true);
        _giftAsked = false;
        PopupManager::ShowPopup<PopupReward>();
        SoundManager::PlayFX(ESound::SFX_GiftOpen, GIFT_SOUND_DELAY);
    };

    PopupReward::Param::onSkip = [] { PopupManager::HidePopup(); };
    PopupReward::Param::rewardCoin = RemoteConfig::GetInt(RemoteConfig::GIFTREWARD_COIN);
    PopupReward::Param::rewardHint = RemoteConfig::GetInt(RemoteConfig::GIFTREWARD_HINT);
    PopupReward::Param::rewardShuffle = RemoteConfig::GetInt(RemoteConfig::GIFTREWARD_SHUFFLE);
    PopupReward::Param::onReward = [this] {
        if (_giftAsked) return;
        _giftAsked = true;
        // The ad's answer can come after this manager is destroyed, so the callback holds a Ref
        // and asks it for the manager each time instead of capturing this.
        const Velmora::Runtime::Ref<GameManager> self(this);
        AdManager::ShowRewardBasedVideo([self](bool rewarded) {
            if (!rewarded) {
                if (GameManager* manager = self.Get()) manager->_giftAsked = false;
                return;
            }
            // Paid and saved before the manager is looked up, so the player keeps the reward even
            // if the scene has gone. What follows is only display.
            User::SetCoin(User::Coin() + PopupReward::Param::rewardCoin);
            User::SetHint(User::Hint() + PopupReward::Param::rewardHint);
            User::SetShuffle(User::Shuffle() + PopupReward::Param::rewardShuffle);
            SoundManager::PlayFX(ESound::SFX_CoinSpread, 0.0f);
            User::Save();
            GameManager* manager = self.Get();
            if (!manager) return;
            PopupReward* reward = PopupManager::GetPopup<PopupReward>();
            const Velmora::Runtime::Vector3 from =
                reward ? reward->coinFxPosition() : Velmora::Runtime::Vector3{};
            // The popup stays up while the coins fly. Refresh then updates the HUD's item counts
            // as well as the coin counter, since the gift can hold hints and shuffles.
            const auto landed = [manager] {
                PopupManager::HidePopup();
                manager->Refresh();
            };
            if (manager->_coinFx) {
                manager->_coinFx->Show(from, landed);
            } else {
                landed();
            }
        });
    };

    // Play begins here: SetStage leaves the stage paused behind this popup. Co_Timer starts
    // counting only after its start pose, so those first 0.5 s cost no star time. The coroutine's
    // name is the one ShowResult uses to stop it.
    PopupMission::Param::onClose = [this] {
        Unpause();
        PopupManager::HidePopup();
        StartCoroutine("Co_Timer", Co_Timer());
    };

    // Closing the notice gives the stage up and shows it as a loss.
    PopupNoMatch::Param::onClose = [this] {
        PopupManager::HidePopup();
        ShowResult(false);
    };
    PopupNoMatch::Param::getUndoCount = [] { return User::Undo(); };
    PopupNoMatch::Param::onUseUndo = [this] {
        PopupManager::HidePopup();
        // Cleared before the undo, so the notice can appear again if the board gets stuck once
        // more; while the flag is set, OnPlayEnd drops such reports.
        _noMatchShown = false;
        Unpause();
        // An undo is charged only if the board took a move back. If it could not, the board is
        // still stuck, and the stage ends as a loss.
        if (_controller && _controller->Undo()) {
            SoundManager::PlayFX(ESound::SFX_ItemUndo, 0.0f);
            User::SetUndo(User::Undo() - 1);
            if (_uiController) _uiController->Refresh();
        } else {
            ShowResult(false);
        }
    };
    // Takes the handler WireHud has already set, so buying from the notice opens the same item
    // shop as the HUD's button.
    PopupNoMatch::Param::onBuyUndo = InGameUI::Param::onBuyUndo;
}

// These five callbacks are the ones OnDestroy clears, so one added here needs clearing there too.
void GameManager::WireBoard() {
    // Refreshes the HUD alone, unlike GameManager::Refresh, which also updates the coin counter.
    InGameController::Param::refreshUI = [this] {
        if (_uiController) _uiController->Refresh();
    };
    InGameController::Param::onPlayEnd = [this](bool cleared) { OnPlayEnd(cleared); };
    // The board asks whether play is held: it is while the stage is paused.
    InGameController::Param::isPlaying = [this] { return _isPause; };
    InGameController::Param::onMatchFail = [this] {
        if (_uiController) _uiController->ShowAni(InGameUI::AnimationType::Bad);
    };
    InGameController::Param::onMatch = [this] {
        if (_uiController) _uiController->ShowAni(InGameUI::AnimationType::Good);
    };
}

// Having exactly the cost is enough: 100 coins buy an item priced 100 and leave 0. With fewer,
// nothing changes and the coin shop opens instead; the purchase is not resumed afterwards, so the
// player has to press again.
void GameManager::BuyItem(int cost, int count, int (*get)(), void (*set)(int)) {
    if (User::Coin() < cost) {
        ShowCoinShop();
        return;
    }
    SoundManager::PlayFX(ESound::SFX_UseCoin, 0.0f);
    User::SetCoin(User::Coin() - cost);
    set(get() + count);
    // Saved after both changes, so the spent coins and the items bought for them are stored
    // together.
    User::Save();
    Refresh();
}

// Reached from the counter's buy button and from BuyItem when coins are short. The reward is read
// anew at each opening, unlike the item prices, which are read at wiring.
void GameManager::ShowCoinShop() {
    PopupCoinBuy::Param::rewardCoin = RemoteConfig::GetInt(RemoteConfig::COINSHOP_COIN_ADS);
    PopupCoinBuy::Param::onClose = [] { PopupManager::HidePopup(); };
    PopupCoinBuy::Param::onAds = [this] {
        // The ad may end after this scene has gone: the coins are paid all the same.
        const Velmora::Runtime::Ref<GameManager> self(this);
        AdManager::ShowRewardBasedVideo([self](bool rewarded) {
            if (!rewarded) return;
            User::SetCoin(User::Coin() + PopupCoinBuy::Param::rewardCoin);
            User::Save();
            GameManager* manager = self.Get();
            // The player may have closed the shop while the ad ran. The coins are already saved,
            // so the handler just stops.
            if (!manager || PopupManager::GetPopupCount() == 0) return;
            auto* shop = dynamic_cast<PopupCoinBuy*>(PopupManager::GetCurrentPopup());
            // Another popup may be on top by now. Stopping here skips the landing step, whose
            // HidePopup is meant for the shop.
            if (!shop) return;
            const auto landed = [manager] {
                manager->Refresh();
                PopupManager::HidePopup();
            };
            if (manager->_coinFx) {
                manager->_coinFx->Show(shop->coinFxPosition(), landed);
            } else {
                landed();
            }
        });
    };
    PopupManager::ShowPopup<PopupCoinBuy>();
}
