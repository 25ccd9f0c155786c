// A scale of the moment reaches the render device as a stretch of the picture drawn at its
// resting size (no new size to rasterise), leaves hit tests alone, and is a new picture
// whenever it changes; the screen's size in pixels follows the backend's notice.
#include <gtest/gtest.h>

#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/render/Screen.h"
#include "runtime/view/TransientScale.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"

using namespace Velmora::Runtime;

namespace {

class TransientScaleTest : public Testing::ViewTest {
protected:
    TransientScaleTest() {
        coin = Image::Create("coin", canvas->GetGameObject());
        coin->SetSprite(MakeSprite("coin", 48, 48));
        coin->SetNativeSize();
        scale = coin->GetGameObject()->AddComponent<TransientScale>();
    }

    Canvas* canvas = Canvas::Create("Canvas");
    Image* coin = nullptr;
    TransientScale* scale = nullptr;
};

TEST_F(TransientScaleTest, TheDeviceStretchesThePictureDrawnAtItsRestingSize) {
    ASSERT_TRUE(Draw());
    EXPECT_FLOAT_EQ(device.LastSprite("coin")->draw.scaleX, 1.0f);
    scale->SetScale(1.5f);
    ASSERT_TRUE(Draw()) << "a changed scale is a new picture";
    const auto* call = device.LastSprite("coin");
    ASSERT_NE(call, nullptr);
    EXPECT_FLOAT_EQ(call->rect.w, 48.0f) << "rasterised at the resting size";
    EXPECT_FLOAT_EQ(call->rect.h, 48.0f);
    EXPECT_FLOAT_EQ(call->draw.scaleX, 1.5f);
    EXPECT_FLOAT_EQ(call->draw.scaleY, 1.5f);
    EXPECT_FLOAT_EQ(coin->GetRectTransform().ScreenRect().w, 48.0f) << "hit tests keep it";
}

TEST_F(TransientScaleTest, ChildrenAreScaledWithTheirParent) {
    Image* shine = Image::Create("shine", coin->GetGameObject());
    shine->SetSprite(MakeSprite("shine", 20, 20));
    shine->SetNativeSize();
    scale->SetScale({0.5f, 2.0f});
    ASSERT_TRUE(Draw());
    EXPECT_FLOAT_EQ(device.LastSprite("shine")->draw.scaleX, 0.5f);
    EXPECT_FLOAT_EQ(device.LastSprite("shine")->draw.scaleY, 2.0f);
    scale->SetScale(1.0f);
    ASSERT_TRUE(Draw());
    EXPECT_FLOAT_EQ(device.LastSprite("shine")->draw.scaleY, 1.0f);
}

TEST(ScreenTest, TheScreenSizeFollowsTheBackendsNotice) {
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::Width(), 1);
    EXPECT_EQ(Screen::Height(), 1);
    Screen::SetSize(REFERENCE_WIDTH, REFERENCE_HEIGHT);
}

}  // namespace
