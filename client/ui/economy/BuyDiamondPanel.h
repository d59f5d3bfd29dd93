#pragma once

#include "client/config/EconomyTables.h"
#include "client/ui/framework/Panel.h"
#include "engine/ui/layout/StackLayout.h"

namespace client {

struct BuyDiamondPanelCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, price);
    HIDESEEK_WIDGET(Text, desc);
    HIDESEEK_WIDGET(Text, nameButton);
    HIDESEEK_WIDGET(Transform, diamond);
    // What the pack or offer gives, beside what it costs.
    HIDESEEK_WIDGET(Text, amount);
    HIDESEEK_WIDGET(SImage, amountIcon);
};

// A pack of diamonds, or an offer of gold coins for diamonds.
class BuyDiamondPanelCell final : public Cell<BuyDiamondPanelCellManifest> {
public:
    static void Describe(TypeBuilder<BuyDiamondPanelCell>& type);

    void Reset() override;
    void ShowPackButton(bool shown) { SetActive(packButton, shown); }

    const BuyDiamondCfg* mBuyDiamondCfg = nullptr;

private:
    // The pack's button, which shows with its text.
    Handle<Transform> packButton;
};

struct BuyDiamondPanelManifest : Manifest {
    HIDESEEK_WIDGET(LoopHorizontalScrollView, scrollView);
    HIDESEEK_WIDGET(Transform, m_ExpectBG);
    HIDESEEK_WIDGET(Text, title);
    HIDESEEK_WIDGET(RowLayout, group);
    HIDESEEK_WIDGET(Transform, surebg);
    // The confirmation's question, which names both sums.
    HIDESEEK_WIDGET(Text, sureText);
};

// Diamond packs, which this build does not sell, or the exchange of diamonds for gold coins. The result of an
// exchange comes back as changes of the player's currencies.
class BuyDiamondPanel final : public Panel<BuyDiamondPanelManifest> {
public:
    enum class OpenType { BuyDiamond, DiamondReplace };

    static void Describe(TypeBuilder<BuyDiamondPanel>& type);

    OpenType GetOpenType() const { return openType; }
    int GetSelectIndex() const { return selectIndex; }

private:
    void Init() override;
    void OnStart() override;
    void OnUpdate() override;

    void ItemShow(BuyDiamondPanelCell& cell, int index);
    static std::string AmountOf(const BuyDiamondCfg& row);
    void BuyClick(Object& pressed);
    void SureClick();
    void CancelClick();
    void CloseClick();

    ConfigRows<BuyDiamondCfg> m_packs;
    ConfigRows<DiamondReplaceGoldcoincfg> m_offers;
    const BuyDiamondCfg* m_noAdverts = nullptr;
    // Nothing fills this: the remove-adverts product is not on sale here.
    Handle<BuyDiamondPanelCell> m_noAdvertsCell;
    OpenType openType = OpenType::BuyDiamond;
    int selectIndex = -1;
    std::shared_ptr<KzNetObject> m_player;
};

} // namespace client
