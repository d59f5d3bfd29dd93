/*
 * Lets the player choose a name and a role model and sends both to the server. Opening it draws a
 * random name, selects the default model and starts loading two model previews; the frame update
 * then puts each finished preview in the place of its card's still picture. The buttons only
 * change the name field and m_selectIndex, which EnterGame reads when the player confirms.
 */
#include "client/ui/lobby/CreatRolePanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/RoleTables.h"
#include "client/fx/preview/PrefabRenderObject.h"
#include "client/fx/preview/RenderRotation.h"
#include "client/fx/preview/RenderTextureManager.h"
#include "client/net/NetworkManager.h"
#include "engine/base/Strings.h"
#include "engine/host/Device.h"
#include "engine/host/Settings.h"

#include <fmt/format.h>

#include <cctype>

namespace client {

void CreatRolePanel::Describe(TypeBuilder<CreatRolePanel>& type)
{
    HIDESEEK_HANDLERS(type, RandomClick, RoleClick, EnterGame);
    type.Field("input", &CreatRolePanel::input);
    type.Field("preview1", &CreatRolePanel::preview1);
    type.Field("preview2", &CreatRolePanel::preview2);
}

int CreatRolePanel::ModelOf(std::string_view controlName)
{
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold for bytes beyond ASCII.
    if (controlName.empty() || !std::isdigit(static_cast<unsigned char>(controlName.back())))
        return -1;
    // Only the last character counts: "role2" gives 2, and "role12" gives 2 as well.
    return controlName.back() - '0';
}

void CreatRolePanel::Init()
{
    randomloader = ConfigManager::Get<RoleRandomNameCfgLoader>();
}

void CreatRolePanel::OnStart()
{
    RandomName();
    if (m_manifest.menlisten)
        m_manifest.menlisten->DoSelect();
    // Assigned after DoSelect, so the default stands even if that selection has already run
    // RoleClick.
    m_selectIndex = DefaultModel;
    const Handle<RoleKeyCfgLoader> roles = ConfigManager::Get<RoleKeyCfgLoader>();
    const Handle<Transform> widgets[] = {preview1, preview2};
    for (std::size_t i = 0; i < m_previews.size(); ++i) {
        // Rows of the table count from 1: preview slot 0 shows role 1 and slot 1 shows role 2.
        const RoleKeyCfg* role = roles ? roles->GetConfig(static_cast<int>(i) + 1) : nullptr;
        if (!widgets[i] || m_previews[i] || !role)
            continue;
        // The bundle's name is in lower case while the model keeps its own: a Controller of "Abc"
        // gives the model "Role_Abc" in "models/role_role_abc.bundle".
        const std::string model = "Role_" + role->Controller;
        m_previews[i] = RenderTextureManager::RenderMultiPrefab(
            fmt::format("models/role_{}.bundle", ToLower(model)), model, Vec3(0), Vec3(0), "", false, 15);
    }
}

void CreatRolePanel::OnUpdate()
{
    const Handle<Transform> widgets[] = {preview1, preview2};
    for (std::size_t i = 0; i < m_previews.size(); ++i) {
        if (m_previewShown[i] || !m_previews[i] || !m_previews[i]->IsDone())
            continue;
        // Marked before the checks below, so a preview that finished without a usable model is not
        // tried again in every frame; its card then keeps the still picture.
        m_previewShown[i] = true;
        auto* prefab = dynamic_cast<PrefabRenderObject*>(m_previews[i].get());
        const Handle<RenderRotation> rotation =
            widgets[i] ? widgets[i]->GetComponent<RenderRotation>() : nullptr;
        if (!prefab || !prefab->RenderModel() || !rotation)
            continue;
        prefab->SetTexture();
        prefab->RenderModel()->Owner().SetActive(true);
        rotation->SetRenderObject(m_previews[i]);
        SetActive(widgets[i], true);
        if (const Object* card = widgets[i]->Owner().Parent())
            SetActive(card->Find("still"), false);
    }
}

void CreatRolePanel::RandomName()
{
    if (!randomloader || !input)
        return;
    const SystemLanguage language = Device::Info().language;
    const bool chinese = language == SystemLanguage::Chinese ||
                         language == SystemLanguage::ChineseSimplified ||
                         language == SystemLanguage::ChineseTraditional;
    input->SetText(chinese ? randomloader->RandomRoleName() : randomloader->RandomEnglishName());
}

void CreatRolePanel::RoleClick(Object& pressed)
{
    // A control whose name does not end in a digit leaves the earlier choice as it was.
    if (const int model = ModelOf(pressed.Name()); model >= 0)
        m_selectIndex = model;
}

// The server judges the name; its refusal comes back as a toast.
void CreatRolePanel::EnterGame()
{
    if (!input || input->GetText().empty())
        return;
    const std::string name = input->GetText();
    NetworkManager::SetUserType(NetworkUserType::CreateRole);
    NetworkManager::CreateRole(0, name, m_selectIndex);
    // Saved as soon as the request is made, so the setting holds the last name asked for, whatever
    // the server answers.
    Settings::SetString("RoleName", name);
}

} // namespace client
