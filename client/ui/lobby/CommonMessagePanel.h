#pragma once

#include "client/ui/framework/Panel.h"

#include <string_view>

namespace client {

struct CommonMessagePanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, msg);
};

// A question with two answers.
class CommonMessagePanel final : public Panel<CommonMessagePanelManifest> {
public:
    static void Describe(TypeBuilder<CommonMessagePanel>& type);

    // Right after opening. Either action may be empty; `sure` runs after the box has closed, `cancle` before.
    void InitPanel(Delegate<void()> sure, Delegate<void()> cancle, std::string_view msg);

private:
    void SureClick();
    void CancleClick();

    Delegate<void()> m_sure;
    Delegate<void()> m_canvel;
};

} // namespace client
