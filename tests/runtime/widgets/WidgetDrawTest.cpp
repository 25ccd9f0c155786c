// What images and labels hand the render device: fill amounts and methods, native sizes,
// plain rectangles, label texts with their markup and style, fades of whole subtrees.
#include <gtest/gtest.h>

#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/resources/Resources.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"

using namespace Velmora::Runtime;

namespace {

// Builds images and labels under one canvas, draws them and compares the calls recorded by the
// test device with what the widgets were set to. Draw() tells whether a new picture was made, so
// the tests use its result both to require a redraw after a change and to rule one out when
// nothing changed. The recorded calls belong to the latest Draw(), so they are read before the
// next one. Label measuring is checked apart from drawing, with a device that counts.
class WidgetDrawTest : public Testing::ViewTest {
protected:
    Canvas* canvas = Canvas::Create("Canvas");
};

// The amount set and the amount expected are separate because values outside 0 to 1 are clamped on
// the way: 1.5 arrives as 1 and -2 as 0.
struct FillCase {
    FillMethod method;
    FillOrigin origin;
    float amount;
    float expected;
};

TEST_F(WidgetDrawTest, FillAmountReachesTheDevice) {
    Image* gauge = Image::Create("gauge", canvas->GetGameObject());
    gauge->SetSprite(MakeSprite("gauge", 200, 23));
    gauge->SetNativeSize();
    const FillCase cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.25f, 0.25f},
        {FillMethod::Horizontal, FillOrigin::Right, 0.5f, 0.5f},
        {FillMethod::Radial360, FillOrigin::Top, 0.75f, 0.75f},
        {FillMethod::Radial360, FillOrigin::Top, 1.5f, 1.0f},  // clamped
        {FillMethod::Vertical, FillOrigin::Bottom, -2.0f, 0.0f},
    };
    for (const FillCase& c : cases) {
        gauge->SetFillMethod(c.method);
        gauge->SetFillOrigin(c.origin);
        gauge->SetFillAmount(c.amount);
        // Forces a new picture, so the check on Draw() does not depend on the setters having
        // changed anything.
        pass.Invalidate();
        ASSERT_TRUE(Draw());
        const auto* call = device.LastSprite("gauge");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->draw.fill, c.method);
        EXPECT_EQ(call->draw.fillOrigin, c.origin);
        EXPECT_FLOAT_EQ(call->draw.fillAmount, c.expected);
        // The rectangle keeps its full native width at every fill amount; the partial fill travels
        // only in the draw parameters.
        EXPECT_EQ(call->rect.w, 200.0f);
    }
}

TEST_F(WidgetDrawTest, AChangedFillAmountIsANewPicture) {
    Image* ring = Image::Create("ring", canvas->GetGameObject());
    ring->SetSprite(MakeSprite("ring", 64, 64));
    ring->SetFillMethod(FillMethod::Radial360);
    ring->SetFillAmount(1.0f);
    ASSERT_TRUE(Draw());
    // Nothing changed since the last picture, so no new one is made. This shows that the redraw
    // below is due to the fill amount alone.
    EXPECT_FALSE(Draw());
    ring->SetFillAmount(0.9f);
    EXPECT_TRUE(Draw());
    EXPECT_FLOAT_EQ(device.LastSprite("ring")->draw.fillAmount, 0.9f);
}

TEST_F(WidgetDrawTest, NativeSizeComesFromTheCatalogue) {
    // The shipped catalogue gives "pae_default" a native size of 54 x 81.
    Image* face = Image::Create("face", canvas->GetGameObject(), "pae_default");
    ASSERT_NE(face->GetSprite(), nullptr);
    // Creating the image by sprite name already gives it the native size; SetNativeSize() is
    // needed only after the size was changed by hand, as below.
    EXPECT_EQ(face->GetRectTransform().Size(), (Vector2{54, 81}));
    face->GetRectTransform().SetSize({10, 10});
    face->SetNativeSize();
    EXPECT_EQ(face->GetRectTransform().Size(), (Vector2{54, 81}));
    EXPECT_FLOAT_EQ(face->PixelsPerUnit(), 1.0f);
    // An unknown name leaves no picture, and the image draws as a plain rectangle.
    EXPECT_FALSE(face->SetSprite("no_such_sprite"));
    EXPECT_EQ(face->GetSprite(), nullptr);
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(device.SpriteNames().empty());
    // The count is asserted first because the next lines read the second call by index.
    ASSERT_EQ(device.Calls().size(), 2u);
    EXPECT_EQ(device.Calls()[1].kind, TestRenderDevice::Kind::Rect);
    EXPECT_EQ(device.Calls()[1].rect, face->GetRectTransform().ScreenRect());
}

TEST_F(WidgetDrawTest, LabelsHandTheirTextAndStyleToTheDevice) {
    Text* count = Text::Create("MCount", canvas->GetGameObject(), "<color=red>3</color> left", 40);
    // Anchor and pivot are both at the top centre, so the 300 wide label starts at 360 - 150 = 210
    // across and 20 down, the rectangle expected at the end.
    count->GetRectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0, -20}, {300, 60});
    count->SetAlignment(TextAlign::Center);
    count->SetBold(true);
    count->SetColor(Color::Rgba8(255, 255, 0));
    Text* plain = Text::Create("plain", canvas->GetGameObject(), "<b>as typed</b>");
    plain->SetRich(false);
    count->SetFont("/usr/share/fonts/truetype/nanum/NanumGothic.ttf");
    ASSERT_TRUE(Draw());
    ASSERT_EQ(device.Texts(),
              (std::vector<std::string>{"<color=red>3</color> left", "<b>as typed</b>"}));
    const TestRenderDevice::Call* first = nullptr;
    const TestRenderDevice::Call* second = nullptr;
    // The first text call goes to first and a later one to second. Exactly two texts were asserted
    // above, so neither pointer is overwritten, and they follow the order of creation.
    for (const auto& call : device.Calls()) {
        if (call.kind != TestRenderDevice::Kind::Text) continue;
        (first ? second : first) = &call;
    }
    ASSERT_TRUE(first && second);
    // Both strings reach the device with their tags intact; only this flag tells whether the tags
    // are markup or plain characters.
    EXPECT_TRUE(first->style.rich);
    EXPECT_FALSE(second->style.rich);
    EXPECT_FLOAT_EQ(first->style.size, 40.0f);
    EXPECT_EQ(first->style.weight, FontWeight::Bold);
    EXPECT_EQ(first->style.font, "/usr/share/fonts/truetype/nanum/NanumGothic.ttf");
    EXPECT_EQ(second->style.font, "");  // no font of its own: the device's faces
    EXPECT_EQ(first->style.align, TextAlign::Center);
    EXPECT_EQ(first->style.color, Color::Rgba8(255, 255, 0));
    EXPECT_EQ(first->rect, (Rect{210, 20, 300, 60}));
}

// Counts measurements, to show a label is measured once per change.
class CountingDevice final : public IRenderDevice {
public:
    void Clear(Color) override {}
    void DrawSprite(const Sprite&, const SpriteDraw&) override {}
    void FillRect(const Rect&, Color) override {}
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    // The width is half the text size per byte, which equals characters for the plain ASCII labels
    // used here: "Lv.1" at size 20 gives 4 * 20 * 0.5 = 40.
    TextExtent MeasureText(std::string_view text, const TextStyle& style, float) override {
        ++measured;
        return {static_cast<float>(text.size()) * style.size * 0.5f, style.size};
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    int measured = 0;
};

TEST_F(WidgetDrawTest, ALabelIsMeasuredOncePerChange) {
    Text* level = Text::Create("Level", canvas->GetGameObject(), "Lv.1", 20);
    CountingDevice counting;
    EXPECT_FLOAT_EQ(level->PreferredSize(counting).width, 40.0f);
    // These ten calls must reuse the first result, so the count stays at 1.
    for (int frame = 0; frame < 10; ++frame) (void)level->PreferredSize(counting);
    EXPECT_EQ(counting.measured, 1);
    level->SetText("Lv.1,234");
    EXPECT_FLOAT_EQ(level->PreferredSize(counting).width, 80.0f);
    // Setting the same text again must not discard the kept measurement, which is why the total is
    // 2 and not 3.
    level->SetText("Lv.1,234");
    (void)level->PreferredSize(counting);
    EXPECT_EQ(counting.measured, 2);
}

TEST_F(WidgetDrawTest, AnIdleScreenOfLabelsIsNotDrawnAgain) {
    for (int i = 0; i < 5; ++i)
        Text::Create("label", canvas->GetGameObject(), "Lv." + std::to_string(i));
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.Texts().size(), 5u);
    for (int frame = 0; frame < 5; ++frame) {
        // A frame passes before each check, so time going by in the world must not count as a
        // change either. The text list is empty afterwards because nothing was drawn.
        Frame();
        EXPECT_FALSE(Draw());
        EXPECT_TRUE(device.Texts().empty());
    }
}

TEST_F(WidgetDrawTest, AlphaOfAWidgetDoesNotFadeItsChildren) {
    Image* panel = Image::Create("panel", canvas->GetGameObject());
    panel->SetSprite(MakeSprite("panel"));
    panel->SetAlpha(0.5f);
    Image* icon = Image::Create("icon", panel->GetGameObject());
    icon->SetSprite(MakeSprite("icon"));
    ASSERT_TRUE(Draw());
    EXPECT_FLOAT_EQ(device.LastSprite("panel")->color.a, 0.5f);
    EXPECT_FLOAT_EQ(device.LastSprite("icon")->color.a, 1.0f);
    // A disabled graphic hides only itself.
    panel->SetEnabled(false);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.SpriteNames(), (std::vector<std::string>{"icon"}));
}

}  // namespace

// The draw pass and the layout keep what they looked up on an object while its components
// stay the same: an image added to a drawn object, and a rectangle added to the parent of a
// laid-out one, count from the next picture on.
TEST_F(WidgetDrawTest, ComponentsAddedAfterAPictureCountInTheNext) {
    RectTransform* panel = RectTransform::Create("panel", canvas->GetGameObject());
    // The holder starts as a bare object without a rectangle, between two objects that have one.
    GameObject* holder = GameObject::Create("holder", panel->GetGameObject());
    RectTransform* badge = RectTransform::Create("badge", holder);
    badge->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    badge->SetSizeDelta({0.0f, 0.0f});
    Image::Create("mark", badge->GetGameObject())->SetSprite(MakeSprite("mark", 10, 10));
    // This first picture is needed so that the draw pass and the layout have already looked at the
    // holder before its components change. Without it, a stale lookup could not show up.
    ASSERT_TRUE(Draw());
    EXPECT_EQ(device.LastSprite("icon"), nullptr);
    // Stretched over a parent without a rectangle: the whole frame.
    EXPECT_FLOAT_EQ(badge->Size().x, 720.0f);

    holder->AddComponent<Image>()->SetSprite(MakeSprite("icon", 30, 30));
    RectTransform::Of(*holder)->SetSize({200.0f, 100.0f});
    ASSERT_TRUE(Draw());
    ASSERT_NE(device.LastSprite("icon"), nullptr);
    // The badge is stretched with no size of its own, so its width is its parent's: 720 from the
    // frame before, 200 from the holder's new rectangle now.
    EXPECT_FLOAT_EQ(badge->Size().x, 200.0f);
}
