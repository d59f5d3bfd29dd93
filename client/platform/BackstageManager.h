#pragma once

#include "client/core/ManagerTemplate.h"

#include <queue>

namespace client {

// Tells the match's countdowns to catch up when the game comes back to the front: RefreshTime, once the
// loading panel has gone, if the game was in a match when it was last sampled.
class BackstageManager final : public ManagerTemplate<BackstageManager> {
public:
    // Seconds in WORLD before the start-up's own focus changes stop counting.
    static constexpr float GracePeriod = 11;

    // Notes whether the current scene is a match. The world state calls it on every entry.
    static void SetBackgroundStatus();
    static void Add_Back_To_Front_Queue() { Self().m_back_to_front_queue.push(1); }
    static void Send_Goto_Background_Msg();
    static void DestroyThis();

private:
    void InitManager() override { SampleScene(); }
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void SampleScene();

    int m_IsCountDown = 0;
    std::queue<int> m_back_to_front_queue;
    bool m_isBackstage = true;
    float m_Time = 0;
};

} // namespace client
