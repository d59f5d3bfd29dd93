#pragma once

#include "client/ui/framework/Panel.h"

namespace client {

// The offer of diamonds for a video.
class RewardScreen final : public Component, private WidgetHelpers {
public:
    static void Describe(TypeBuilder<RewardScreen>& type);

    void Open();

private:
    Handle<Text> m_SignText;
    Handle<Text> m_RewardScreenText;
    Handle<TriggerListener> m_SignButtong;
};

} // namespace client
