#include "client/ui/lobby/CommonMessagePanel.h"

#include "engine/base/Log.h"

namespace client {

void CommonMessagePanel::Describe(TypeBuilder<CommonMessagePanel>& type)
{
    HIDESEEK_HANDLERS(type, SureClick, CancleClick);
}

void CommonMessagePanel::InitPanel(Delegate<void()> sure, Delegate<void()> cancle, std::string_view msg)
{
    m_sure = std::move(sure);
    m_canvel = std::move(cancle);
    SetText(m_manifest.msg, msg);
}

// The box is gone before the answer runs, so the answer may open another.
void CommonMessagePanel::SureClick()
{
    const Delegate<void()> sure = m_sure;
    PanelManager::ClosePanel("CommonMessagePanel");
    if (sure)
        sure();
}

void CommonMessagePanel::CancleClick()
{
    const Delegate<void()> cancel = m_canvel;
    if (cancel)
        cancel();
    PanelManager::ClosePanel("CommonMessagePanel");
}

} // namespace client
