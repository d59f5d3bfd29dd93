#pragma once

#include "client/ui/framework/TweenOperation.h"
#include "engine/ui/UiEvent.h"

#include <optional>
#include <vector>

namespace client {

// Animates its object's anchored position, scale, transparency and rotation. Each goes along a line through
// two points or a bow through three, at the pace of a curve from 0 to 1.
class SimpleTween final : public Component {
public:
    static void Describe(TypeBuilder<SimpleTween>& type);

    // Both do nothing while a run is in progress.
    void Play() { Start(false); }
    void ReversePlay() { Start(true); }
    void Pause();
    void Connitue();
    // Stops and rewinds. Only the transparency shows its first value again.
    void Reset();
    bool IsRun() const { return m_isRun; }

    // Without a curve, the one from before stays.
    void SetTweenPosition(std::vector<Vec2> points, std::optional<Curve> curve = {});
    void SetTweenScale(std::vector<Vec2> points, std::optional<Curve> curve = {});
    void SetTweenAlpha(std::vector<float> values, std::optional<Curve> curve = {});
    void SetTweenRotation(std::vector<Vec3> points, std::optional<Curve> curve = {});

    // Advances one kind by a frame, and says whether it is done.
    bool ExecuteTween(TweenType type);

    // Replaces what code added to onFinish before.
    void SetFinishAction(Delegate<void()> action);

    UiEvent<> OnBegin;
    // A looping tween raises the second in place of the first.
    UiEvent<> onFinish;
    UiEvent<> onLoopFinish;

private:
    void OnCreated() override { Prepare(); }
    void OnEnabled() override;
    void OnLateFrame() override;

    void Prepare();
    void Start(bool reverse);
    TweenOperation* Find(TweenType type);
    template <class T>
    void SetKind(TweenType type, std::vector<T>& path, std::vector<T> points, Curve& pace,
                 std::optional<Curve> curve);
    void Apply(TweenType type, float progress);
    void ApplyAlpha(float alpha);

    Curve m_positionCurve;
    Curve m_scaleCurve;
    Curve m_alphaCurve;
    Curve m_rotationCurve;
    std::vector<Vec2> m_positions;
    std::vector<Vec2> m_scales;
    std::vector<float> m_alphas;
    std::vector<Vec3> m_rotations;
    // Plays whenever it becomes active.
    bool m_immediately = false;
    // Divides the frame time: 2 takes twice as long.
    float m_velocity = 1;
    bool m_reverse = false;
    bool m_loop = false;
    // Fades the object's own graphic, not its alpha group.
    bool m_imgAlpha = false;

    bool m_isRun = false;
    bool m_prepared = false;
    std::vector<TweenOperation> m_operations;
};

} // namespace client
