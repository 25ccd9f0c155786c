// The win: the stars of this stage (played by the star animator), the coins earned, and the
// star gauge towards the next gift, which fills from the stars before this win to the stars
// after it once the stars have landed. A full gauge opens the gift (onGiftReward) and drops to
// the stars left over; only then is Play shown. Home works from the start. One press is
// accepted per showing.
#pragma once

#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Vector.h"
#include "ui/Param.h"
#include "ui/Popup.h"

namespace Velmora::Runtime {
class Animator;
}

class PopupSuccess : public Velmora::Runtime::Cloneable<PopupSuccess, Velmora::UI::Popup> {
public:
    enum class IMG { Star3Off, Star3On, Star2Off, Star2On, Star1Off, Star1On, StarGauge, Max };
    enum class BTN { Home, Play, GetReward, Max };
    enum class TXT { Max };
    enum class RT { Max };
    enum class IF { Max };
    enum class GO { Star3, Star2, Star1, Gauge, Max };
    enum class TMP { ItemCount, BonusCount, Max };

    struct Param {
        static inline int rewardCoin = 0;       // coins of this win
        static inline int starCount = 0;        // stars of this win, 1 to 3
        static inline int prvStarCount = 0;     // stars gathered before this win
        static inline int curStarCount = 0;     // after it, lowered when a gift is taken
        static inline int rewardStarCount = 0;  // stars a gift takes
        static inline Velmora::UI::Action onHome;
        static inline Velmora::UI::Action onNext;
        static inline Velmora::UI::Action onGiftReward;
    };

    // The wait before the gauge fills (the stars land first), and its speed: fractions of
    // the way per second.
    static constexpr float GAUGE_DELAY_SEC = 1.5f;
    static constexpr float GAUGE_SPEED = 2.0f;
    // The stage after which the store's rating dialog is asked for.
    static constexpr int REVIEW_STAGE = 7;

    PopupSuccess();
    PopupSuccess(const PopupSuccess& other);

    // The star animators, all fired with one trigger ("Star1" … "Star3": an animator plays
    // one object's look, so each star has its own and knows whether it lights), and the
    // gift's animator, from the layout.
    void SetAnimators(std::vector<Velmora::Runtime::Animator*> stars,
                      Velmora::Runtime::Animator* gift);

    void Refresh() override;
    void OnButtonEvent(int buttonId) override;
    // Enter's button: on to the next stage, once the gauge has filled.
    [[nodiscard]] Velmora::Runtime::Button* MainButton() const override { return Btn(BTN::Play); }

    // Where the coin flight after a press of Play starts: the Play button's position.
    [[nodiscard]] Velmora::Runtime::Vector3 coinFxPosition() const;
    [[nodiscard]] bool InputEnabled() const { return _inputEnable; }

protected:
    void OnCloned(const Velmora::Runtime::CloneMap& map) override;

private:
    Velmora::Runtime::Routine Co_FillStarGauge();
    // Label "{0}/{1}" and the gauge's fill for `stars` gathered.
    void ShowGauge(float stars);

    Velmora::Runtime::Animator* _giftAni = nullptr;
    std::vector<Velmora::Runtime::Animator*> _animator;
    bool _inputEnable = false;
};
