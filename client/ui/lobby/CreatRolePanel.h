#pragma once

#include "client/ui/framework/Panel.h"
#include "engine/ui/text/TextInput.h"

namespace client {

class RoleRandomNameCfgLoader;

struct CreatRolePanelManifest : Manifest {
    HIDESEEK_WIDGET(TriggerListener, menlisten);
};

// A first role for an account that has none: a name, drawn or typed, and one of the role models.
class CreatRolePanel final : public Panel<CreatRolePanelManifest> {
public:
    static constexpr int DefaultModel = 2;

    static void Describe(TypeBuilder<CreatRolePanel>& type);

    // The model that a control chooses: the digit its name ends in, or -1.
    static int ModelOf(std::string_view controlName);

    void CreatEntity(int index) { m_selectIndex = index; }

private:
    void Init() override;
    void OnStart() override;
    void RandomName();

    void RandomClick() { RandomName(); }
    void RoleClick(Object& pressed);
    void EnterGame();

    Handle<RoleRandomNameCfgLoader> randomloader;
    Handle<TextInput> input;
    int m_selectIndex = DefaultModel;
};

} // namespace client
