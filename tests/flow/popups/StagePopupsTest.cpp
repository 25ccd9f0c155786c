// The popups that frame a stage, shown and pressed as a player would: the mission notice,
// pause with its sound switch, the no-match notice, the success popup with its star gauge
// and gift, and the fail popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "profile/User.h"
#include "runtime/view/Animator.h"
#include "support/TempDataDir.h"

using namespace PopupTests;
using Velmora::UI::PopupManager;

namespace {

using Lines = std::vector<std::string>;

// Each test fills a popup's static Param fields, shows the popup through PopupManager, and then
// presses buttons by object name and reads labels, visibility and click sounds back. Param is
// static, so the test and the popup share it: a callback may change a field while the popup is
// open, and the popup then shows the new value. The callbacks capture locals by reference and so
// belong to the test that set them. The success popup also needs time to pass, which the tests do
// in steps with Seconds before they look at the gauge.
class StagePopupsTest : public PopupFixture {};

TEST_F(StagePopupsTest, TheMissionNoticeShowsTheLevelAndTheCountAndClosesOnce) {
    PopupMission::Param::level = 1234;
    PopupMission::Param::missionCount = 84;
    int closes = 0;
    PopupMission::Param::onClose = [&closes] { ++closes; };
    PopupMission* mission = PopupManager::ShowPopup<PopupMission>();
    ASSERT_EQ(mission, popups.mission);
    // The level is written without a thousands separator, unlike the coin and undo counts, where
    // 1250 reads "1,250".
    EXPECT_EQ(LabelText(mission, "Title"), "Lv.1234");
    EXPECT_EQ(LabelText(mission, "MCount"), "84");
    Press(mission, "Close");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clickSounds, 1);
}

TEST_F(StagePopupsTest, EachPauseButtonRunsItsOwnAction) {
    Lines done;
    PopupPause::Param::onHome = [&done] { done.push_back("home"); };
    PopupPause::Param::onContinue = [&done] { done.push_back("continue"); };
    PopupPause::Param::onRetry = [&done] { done.push_back("retry"); };
    PopupPause* pause = PopupManager::ShowPopup<PopupPause>();
    Press(pause, "Home");
    Press(pause, "Play");
    Press(pause, "Replay");
    // One showing accepts all three presses: a pause button does not lock the others, as a button
    // of the success popup does.
    EXPECT_EQ(done, (Lines{"home", "continue", "retry"}));
    EXPECT_EQ(clickSounds, 3);
}

TEST_F(StagePopupsTest, ThePauseSoundButtonNamesTheStateAndSwapsWhenPressed) {
    bool soundOn = true;
    PopupPause::Param::getSoundOnOff = [&soundOn] { return soundOn; };
    PopupPause::Param::onSoundOff = [&soundOn] { soundOn = false; };
    PopupPause::Param::onSoundOn = [&soundOn] { soundOn = true; };
    PopupPause* pause = PopupManager::ShowPopup<PopupPause>();
    EXPECT_TRUE(Shown(pause, "SoundOn"));
    EXPECT_FALSE(Shown(pause, "SoundOff"));
    // The visible button names the current state, so pressing "SoundOn" runs onSoundOff. The swap
    // that follows is checked through the same flag the getter reads.
    Press(pause, "SoundOn");
    EXPECT_FALSE(soundOn);
    EXPECT_FALSE(Shown(pause, "SoundOn"));
    EXPECT_TRUE(Shown(pause, "SoundOff"));
    Press(pause, "SoundOff");
    EXPECT_TRUE(soundOn);
    EXPECT_TRUE(Shown(pause, "SoundOn"));
}

TEST_F(StagePopupsTest, AnUnsetSoundGetterCountsAsSoundOff) {
    // No Param field is set here, so the getter and the actions are empty std::functions. Calling
    // an empty one throws std::bad_function_call, so the popup has to test each before use.
    PopupPause* pause = PopupManager::ShowPopup<PopupPause>();
    EXPECT_FALSE(Shown(pause, "SoundOn"));
    EXPECT_TRUE(Shown(pause, "SoundOff"));
    Press(pause, "Home");  // unset actions are skipped
    // The click sound belongs to the press, not to the action: it plays even when there is nothing
    // to run.
    EXPECT_EQ(clickSounds, 1);
}

TEST_F(StagePopupsTest, UndoUsesOneWhenThePlayerHasSomeAndOpensTheShopOtherwise) {
    struct Case {
        int undos;
        const char* expected;
        bool plusShown;
        const char* count;
    };
    // Two undos are used, none leads to the shop, and 1234 checks that the count is grouped as
    // "1,234".
    for (const Case& c : {Case{2, "use", false, "2"}, Case{0, "buy", true, "0"},
                          Case{1234, "use", false, "1,234"}}) {
        Lines done;
        // The callbacks refer to this pass's case and list, so they are set anew on every pass
        // before the popup is shown.
        PopupNoMatch::Param::getUndoCount = [&c] { return c.undos; };
        PopupNoMatch::Param::onUseUndo = [&done] { done.push_back("use"); };
        PopupNoMatch::Param::onBuyUndo = [&done] { done.push_back("buy"); };
        PopupNoMatch* notice = PopupManager::ShowPopup<PopupNoMatch>();
        EXPECT_EQ(Shown(notice, "Add"), c.plusShown) << c.undos;
        EXPECT_EQ(Shown(notice, "Count"), !c.plusShown) << c.undos;
        // The label is filled in even while hidden: with no undos the plus sign shows, yet the
        // text still reads "0".
        EXPECT_EQ(LabelText(notice, "Count"), c.count);
        Press(notice, "Undo");
        EXPECT_EQ(done, (Lines{c.expected})) << c.undos;
        PopupManager::HidePopup();
    }
}

TEST_F(StagePopupsTest, TheNoMatchCloseButtonGivesUp) {
    int closes = 0;
    PopupNoMatch::Param::onClose = [&closes] { ++closes; };
    Press(PopupManager::ShowPopup<PopupNoMatch>(), "Close");
    EXPECT_EQ(closes, 1);
}

TEST_F(StagePopupsTest, TheFailPopupShowsOneHeadAndRunsItsActions) {
    Lines done;
    PopupFail::Param::onHome = [&done] { done.push_back("home"); };
    PopupFail::Param::onRetry = [&done] { done.push_back("retry"); };
    int firstHeads = 0;
    for (int i = 0; i < 40; ++i) {
        PopupFail* fail = PopupManager::ShowPopup<PopupFail>();
        // Comparing the two flags for inequality demands exactly one visible head; both or neither
        // would fail.
        EXPECT_NE(Shown(fail, "Head_1"), Shown(fail, "Head_2"));
        firstHeads += Shown(fail, "Head_1") ? 1 : 0;
        PopupManager::HidePopup();
    }
    // If both heads are equally likely, 40 showings without one of them have a chance of about 1
    // in 10^12, so these bounds do not fail by bad luck.
    EXPECT_GT(firstHeads, 0);
    EXPECT_LT(firstHeads, 40) << "either head, at random";
    PopupFail* fail = PopupManager::ShowPopup<PopupFail>();
    Press(fail, "Replay");
    Press(fail, "Home");
    EXPECT_EQ(done, (Lines{"retry", "home"}));
}

// The success popup needs the profile (the review prompt after stage 7).
class SuccessPopupTest : public StagePopupsTest {
protected:
    // The members are built before this body runs, so the temporary data folder is already in
    // place when the forced Init reads or writes the profile.
    SuccessPopupTest() { Velmora::Core::User::Init(true); }

    // Sets the star total before the win, the total after it and the price of the gift, then shows
    // the popup. All of Param must be set before ShowPopup, because the first labels come from it.
    // A failed ASSERT here leaves only this helper, not the calling test.
    void Win(int prv, int cur, int reward) {
        PopupSuccess::Param::rewardCoin = 1250;
        PopupSuccess::Param::starCount = 3;
        PopupSuccess::Param::prvStarCount = prv;
        PopupSuccess::Param::curStarCount = cur;
        PopupSuccess::Param::rewardStarCount = reward;
        success = PopupManager::ShowPopup<PopupSuccess>();
        ASSERT_EQ(success, popups.success);
    }
    // Valid only once a popup has been shown, since success is null until then.
    float Gauge() const {
        return Find(success->GetGameObject(), "StarGauge")
            ->GetComponent<Velmora::Runtime::Image>()
            ->FillAmount();
    }

    Mosslight::Testing::TempDataDir data;
    PopupSuccess* success = nullptr;
};

TEST_F(SuccessPopupTest, TheGaugeCountsUpAfterTheStarsLandThenTheGiftTakesItsStars) {
    int gifts = 0;
    // The callback, not the popup, pays for the gift. The popup reads curStarCount again
    // afterwards, so 31 - 30 leaves the "1/30" checked below.
    PopupSuccess::Param::onGiftReward = [&gifts] {
        ++gifts;
        PopupSuccess::Param::curStarCount -= PopupSuccess::Param::rewardStarCount;
    };
    Win(28, 31, 30);
    EXPECT_EQ(LabelText(success, "ItemCount"), "1,250");
    EXPECT_EQ(LabelText(success, "BonusCount"), "28/30");
    EXPECT_FLOAT_EQ(Gauge(), 28.0f / 30.0f);
    EXPECT_FALSE(Shown(success, "Play"));
    EXPECT_FALSE(Shown(success, "GetReward"));
    EXPECT_TRUE(Shown(success, "Gauge"));

    // Time adds up over the steps: at 1.4 s the count has not moved, at 1.75 s it is between 28
    // and 31, and by 2.15 s it has ended and the gift has opened.
    Seconds(1.4f);
    EXPECT_EQ(LabelText(success, "BonusCount"), "28/30") << "the stars land first";
    Seconds(0.35f);
    EXPECT_EQ(LabelText(success, "BonusCount"), "29/30") << "about half way";
    EXPECT_EQ(gifts, 0);
    Seconds(0.4f);
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(LabelText(success, "BonusCount"), "1/30");
    EXPECT_FLOAT_EQ(Gauge(), 1.0f / 30.0f);
    EXPECT_TRUE(Shown(success, "Play"));
    // A further second proves that the gift does not open twice for one win.
    Seconds(1.0f);
    EXPECT_EQ(gifts, 1);
}

TEST_F(SuccessPopupTest, AWinShortOfTheGiftEndsAtTheNewTotalWithPlayShown) {
    int gifts = 0;
    PopupSuccess::Param::onGiftReward = [&gifts] { ++gifts; };
    int nexts = 0;
    PopupSuccess::Param::onNext = [&nexts] { ++nexts; };
    // 13 of 30 does not reach the price, so the gift callback must stay silent for the whole 2.5
    // s.
    Win(10, 13, 30);
    Seconds(2.5f);
    EXPECT_EQ(LabelText(success, "BonusCount"), "13/30");
    EXPECT_TRUE(Shown(success, "Play"));
    EXPECT_EQ(gifts, 0);
    Press(success, "Play");
    Press(success, "Play");
    EXPECT_EQ(nexts, 1) << "one press per showing";
    EXPECT_EQ(clickSounds, 1) << "a refused press is silent";
}

TEST_F(SuccessPopupTest, HomeWorksWhileTheGaugeFillsAndOnlyOnce) {
    int homes = 0;
    PopupSuccess::Param::onHome = [&homes] { ++homes; };
    Win(0, 3, 30);
    // No time has passed since the popup was shown, so this press comes before the gauge has
    // moved.
    Press(success, "Home");
    Press(success, "Home");
    EXPECT_EQ(homes, 1);
    EXPECT_FALSE(success->InputEnabled());
    PopupManager::HidePopup();
    Win(3, 6, 30);
    EXPECT_TRUE(success->InputEnabled()) << "showing again accepts a press again";
}

TEST_F(SuccessPopupTest, AGiftThatTakesNoStarsOpensAfterEveryWin) {
    int gifts = 0;
    PopupSuccess::Param::onGiftReward = [&gifts] { ++gifts; };
    // With a price of 0 any total is enough. The gauge has to read full instead of dividing 5 by
    // 0.
    Win(5, 8, 0);
    EXPECT_EQ(LabelText(success, "BonusCount"), "5/0");
    EXPECT_FLOAT_EQ(Gauge(), 1.0f);
    Seconds(2.5f);
    EXPECT_EQ(gifts, 1);
    // This callback takes no stars away, so the total stays at 8.
    EXPECT_EQ(LabelText(success, "BonusCount"), "8/0");
}

TEST_F(SuccessPopupTest, TheStarsLightAsManyAsTheStageEarned) {
    // Win always sets three stars, so this test fills Param itself.
    PopupSuccess::Param::starCount = 2;
    PopupSuccess::Param::rewardStarCount = 30;
    success = PopupManager::ShowPopup<PopupSuccess>();
    Seconds(2.0f);
    const auto lit = [this](const char* star) {
        // Each star has its own child called "On", so the star is found first and the search goes
        // on inside it. An alpha of 0 means the star stayed dark.
        auto* on = Find(Find(success->GetGameObject(), star), "On");
        return on->GetComponent<Velmora::Runtime::Animator>()->Pose().tint.a;
    };
    EXPECT_FLOAT_EQ(lit("Star1"), 1.0f);
    EXPECT_FLOAT_EQ(lit("Star2"), 1.0f);
    EXPECT_FLOAT_EQ(lit("Star3"), 0.0f);
}

}  // namespace
