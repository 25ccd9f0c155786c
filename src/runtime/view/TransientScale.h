// A scale of the moment for an object and everything under it: coins that swell as they
// burst and shrink as they fly, set every frame by the effect that moves them. It changes
// only how the object is drawn, like an animator's pose: the picture rasterised at the
// object's own size is stretched by the device, so no frame rasterises a new size, and the
// object's transform and hit tests keep its resting size.
//
//     auto* scale = coin->AddComponent<TransientScale>();
//     scale->SetScale(1.0f + 0.5f * burst);   // each frame of the burst
#pragma once

#include "runtime/core/Component.h"
#include "runtime/view/VisualPose.h"

namespace Velmora::Runtime {

class TransientScale final : public Cloneable<TransientScale, Component>, public PoseSource {
public:
    TransientScale() = default;
    TransientScale(const TransientScale& other)
        : Cloneable<TransientScale, Component>(other), PoseSource(other), _scale(other._scale) {}

    [[nodiscard]] Vector2 Scale() const { return _scale; }
    void SetScale(float scale) { _scale = {scale, scale}; }
    void SetScale(Vector2 scale) { _scale = scale; }

    [[nodiscard]] const GameObject* PoseObject() const override { return GetGameObject(); }
    // Nothing while the scale is 1.
    [[nodiscard]] bool CurrentPose(VisualPose& pose) const override {
        if (_scale == Vector2{1.0f, 1.0f}) return false;
        pose.scale = _scale;
        return true;
    }

private:
    Vector2 _scale{1.0f, 1.0f};
};

}  // namespace Velmora::Runtime
