#pragma once

#include "client/core/Client.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace client {

// Makes the line on its object wobble between the object and a point ahead of it.
class LineRebdererAni final : public Component {
public:
    static void Describe(TypeBuilder<LineRebdererAni>& type);

    // Aims the far end.
    void DingDianGenSui();
    // The wave at a point, and a jitter.
    Vec3 PingPongPianYi(int i);
    Vec3 SuiJiPianYi() const;

    // In points.
    int lengthOfLineRenderer = 20;
    // The far end, relative to the first point.
    Vec3 DingDian{0};
    // The reach of the jitter and of the wave.
    Vec3 SuiJi{0};
    Vec3 PingPong{0};
    // How fast the points follow, and how fast the wave runs.
    float GenSuiSpeed = 3;
    float RaoDongSpeed = 0.1f;
    // Keeps the far end `DingDianJuli` ahead of the object.
    bool Follow = false;
    float DingDianJuli = 1;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Vec3 Step() const;
    Quat Heading() const;

    std::vector<Vec3> m_posDian;
};

} // namespace client
