/*
 * Shows one scrolling list that holds either diamond packs or offers of coins for diamonds, as
 * openType says. Init loads the rows of both, OnStart reads the mode and sets the number of cells,
 * and ItemShow fills each cell from the row at its index. For an offer, BuyClick keeps the row in
 * selectIndex and asks for confirmation, and SureClick sends the exchange; for a pack, BuyClick
 * only shows m_ExpectBG.
 */
#include "client/ui/economy/BuyDiamondPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameItemUtil.h"
#include "client/core/GameParamManager.h"
#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

namespace client {

using GameItemUtil::Translate;

void BuyDiamondPanelCell::Describe(TypeBuilder<BuyDiamondPanelCell>& type)
{
    type.Field("packButton", &BuyDiamondPanelCell::packButton);
}

// Cells are pooled and may come back from another row or mode. The parts of both modes are hidden
// here, and ItemShow turns on those that its mode needs.
void BuyDiamondPanelCell::Reset()
{
    LoopViewPoolCell::Reset();
    mBuyDiamondCfg = nullptr;
    SetActive(Widgets().diamond, false);
    SetActive(Widgets().nameButton, false);
    ShowPackButton(false);
}

void BuyDiamondPanel::Describe(TypeBuilder<BuyDiamondPanel>& type)
{
    HIDESEEK_HANDLERS(type, BuyClick, SureClick, CancelClick, CloseClick);
}

void BuyDiamondPanel::Init()
{
    // The list stays empty until OnStart knows the mode. The handler is set before that, since it
    // is what fills the cells.
    m_manifest.scrollView->Resume(0);
    m_manifest.scrollView->SetItemShowHandler(this, &BuyDiamondPanel::ItemShow);
    // Without its table a mode has no rows, and its list opens empty.
    if (const Handle<BuyDiamondCfgLoader> packs = ConfigManager::Get<BuyDiamondCfgLoader>()) {
        m_packs = packs->GetAllCfg();
        m_noAdverts = packs->GetNoads();
    }
    if (const Handle<DiamondReplaceGoldcoincfgLoader> offers =
            ConfigManager::Get<DiamondReplaceGoldcoincfgLoader>())
        m_offers = offers->GetAllCfg();
    m_player = KzNetObjectManager::MainPlayer();
}

void BuyDiamondPanel::OnStart()
{
    // 0 opens the packs and 1 the offers. Without a parameter openType keeps its value, which is
    // BuyDiamond in a new panel; a number outside the enum matches neither branch below, so the
    // title and the layout stay as they are.
    if (const CustomParam* data = Data(); data && data->Count() > 0)
        openType = static_cast<OpenType>(data->GetInt(0));
    const auto lay = [this](float left, float spacing) {
        if (!m_manifest.group)
            return;
        // Read back first, so that only the left edge changes and the other three keep their
        // values.
        Edges padding = m_manifest.group->Padding();
        padding.left = left;
        m_manifest.group->SetPadding(padding);
        m_manifest.group->SetSpacing(spacing);
    };
    if (openType == OpenType::BuyDiamond) {
        m_manifest.scrollView->Resume(static_cast<int>(m_packs.size()));
        SetActive(m_manifest.m_ExpectBG, false);
        SetLangUageText(m_manifest.title, "bbbdiamond");
        lay(0, 20);
    } else if (openType == OpenType::DiamondReplace) {
        m_manifest.scrollView->Resume(static_cast<int>(m_offers.size()));
        SetActive(m_manifest.m_ExpectBG, false);
        SetLangUageText(m_manifest.title, "bbbcoin");
        lay(132, 62);
    }
    SetActive(m_manifest.surebg, false);
}

// The index is checked against the rows of the current mode; a cell that fits neither branch stays
// as Reset left it, with both buttons hidden.
void BuyDiamondPanel::ItemShow(BuyDiamondPanelCell& cell, int index)
{
    cell.Reset();
    const auto& widgets = cell.Widgets();
    if (openType == OpenType::BuyDiamond && index >= 0 && index < static_cast<int>(m_packs.size())) {
        SetActive(widgets.nameButton, true);
        cell.ShowPackButton(true);
        cell.mBuyDiamondCfg = m_packs[index];
        if (!cell.mBuyDiamondCfg)
            return Log::Error("mBuyDiamondCfg为null");
        SetSimage(widgets.icon, cell.mBuyDiamondCfg->Icon);
        SetText(widgets.price, cell.mBuyDiamondCfg->Price);
        SetText(widgets.desc, Translate(cell.mBuyDiamondCfg->Name));
        SetText(widgets.amount, AmountOf(*cell.mBuyDiamondCfg));
        SetSimage(widgets.amountIcon, "diamond");
        // The packs are priced in yuan in the store.
        SetText(widgets.nameButton,
                GameItemUtil::Localize("diamond_pack_price",
                                       {Translate(std::to_string(cell.mBuyDiamondCfg->Price))}));
    } else if (openType == OpenType::DiamondReplace && index >= 0 &&
               index < static_cast<int>(m_offers.size())) {
        const DiamondReplaceGoldcoincfg& offer = *m_offers[index];
        SetActive(widgets.diamond, true);
        SetSimage(widgets.icon, offer.Icon);
        SetText(widgets.price, offer.Price);
        SetText(widgets.desc, Translate(offer.Name));
        SetText(widgets.amount, AmountOf(offer));
        SetSimage(widgets.amountIcon, "coin");
        // No widget of the manifest names the text on the diamond button, so it is searched for
        // under the button's first child. The count is tested before that child is asked for.
        if (widgets.diamond && widgets.diamond->Owner().ChildCount() > 0)
            SetText(widgets.diamond->Owner().Child(0).GetComponentInChildren<Text>(),
                    Translate(std::to_string(offer.Price)));
    }
}

// "300" or, with a bonus, "300 + 30".
std::string BuyDiamondPanel::AmountOf(const BuyDiamondCfg& row)
{
    return row.AddNum > 0 ? fmt::format("{} + {}", row.Num, row.AddNum) : std::to_string(row.Num);
}

void BuyDiamondPanel::BuyClick(Object& pressed)
{
    if (openType == OpenType::BuyDiamond) {
        // No order is sent for a pack, and selectIndex is left alone.
        SetActive(m_manifest.m_ExpectBG, true);
        return;
    }
    // A mode the panel does not know offers nothing, even in cells left from an earlier opening.
    if (openType != OpenType::DiamondReplace)
        return;
    // The list is asked about the object two levels above the pressed button. If there is none,
    // the index is -1 and the press does nothing.
    const Object* parent = pressed.Parent();
    Object* grandparent = parent ? parent->Parent() : nullptr;
    const int index = grandparent ? m_manifest.scrollView->GetIndex(*grandparent) : -1;
    if (index != -1 && index < static_cast<int>(m_offers.size())) {
        SetActive(m_manifest.surebg, true);
        // Kept for SureClick, which is not told which cell was pressed.
        selectIndex = index;
        const DiamondReplaceGoldcoincfg& offer = *m_offers[index];
        // The question gives the total, where the cell shows the bonus apart: a Price of 10, a Num
        // of 300 and an AddNum of 30 put 10 and 330 into the text.
        SetText(m_manifest.sureText,
                GameItemUtil::Localize("exchange_sure", {std::to_string(offer.Price),
                                                         std::to_string(offer.Num + offer.AddNum)}));
    }
}

void BuyDiamondPanel::SureClick()
{
    // -1 means that no offer has been chosen yet. Only the row's ID is sent, without the price or
    // the sum.
    if (selectIndex != -1 && selectIndex < static_cast<int>(m_offers.size()))
        NetworkManager::SendCustom(CLIENT_CUSTOMMSG_EXCHANGE_GOLD_COIN, m_offers[selectIndex]->ID);
    SetActive(m_manifest.surebg, false);
}

void BuyDiamondPanel::CancelClick()
{
    // selectIndex keeps its value, which does no harm: BuyClick sets it again whenever it shows
    // the confirmation.
    SetActive(m_manifest.surebg, false);
}

void BuyDiamondPanel::CloseClick()
{
    PanelManager::ClosePanel("BuyDiamondPanel", true);
}

void BuyDiamondPanel::OnUpdate()
{
    if (!m_noAdvertsCell || !m_manifest.scrollView || !m_manifest.scrollView->Owner().IsActiveInHierarchy() ||
        !m_player)
        return;
    if (m_player->GetPropInt("HasBuyADS") > 0) {
        m_noAdvertsCell->Owner().Destroy();
        // Cleared along with the object, so that the test above ends later frames early and the
        // cell is not destroyed twice.
        m_noAdvertsCell = nullptr;
    }
}

} // namespace client
