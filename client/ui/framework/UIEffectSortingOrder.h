#pragma once

#include "client/core/Client.h"
#include "engine/scene/Object.h"

namespace client {

class UIBase;

enum class SortTypeEnum { FRONT, BACK };

// Keeps the renderers below its widget just in front of their panel, or just behind it.
class UIEffectSortingOrder final : public Component {
public:
    static void Describe(TypeBuilder<UIEffectSortingOrder>& type);

    void StartUpSort(SortTypeEnum sortType);
    // Has the order applied again, also to renderers that are new.
    void Reset() { m_currOrder = 0; }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    // In front, without anyone asking.
    bool m_immediately = false;
    int m_currOrder = 0;
    Handle<UIBase> m_rootui;
    SortTypeEnum m_sortType = SortTypeEnum::FRONT;
};

} // namespace client
