/*
 * Shows a horizontal list of received items, each with a picture and a count. OnStart turns the
 * flat integers of the panel's data into id and count pairs, then sizes the list, which calls
 * ItemShow for its cells. ItemShow looks an id up among the items first and among the equipment
 * second.
 */
#include "client/ui/economy/GetItemPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/EconomyTables.h"
#include "client/fx/AudioManager.h"
#include "engine/render/Camera.h"

namespace client {

// The icon too, so that an id that no table knows leaves the cell empty rather than showing another's icon.
void GetItemPanelCell::Reset()
{
    LoopViewPoolCell::Reset();
    SetActive(Widgets().icon, false);
    SetText(Widgets().desc, "");
    SetText(Widgets().name, "");
}

// The icon is switched on here because Reset leaves it off.
void GetItemPanelCell::SetItemInfo(std::string_view image, std::string_view desc)
{
    SetActive(Widgets().icon, true);
    SetSimage(Widgets().icon, image);
    SetText(Widgets().desc, desc);
}

void GetItemPanel::Describe(TypeBuilder<GetItemPanel>& type)
{
    HIDESEEK_HANDLERS(type, SureClick, SureClick2);
}

void GetItemPanel::Init()
{
    m_manifest.scrollView->Resume(0);
    m_manifest.scrollView->SetItemShowHandler(this, &GetItemPanel::ItemShow);
    m_itemLoader = ConfigManager::Get<ItemMainCfgLoader>();
    m_equipLoader = ConfigManager::Get<EquipMainCfgLoader>();
}

// The list is filled also without data, so that the items of an earlier opening do not stay.
void GetItemPanel::OnStart()
{
    m_items.clear();
    // The integers are taken two at a time, and a last id without a partner gets the count 0: 7,
    // 3, 9 becomes item 7 with count 3 and item 9 with count 0.
    if (const CustomParam* data = Data())
        for (int i = 0; i < data->Count(); i += 2)
            m_items.push_back({data->GetInt(i), i + 1 < data->Count() ? data->GetInt(i + 1) : 0});
    // Comes after m_items is filled, since ItemShow reads it by index.
    m_manifest.scrollView->Resume(static_cast<int>(m_items.size()));
    if (const Handle<Camera> camera = PanelManager::UiCamera())
        AudioManager::PlayAudio(RewardSound, camera->GetTransform());
}

void GetItemPanel::ItemShow(GetItemPanelCell& cell, int index)
{
    cell.Reset();
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return;
    const Item& item = m_items[index];
    // The item table wins when both tables know an id.
    if (const ItemMainCfg* row = m_itemLoader ? m_itemLoader->GetValue(item.id) : nullptr) {
        cell.SetItemInfo(row->Photo, std::to_string(item.num));
    } else if (const EquipMainCfg* equip = m_equipLoader ? m_equipLoader->GetValue(item.id) : nullptr) {
        cell.SetItemInfo(equip->Photo, std::to_string(item.num));
        // Only equipment of this type shows a name; for other things the text stays empty from
        // Reset.
        if (equip->EquipType == "Ruby")
            SetLangUageText(cell.Widgets().name, equip->Desc);
    }
}

void GetItemPanel::SureClick()
{
    PanelManager::ClosePanel("GetItemPanel", true);
}

void GetItemPanel::SureClick2()
{
    PanelManager::ClosePanel("GetADSPanel", true);
}

} // namespace client
