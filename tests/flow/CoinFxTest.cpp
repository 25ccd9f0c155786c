// The coin flight: out from a point, a rest, into the counter; every coin hidden at the end
// and the callback run exactly once.
#include <gtest/gtest.h>

#include <cmath>

#include "flow/CoinFx.h"
#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/view/TransientScale.h"

namespace {

using Velmora::Runtime::GameObject;
using Velmora::Runtime::Vector3;

class CoinFxTest : public ::testing::Test {
protected:
    static constexpr int COINS = 6;

    CoinFxTest() {
        Velmora::Runtime::Random::InitState(7u);
        GameObject* target = world.CreateObject("CoinIcon");
        target->Transform().SetPosition({600.0f, 1200.0f, 0.0f});
        GameObject* holder = world.CreateObject("CoinFx");
        for (int i = 0; i < COINS; ++i) {
            GameObject::Create("coin_" + std::to_string(i), holder)->SetActive(false);
        }
        fx = holder->AddComponent<CoinFx>();
        fx->_target = &target->Transform();
        world.Tick();
    }

    static float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    Velmora::Runtime::VirtualClock clock{1.0 / 60.0};
    Velmora::Runtime::World world{clock};
    CoinFx* fx = nullptr;
};

TEST_F(CoinFxTest, TheCoinsAreTheEffectsChildrenInOrder) {
    ASSERT_EQ(fx->_fxList.size(), static_cast<std::size_t>(COINS));
    EXPECT_EQ(fx->_fxList[2]->GetGameObject().Name(), "coin_2");
}

TEST_F(CoinFxTest, BurstsOutRestsAndLandsOnTheTargetOnce) {
    int landed = 0;
    const Vector3 from{360.0f, 500.0f, 0.0f};
    fx->Show(from, [&] { ++landed; });
    // The first frame draws every coin at the start, at the burst's size.
    for (auto* coin : fx->_fxList) {
        EXPECT_TRUE(coin->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(Distance(coin->Position(), from), 0.0f);
        const auto* scale = coin->GetGameObject().GetComponent<Velmora::Runtime::TransientScale>();
        ASSERT_NE(scale, nullptr);
        EXPECT_FLOAT_EQ(scale->Scale().x, CoinFx::BURST_SCALE);
        // Only the picture is stretched: the coin keeps its own size.
        EXPECT_FLOAT_EQ(coin->LocalScale().x, 1.0f);
    }
    world.Tick(22);  // the burst is out and resting
    for (auto* coin : fx->_fxList) {
        const float out = Distance(coin->Position(), from);
        EXPECT_GE(out, 720.0f * CoinFx::BURST_MIN_WIDTHS - 0.01f);
        EXPECT_LE(out, 720.0f * CoinFx::BURST_MAX_WIDTHS + 0.01f);
    }
    EXPECT_EQ(landed, 0);
    world.Tick(60);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(fx->IsFlying());
    for (auto* coin : fx->_fxList) EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    world.Tick(60);
    EXPECT_EQ(landed, 1);
}

TEST_F(CoinFxTest, ALaterFlightLandsTheFirstAtOnce) {
    int first = 0;
    int second = 0;
    fx->Show({100.0f, 100.0f, 0.0f}, [&] { ++first; });
    world.Tick(10);
    fx->Show({200.0f, 100.0f, 0.0f}, [&] { ++second; });
    EXPECT_EQ(first, 1);
    world.Tick(120);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
