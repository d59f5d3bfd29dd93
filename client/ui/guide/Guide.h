#pragma once

#include "client/core/Client.h"
#include "engine/scene/TypeRegistry.h"

#include <string_view>

namespace client {

class NewGuidePanel;

// The words of the tutorial's script. The step table names these methods; each takes one text and acts on the
// open tutorial panel. Actions answer true; a condition answers whether it holds, and false without a panel.
class Guide final : public Tracked {
public:
    // Every method takes a text and gives a truth value, so that any of them can be called by name.
    using Method = Delegate<bool(std::string_view)>;

    static void Describe(TypeBuilder<Guide>& type);
    // Empty when the name is empty or Guide has no such method.
    Method Find(std::string_view name);

    bool ShowSmallHint(std::string_view arg);
    bool ShowSmallHintAndHp(std::string_view arg);
    bool ShowSmallHintByEntity(std::string_view arg);
    bool CloseInteractionHint(std::string_view arg);
    bool ShowBigHint(std::string_view arg);
    bool HideBigHint(std::string_view arg);
    bool ShowBigHintAndTips(std::string_view arg);
    bool HideBigHintAndTips(std::string_view arg);
    bool ShowTip(std::string_view arg);
    bool HideTips(std::string_view arg);

    bool IsMove(std::string_view arg);
    bool IsRotate(std::string_view arg);
    bool RightRotate(std::string_view arg);
    bool LeftRotate(std::string_view arg);
    bool BtnClick(std::string_view arg);
    bool Click(std::string_view arg);
    bool IsLock(std::string_view arg);
    bool CameraClick(std::string_view arg);
    bool YiZiTirgger(std::string_view arg);
    bool HiderTrigger(std::string_view arg);
    bool HidePointTrigger(std::string_view arg);
    bool MovePoint(std::string_view arg);
    bool HitTrigger(std::string_view arg);
    bool PoliceAttack(std::string_view arg);
    bool CanNextGuide(std::string_view arg);

private:
    // The open tutorial panel, found again once the last one is gone.
    NewGuidePanel* PanelCheck();

    Handle<NewGuidePanel> m_panel;
};

} // namespace client
