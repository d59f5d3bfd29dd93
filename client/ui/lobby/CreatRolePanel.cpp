#include "client/ui/lobby/CreatRolePanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/RoleTables.h"
#include "client/net/NetworkManager.h"
#include "engine/host/Device.h"
#include "engine/host/Settings.h"

#include <cctype>

namespace client {

void CreatRolePanel::Describe(TypeBuilder<CreatRolePanel>& type)
{
    HIDESEEK_HANDLERS(type, RandomClick, RoleClick, EnterGame);
    type.Field("input", &CreatRolePanel::input);
}

int CreatRolePanel::ModelOf(std::string_view controlName)
{
    if (controlName.empty() || !std::isdigit(static_cast<unsigned char>(controlName.back())))
        return -1;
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
    m_selectIndex = DefaultModel;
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
    Settings::SetString("RoleName", name);
}

} // namespace client
