#pragma once

#include "client/ui/framework/UIEffectSortingOrder.h"

namespace client {

class UIEffectObject;

// Shows an effect in the middle of its widget.
class UIEffectBehaviour final : public Component {
public:
    // Sets the widget up for that effect, which may be played before it has loaded.
    static UIEffectBehaviour& Get(Object& target, int id, SortTypeEnum sortType);

    // While it plays, only a replay starts it again.
    void Play(bool replay);
    void Stop();
    bool IsLoop() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

    void MakeCopy();
    void ShowCopy();

    Handle<UIEffectSortingOrder> m_cacheSortingOrder;
    Handle<Object> m_effectInstance;
    Handle<UIEffectObject> m_effectObject;
    SortTypeEnum m_sortType = SortTypeEnum::FRONT;
    int m_effectId = 0;
    // In seconds.
    float m_startTime = 0;
    float m_lifetime = 0;
    bool m_play = false;
};

} // namespace client
