#pragma once

#include "client/ui/framework/Panel.h"

namespace client {

class ItemMainCfgLoader;
class EquipMainCfgLoader;

struct GetItemPanelCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, desc);
    HIDESEEK_WIDGET(Text, name);
};

// One thing received, with its count.
class GetItemPanelCell final : public Cell<GetItemPanelCellManifest> {
public:
    void Reset() override;
    void SetItemInfo(std::string_view image, std::string_view desc);
};

struct GetItemPanelManifest : Manifest {
    HIDESEEK_WIDGET(LoopHorizontalScrollView, scrollView);
};

// What the player has just received. The data is pairs of ints: an item's id and its count.
class GetItemPanel final : public Panel<GetItemPanelManifest> {
public:
    struct Item {
        int id = 0;
        int num = 0;
    };

    static constexpr int RewardSound = 310141;

    static void Describe(TypeBuilder<GetItemPanel>& type);

    const std::vector<Item>& Items() const { return m_items; }

private:
    void Init() override;
    void OnStart() override;
    void ItemShow(GetItemPanelCell& cell, int index);
    void SureClick();
    void SureClick2();

    std::vector<Item> m_items;
    Handle<ItemMainCfgLoader> m_itemLoader;
    Handle<EquipMainCfgLoader> m_equipLoader;
};

} // namespace client
