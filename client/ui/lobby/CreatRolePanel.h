#pragma once

#include "client/ui/framework/Panel.h"
#include "engine/ui/text/TextInput.h"

#include <array>
#include <memory>

namespace client {

class RenderObject;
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
    void OnUpdate() override;
    void RandomName();

    void RandomClick() { RandomName(); }
    void RoleClick(Object& pressed);
    void EnterGame();

    Handle<RoleRandomNameCfgLoader> randomloader;
    Handle<TextInput> input;
    int m_selectIndex = DefaultModel;
    // The role models turning in their cards; a card's picture stands in until its preview is made.
    Handle<Transform> preview1;
    Handle<Transform> preview2;
    std::array<std::shared_ptr<RenderObject>, 2> m_previews;
    std::array<bool, 2> m_previewShown{};
};

} // namespace client
