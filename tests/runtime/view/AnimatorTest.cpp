// Animators on the virtual clock: a trigger plays its clip, the clip's values over frames
// follow its keys and easing, a played-out clip holds or goes on, and the pose reaches the
// drawing of the object and everything under it without moving its transform.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/ViewTestWorld.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/view/Animator.h"
#include "runtime/view/Camera.h"
#include "runtime/view/SpriteRenderer.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "support/LogCapture.h"

using namespace Velmora::Runtime;

namespace {

// 0.1 s per frame, so keys at tenths fall on frames.
class AnimatorTest : public Testing::ViewTest {
protected:
    // Every test starts from the same scene: 100 screen units per world unit, and a tile with
    // three clips and no state playing.
    AnimatorTest() {
        clock.SetFrameSeconds(0.1);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->Transform().SetLocalPosition({0, 0, -100});
        cameraObject->AddComponent<Camera>()->SetOrthographicSize(6.4f);
        tile = GameObject::Create("tile");
        // The face is a child of the tile while the animator sits on the tile itself, so whatever
        // moves the face in a picture has come down from its parent.
        auto* face = SpriteRenderer::Create("face", tile, {});
        face->SetSprite(MakeSprite("face"));
        animator = tile->AddComponent<Animator>();
        AnimationClip select("Select");
        // Scale has its last key at 0.2 s and the offset at 0.4 s. The clip therefore lasts 0.4 s,
        // and its scale stays at 1.2 for the second half.
        select.Key(AnimatedProperty::Scale, 0.0f, 1.0f)
            .Key(AnimatedProperty::Scale, 0.2f, 1.2f)
            .Key(AnimatedProperty::OffsetY, 0.0f, 0.0f)
            .Key(AnimatedProperty::OffsetY, 0.4f, 0.4f, Ease::InQuad);
        animator->AddClip(select);
        AnimationClip wrong("Wrong");
        wrong.TintKey(0.0f, Color::White()).TintKey(0.2f, Color{1.0f, 0.0f, 0.0f, 0.5f});
        // The next state is given by name, and its clip is added only further down, so the name
        // cannot be looked up at this point.
        wrong.SetNext("Reset");
        animator->AddClip(wrong);
        AnimationClip reset("Reset");
        // Two equal keys change nothing to see; they give the clip a length of 0.1 s, one frame,
        // and end it at the resting scale.
        reset.Key(AnimatedProperty::Scale, 0.0f, 1.0f).Key(AnimatedProperty::Scale, 0.1f, 1.0f);
        animator->AddClip(reset);
        world.Tick();  // the animator's first frame (its Start)
    }

    GameObject* tile = nullptr;
    Animator* animator = nullptr;
};

// Each pose is read before its tick, so entry i of the lists belongs to clip time i * 0.1 s.
TEST_F(AnimatorTest, ATriggerPlaysItsClipFrameByFrame) {
    ASSERT_TRUE(animator->SetTrigger("Select"));
    EXPECT_EQ(animator->CurrentState(), "Select");
    std::vector<float> scales;
    std::vector<float> offsets;
    // Six samples reach 0.5 s, past the clip's 0.4 s, so the last one shows the held pose.
    for (int frame = 0; frame < 6; ++frame) {
        const VisualPose pose = animator->Pose();
        scales.push_back(pose.scale.x);
        offsets.push_back(pose.offset.y);
        world.Tick();
    }
    const std::vector<float> wantScales{1.0f, 1.1f, 1.2f, 1.2f, 1.2f, 1.2f};
    // Eased in: t squared of the way to 0.4.
    const std::vector<float> wantOffsets{0.0f, 0.025f, 0.1f, 0.225f, 0.4f, 0.4f};
    for (std::size_t i = 0; i < wantScales.size(); ++i) {
        EXPECT_NEAR(scales[i], wantScales[i], 1e-4) << "frame " << i;
        // At 0.3 s the offset is 0.75 of the way in time: 0.75 squared is 0.5625, and 0.5625 * 0.4
        // gives 0.225.
        EXPECT_NEAR(offsets[i], wantOffsets[i], 1e-4) << "frame " << i;
    }
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->CurrentState(), "Select");  // held on its last pose
}

TEST_F(AnimatorTest, APlayedOutClipTellsItsEndAndGoesOn) {
    std::vector<std::string> finished;
    animator->onFinished.AddListener([&](const std::string& state) { finished.push_back(state); });
    animator->SetTrigger("Wrong");
    world.Tick();
    EXPECT_EQ(animator->CurrentState(), "Wrong");
    // One frame in is half of the 0.2 s clip: green goes from 1 to 0 and stands at 0.5, alpha goes
    // from 1 to 0.5 and stands at 0.75.
    EXPECT_NEAR(animator->Pose().tint.g, 0.5f, 1e-4);
    EXPECT_NEAR(animator->Pose().tint.a, 0.75f, 1e-4);
    EXPECT_TRUE(finished.empty());
    // At its length the clip has played out and the next state starts.
    world.Tick();
    EXPECT_EQ(finished, (std::vector<std::string>{"Wrong"}));
    EXPECT_EQ(animator->CurrentState(), "Reset");
    world.Tick();
    // Reset has no next state, so its end is told as well but nothing follows it.
    EXPECT_EQ(finished, (std::vector<std::string>{"Wrong", "Reset"}));
    EXPECT_FALSE(animator->IsPlaying());
    // Reset has keys for scale alone. The red tint of Wrong is gone because a property without
    // keys goes to its resting value instead of keeping the last clip's.
    EXPECT_TRUE(animator->Pose().IsIdentity());
}

TEST_F(AnimatorTest, APlayedOutClipRestsUntilTheNextTriggerPlaysItAgain) {
    animator->SetTrigger("Select");
    world.Tick(6);
    EXPECT_FALSE(animator->IsPlaying());
    // A held pose asks for no further frames: infinity means that nothing in the world is waiting
    // for one.
    EXPECT_TRUE(std::isinf(world.SecondsUntilNextFrame()));
    animator->SetTrigger("Select");
    // The trigger has to ask for a frame at once, or an idle world would not advance the clip.
    EXPECT_EQ(world.SecondsUntilNextFrame(), 0.0);
    world.Tick();
    world.Tick();
    EXPECT_NEAR(animator->Pose().scale.x, 1.2f, 1e-4);
    // Two frames after the second trigger the clip is at 0.2 s, half way: 0.5 squared * 0.4 is
    // 0.1. A clip that went on from its held end would give 0.4.
    EXPECT_NEAR(animator->Pose().offset.y, 0.1f, 1e-4);
}

TEST_F(AnimatorTest, TriggersMapToStatesAndUnknownOnesAreRefused) {
    // Star1 has no clip of its own here and needs the mapping; Select works as a trigger by its
    // state's name.
    animator->MapTrigger("Star1", "Select");
    EXPECT_TRUE(animator->SetTrigger("Star1"));
    EXPECT_EQ(animator->CurrentState(), "Select");
    Mosslight::Testing::LogCapture log;
    EXPECT_FALSE(animator->SetTrigger("Dance"));
    EXPECT_FALSE(animator->SetTrigger("Dance"));
    // Two refusals of the same name leave one warning, so a trigger sent over and over does not
    // fill the log.
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
    EXPECT_EQ(animator->CurrentState(), "Select");
}

TEST_F(AnimatorTest, SpeedScalesTimeAndLoopsWrapAround) {
    AnimationClip spin("Spin", true);
    spin.Key(AnimatedProperty::Rotation, 0.0f, 0.0f).Key(AnimatedProperty::Rotation, 1.0f, 360.0f);
    animator->AddClip(spin);
    animator->SetSpeed(2.0f);
    animator->Play("Spin");
    world.Tick(3);
    // Three frames of 0.1 s at double speed make 0.6 s of clip time, and 0.6 * 360 is 216 degrees.
    EXPECT_NEAR(animator->Pose().rotation, 216.0f, 1e-3);
    world.Tick(3);
    // After six frames 1.2 s have gone by; the loop takes off its length of 1 s and leaves 0.2 s.
    EXPECT_NEAR(animator->StateTime(), 0.2f, 1e-4);
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, DisablingPutsTheObjectAtRestAndATriggerWaitsForTheEnable) {
    animator->SetTrigger("Select");
    world.Tick(2);
    // Disabling in the middle of a clip drops both the pose and the state, so enabling does not
    // resume Select.
    animator->SetEnabled(false);
    EXPECT_TRUE(animator->Pose().IsIdentity());
    EXPECT_EQ(animator->CurrentState(), "");
    // A disabled animator still accepts the trigger, but the state stays empty through the tick
    // below.
    EXPECT_TRUE(animator->SetTrigger("Wrong"));
    world.Tick();
    EXPECT_EQ(animator->CurrentState(), "");
    animator->SetEnabled(true);
    // The waiting trigger starts inside SetEnabled, with no tick in between.
    EXPECT_EQ(animator->CurrentState(), "Wrong");
}

TEST_F(AnimatorTest, ThePoseReachesTheDrawingButNotTheTransform) {
    ASSERT_TRUE(Draw());
    // Kept as a copy, so the resting place can still be compared after later draws.
    const Rect rest = device.LastSprite("face")->rect;
    animator->SetTrigger("Select");
    world.Tick(4);  // scale 1.2, raised 0.4 units (40 screen units)
    ASSERT_TRUE(Draw());
    const auto* face = device.LastSprite("face");
    EXPECT_NEAR(face->draw.scaleX, 1.2f, 1e-4);
    EXPECT_NEAR(face->draw.scaleY, 1.2f, 1e-4);
    // Screen y grows downward, so raising the tile makes y smaller. The stretch of 1.2 is carried
    // by the draw scale and does not move the rectangle's edge.
    EXPECT_NEAR(face->rect.y, rest.y - 40.0f, 1e-3);
    EXPECT_EQ(tile->Transform().LocalPosition(), (Vector3{}));
    EXPECT_EQ(tile->Transform().LocalScale(), Vector3::One());
    // While the held pose stands still, nothing is drawn again.
    world.Tick();
    EXPECT_FALSE(Draw());
    // Once the pose is over the face is back where it rests, at its own size.
    animator->Stop();
    ASSERT_TRUE(Draw());
    face = device.LastSprite("face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->rect, rest);
    EXPECT_FLOAT_EQ(face->draw.scaleX, 1.0f);
}

TEST_F(AnimatorTest, AWidgetsPoseTurnsAndScalesItsChildrenAboutIt) {
    Canvas* canvas = Canvas::Create("Canvas");
    Image* star = Image::Create("star", canvas->GetGameObject());
    star->SetSprite(MakeSprite("star", 100, 100));
    star->SetNativeSize();
    Image* glint = Image::Create("glint", star->GetGameObject());
    glint->SetSprite(MakeSprite("glint", 20, 20));
    glint->SetNativeSize();
    glint->GetRectTransform().SetAnchoredPosition({50, 0});  // right of the star's centre
    auto* pop = star->GetGameObject()->AddComponent<Animator>();
    AnimationClip clip("Star1");
    // Single keys at time 0 make constant values, so the full pose is there as soon as the trigger
    // is set.
    clip.Key(AnimatedProperty::Scale, 0.0f, 2.0f)
        .Key(AnimatedProperty::Rotation, 0.0f, 90.0f)
        .Key(AnimatedProperty::Alpha, 0.0f, 0.5f);
    pop->AddClip(clip);
    pop->SetTrigger("Star1");
    ASSERT_TRUE(Draw());
    const auto* s = device.LastSprite("star");
    const auto* g = device.LastSprite("glint");
    EXPECT_NEAR(s->draw.scaleX, 2.0f, 1e-4);
    EXPECT_NEAR(s->draw.rotation, -90.0f, 1e-3);  // counter-clockwise: -90 on screen
    EXPECT_NEAR(s->color.a, 0.5f, 1e-4);
    // The glint has no animator; its alpha of 0.5 comes from the star above it.
    EXPECT_NEAR(g->color.a, 0.5f, 1e-4);
    // The glint, 50 to the right at rest, is turned a quarter up and twice as far: 100 above.
    const float gx = g->rect.x + g->rect.w * 0.5f;
    const float gy = g->rect.y + g->rect.h * 0.5f;
    EXPECT_NEAR(gx, 360.0f, 1e-3);
    EXPECT_NEAR(gy, 640.0f - 100.0f, 1e-3);
}

TEST_F(AnimatorTest, ClonesShareClipsButPlayOnTheirOwn) {
    GameObject* copy = Instantiate(tile);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    // No clip was added to the copy, so its states came with the clone.
    EXPECT_TRUE(copied->HasState("Select"));
    copied->SetTrigger("Wrong");
    EXPECT_EQ(copied->CurrentState(), "Wrong");
    EXPECT_EQ(animator->CurrentState(), "");
}

TEST(AnimationClipTest, EasingsRunFromZeroToOne) {
    // Step is left out of this list and checked below, where it still gives 0 just before the end.
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic, Ease::InOutCubic, Ease::OutBack, Ease::InOutSine}) {
        EXPECT_NEAR(ApplyEase(ease, 0.0f), 0.0f, 1e-5);
        EXPECT_NEAR(ApplyEase(ease, 1.0f), 1.0f, 1e-5);
    }
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f);  // the pop overshoots
    EXPECT_EQ(ApplyEase(Ease::Step, 0.99f), 0.0f);
    // Easing out mirrors easing in: 1 - (1 - 0.5) squared is 0.75.
    EXPECT_NEAR(ApplyEase(Ease::OutQuad, 0.5f), 0.75f, 1e-5);
}

TEST(AnimationClipTest, KeysStayInTimeOrderAndPropertiesWithoutKeysRest) {
    AnimationClip clip("Shake");
    clip.Key(AnimatedProperty::OffsetX, 0.3f, 0.0f)
        .Key(AnimatedProperty::OffsetX, 0.0f, 0.0f)
        .Key(AnimatedProperty::OffsetX, 0.1f, -1.0f)
        .Key(AnimatedProperty::OffsetX, 0.1f, -2.0f);  // replaces the key at 0.1
    // The length is the latest key time, 0.3, although the key added last is at 0.1.
    EXPECT_FLOAT_EQ(clip.Length(), 0.3f);
    // Half way from 0 to -2 is -1. Had the replaced key of -1 stayed in force, this would be -0.5.
    EXPECT_NEAR(clip.SampleProperty(AnimatedProperty::OffsetX, 0.05f), -1.0f, 1e-5);
    EXPECT_NEAR(clip.SampleProperty(AnimatedProperty::OffsetX, 0.2f), -1.0f, 1e-5);
    // Past the last key its value holds.
    EXPECT_FLOAT_EQ(clip.SampleProperty(AnimatedProperty::OffsetX, 5.0f), 0.0f);
    const VisualPose pose = clip.Sample(0.1f);
    EXPECT_EQ(pose.scale, (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(pose.tint, Color::White());
    EXPECT_FALSE(clip.Animates(AnimatedProperty::Alpha));
}

}  // namespace
