/*
 * Runs the lottery page: it checks a draw against the player's balance, sends the request, and
 * shows the rewards when the server's list arrives. The draw handlers change no balance
 * themselves; results come back through OnLotteryList, which feeds the history, the reward list or
 * the single-reward view. A second flow keeps the free draw's cooldown: SetFreeState works it out
 * from server time and UpdateCountdown runs it down frame by frame, both through ResidueTime,
 * ctimer and CanFree. A third flow follows the draw vouchers in the tool box, by view changes and
 * by the property changes of one watched stack.
 */
#include "client/config/ConfigManager.h"
#include "client/config/EconomyTables.h"
#include "client/core/ClockText.h"
#include "client/core/GameItemUtil.h"
#include "client/core/GameParamManager.h"
#include "client/fx/AudioManager.h"
#include "client/fx/preview/RenderTextureManager.h"
#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/KzNetView.h"
#include "client/net/NetworkManager.h"
#include "client/net/ServerTimeManager.h"
#include "client/ui/economy/RewardedVideo.h"
#include "client/ui/economy/WareHousePanel.h"
#include "client/ui/framework/UIEffectBehaviour.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

// The lottery page of the warehouse.
namespace client {

using GameItemUtil::Translate;
namespace {

constexpr int DrawEffect = 5000001;
constexpr int DrawSound = 310142;
// Fragments are shown as an amount instead of a translated name with a rarity colour, so the
// display code tests for this id.
constexpr std::string_view Fragments = "debris";

// The values 0, 1 and 2 are passed to GetCfg as row ids, so the order here must match the lottery
// table.
enum LotteryRow { FragmentRow, GoldRow, DiamondRow };

std::string Times(std::string_view count)
{
    return fmt::format("x{}", count);
}

} // namespace

// An unknown type gives no colour, and the callers then leave the label's colour as it is.
std::optional<Color> WareHousePanel::RarityColor(std::string_view itemType)
{
    if (itemType == "Prop_N")
        return Color::White;
    if (itemType == "Prop_R")
        return Color(0, 1, 0, 1);
    if (itemType == "Prop_SR")
        return Color::Parse("#511BE0");
    if (itemType == "Prop_SSR")
        return Color::Parse("#EF6C1D");
    return std::nullopt;
}

int WareHousePanel::PriceOf(Target button) const
{
    // The price is taken from the button's own label, which SetPrices filled with a plain number.
    // A missing label or text that does not parse counts as 0.
    const Handle<Text> price = Target(button, "price").Get<Text>();
    return price ? ParseNumber<int>(price->GetText()).value_or(0) : 0;
}

int WareHousePanel::SortingOrderOrZero() const
{
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

void WareHousePanel::SetPrices()
{
    if (!m_lottery)
        return;
    const auto price = [](Target button, int value) {
        if (const Handle<Text> text = Target(button, "price").Get<Text>())
            text->SetText(std::to_string(value));
    };
    if (const LotterCfg* fragment = m_lottery->GetCfg(FragmentRow)) {
        price(m_manifest.fragment, fragment->OnePrice);
        // The cooldown is in seconds. SetFreeState and OpenCanFree both start from it, so prices
        // must be set before either runs.
        coolTime = fragment->CoolTime;
    }
    if (const LotterCfg* gold = m_lottery->GetCfg(GoldRow)) {
        price(m_manifest.goldone, gold->OnePrice);
        price(m_manifest.goldten, gold->TenPrice);
    }
    if (const LotterCfg* diamond = m_lottery->GetCfg(DiamondRow)) {
        price(m_manifest.diamone, diamond->OnePrice);
        price(m_manifest.diaten, diamond->TenPrice);
    }
}

void WareHousePanel::ShowRemaining(int count)
{
    SetText(m_manifest.redisuetime, Translate("draw_freeopen_remain") + std::to_string(count));
}

void WareHousePanel::SetFreeState()
{
    // Without a player the count is 0, so the code below the early return can use m_player without
    // a check.
    const int count = m_player ? m_player->GetPropInt("FragmentCount") : 0;
    if (count <= 0) {
        SetActive(m_manifest.fragment, true);
        SetActive(m_manifest.freeopen, false);
        SetActive(m_manifest.freehint, true);
        SetActive(m_manifest.redisuetime, false);
        CanFree = false;
        return;
    }
    const std::int64_t since = ServerTimeManager::GetServerTime() - m_player->GetPropLong("FragmentLastTime");
    // Server times are in milliseconds. With a cooldown of 300 and a last draw 120000 ms ago, 300
    // - 120 leaves 180 seconds; after 400000 ms the result is -100 and the draw is free.
    ResidueTime = coolTime - static_cast<int>(since / 1000);
    ctimer = 0;
    CanFree = ResidueTime <= 0;
    SetActive(m_manifest.fragment, !CanFree);
    SetActive(m_manifest.freeopen, CanFree);
    SetActive(m_manifest.redisuetime, true);
    SetActive(m_manifest.freehint, false);
    // During a cooldown the label is left to UpdateCountdown, which writes the time on its next
    // call.
    if (CanFree)
        ShowRemaining(count);
}

void WareHousePanel::UpdateCountdown(float seconds)
{
    // A positive ResidueTime means a countdown is running. It stays fixed while ctimer grows, and
    // their difference is the time left.
    if (ResidueTime <= 0)
        return;
    ctimer += seconds;
    if (ctimer <= static_cast<float>(ResidueTime)) {
        // With 180 seconds to wait and 30.5 gone, 149.5 is cut to 149 and shown in minutes; from
        // 3600 seconds up, hours are shown as well.
        const auto wait = static_cast<std::int64_t>(static_cast<float>(ResidueTime) - ctimer);
        SetText(m_manifest.redisuetime,
                Translate("draw_freeopen_time") +
                    ClockText(wait, wait >= 3600 ? ClockParts::Hours : ClockParts::Minutes));
        return;
    }
    // The count is read again at the end of the wait, since it may have changed meanwhile. With
    // none left CanFree stays false, and the paid button remains.
    const int count = m_player ? m_player->GetPropInt("FragmentCount") : 0;
    if (count > 0)
        CanFree = true;
    SetActive(m_manifest.fragment, !CanFree);
    SetActive(m_manifest.freeopen, CanFree);
    SetActive(m_manifest.redisuetime, CanFree);
    ShowRemaining(count);
    // Marks the countdown as finished, so this block does not run again on the next frame.
    ResidueTime = 0;
}

void WareHousePanel::OpenCanFree()
{
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_FRAGMENT_PAY, CustomParam());
    CanFree = false;
    ctimer = 0;
    // The cooldown starts again at once, without waiting for the server's answer, and
    // UpdateCountdown takes over from the next frame.
    ResidueTime = coolTime;
    SetActive(m_manifest.fragment, true);
}

// A free draw and a paid one send the same request; the server tells them apart.
void WareHousePanel::FragmentClick()
{
    // A free draw sends nothing here; it asks for the rewarded video instead, and OpenCanFree
    // sends the request.
    if (CanFree)
        return RequestRewardedVideo(AdvertType::OpenCanFree);
    if (!m_player || m_player->GetPropInt("GoldCoin") < PriceOf(m_manifest.fragment))
        return GameParamManager::ShowClientSystemMessage("noenoughcoin");
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_FRAGMENT_PAY, CustomParam());
}

void WareHousePanel::GoldCoinClick(Object& pressed)
{
    const int gold = m_player ? m_player->GetPropInt("GoldCoin") : 0;
    if (pressed.Name() == "one") {
        // A voucher covers a single draw but not ten: with one voucher and no gold, "one" is sent
        // while "ten" ends at the message below.
        if (m_voucherCount > 0 || gold >= PriceOf(pressed))
            return NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GOLDCOIN_PAY, 1);
    } else if (pressed.Name() == "ten") {
        if (gold >= PriceOf(pressed))
            return NetworkManager::SendCustom(CLIENT_CUSTOMMSG_GOLDCOIN_PAY, 10);
    } else {
        return;
    }
    GameParamManager::ShowClientSystemMessage("noenoughcoin");
}

void WareHousePanel::DiamondClick(Object& pressed)
{
    // The button's object name decides the number of draws, and a button with another name is
    // ignored without a message.
    const int count = pressed.Name() == "one" ? 1 : pressed.Name() == "ten" ? 10 : 0;
    if (count == 0)
        return;
    if (!m_player || m_player->GetPropInt("Diamonds") < PriceOf(pressed))
        return GameParamManager::ShowClientSystemMessage("noenoughdiamond");
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_DIAMONDS_PAY, count);
}

void WareHousePanel::OnLotteryList(SERVER_CUSTOM_MESSAGE_ENUM /*id*/, CustomParam& args)
{
    rewardNameList.clear();
    chipList.clear();
    Is_One = false;
    // From index 2 the arguments are pairs of name and count. "hat", 1, "debris", 5 becomes the
    // rewards "hat" and "debris,5". A last name without a count is taken with 0.
    for (int i = 2; i < args.Count(); i += 2) {
        const std::string name = args.GetString(i);
        const int count = i + 1 < args.Count() ? args.GetInt16(i + 1) : 0;
        // Room is made before each push, so the oldest lines drop out and the history stays within
        // HistoryKept.
        while (resultList.size() >= HistoryKept)
            resultList.pop_front();
        resultList.push_back({name, count, name});
        rewardNameList.push_back(count > 1 ? fmt::format("{},{}", name, count) : name);
    }
    // The history is refreshed before the early return below, so it stays in step with resultList
    // even when the message holds no rewards.
    m_manifest.resultView->Resume(static_cast<int>(resultList.size()));
    if (rewardNameList.empty())
        return;

    SetActive(m_manifest.showeft, true);
    if (m_manifest.showeft && m_manifest.showeft->Owner().ChildCount() > 0)
        UIEffectBehaviour::Get(m_manifest.showeft->Owner().Child(0), DrawEffect, SortTypeEnum::FRONT)
            .Play(true);
    if (const Handle<Camera> camera = PanelManager::UiCamera())
        AudioManager::PlayAudio(DrawSound, camera->GetTransform());

    if (rewardNameList.size() > 1) {
        SetActive(m_manifest.one, false);
        SetActive(m_manifest.rewardview, true);
        m_manifest.rewardview->Resume(static_cast<int>(rewardNameList.size()));
    } else {
        SetActive(m_manifest.one, true);
        SetActive(m_manifest.rewardview, false);
        std::string asset = rewardNameList.front();
        std::string count;
        // Undoes the joining above: "debris,5" gives two parts, while a plain name gives one and
        // leaves the count empty.
        if (const std::vector<std::string> parts = Split(asset, ','); parts.size() == 2) {
            asset = parts[0];
            count = parts[1];
        }
        // Without a count the number of the last draw would stay on show.
        const Target num(m_manifest.one, "num");
        SetActive(num, true);
        SetText(num, count);
        Object* label = m_manifest.one && m_manifest.one->Owner().ChildCount() > 0
                            ? &m_manifest.one->Owner().Child(0)
                            : nullptr;
        const Handle<Text> text = label ? label->GetComponentInChildren<Text>() : nullptr;
        if (asset == Fragments) {
            SetTextColor(text, Color::White);
            SetText(text, count.empty() ? "x" : Times(count));
        } else {
            if (m_items)
                if (const std::optional<Color> color = RarityColor(m_items->GetItemType(asset)))
                    SetTextColor(text, *color);
            SetText(text, Translate(asset));
        }
        One_RenderObject = RenderTextureManager::RenderPrefab(
            fmt::format("models/role_{}.bundle", ToLower(asset)), asset, Vec3(0), Vec3(0), 30, true, false);
        // Tells UpdateSingleReward to start polling, which it does until this render is done.
        Is_One = true;
    }
    if (!chipList.empty())
        m_manifest.chipview->Resume(static_cast<int>(chipList.size()));
}

void WareHousePanel::UpdateSingleReward()
{
    if (!Is_One || !One_RenderObject || !One_RenderObject->IsDone() || !m_manifest.one)
        return;
    m_manifest.one->SetRenderObject(One_RenderObject);
    SetActive(m_manifest.one, true);
    const int order = SortingOrderOrZero() + 3;
    // The canvas is added for the first single reward and reused for later ones, as a second one
    // must not be added to the same object.
    if (!m_manifest.one->GetComponent<Canvas>()) {
        Canvas& canvas = m_manifest.one->Owner().AddComponent<Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(order);
    }
    // Cleared once shown, so that the work is done one time per draw.
    Is_One = false;
}

void WareHousePanel::ResultShow(TwistCell& cell, int index)
{
    cell.Reset();
    if (index < 0 || index >= static_cast<int>(resultList.size()))
        return;
    const ResultInfo& line = resultList[index];
    std::string name = Translate(line.name);
    std::string map = line.mapname;
    // OnLotteryList stores the reward's full name as mapname, so the map is the part before the
    // first underscore: "Forest_Chair" shows the translation of "Forest". A name without an
    // underscore is shown as it is.
    if (const std::vector<std::string> parts = Split(line.mapname, '_'); parts.size() >= 2)
        map = Translate(parts[0]);
    // Fragments belong to no map, so their translated name moves to the map column and the amount,
    // such as "x5", takes the name's place.
    if (line.name == Fragments) {
        map = name;
        name = Times(std::to_string(line.num));
    }
    cell.SetInfo(name, "", map);
}

void WareHousePanel::RewardShow(RewardItemCell& cell, int index)
{
    if (index < 0 || index >= static_cast<int>(rewardNameList.size()))
        return;
    cell.Reset();
    PanelLayer = SortingOrderOrZero();
    std::string asset = rewardNameList[index];
    // "debris,5" shows 5 and previews "debris"; an entry without a count shows its translated
    // name, coloured by rarity where that is known.
    if (const std::vector<std::string> parts = Split(asset, ','); parts.size() == 2) {
        asset = parts[0];
        SetText(cell.Widgets().num, parts[1]);
    } else {
        if (m_items)
            if (const std::optional<Color> color = RarityColor(m_items->GetItemType(asset)))
                SetTextColor(cell.Widgets().num, *color);
        SetText(cell.Widgets().num, Translate(asset));
    }
    cell.StartPreview(asset, PanelLayer);
}

void WareHousePanel::ChipShow(ChipItemCell& cell, int index)
{
    if (index >= 0 && index < static_cast<int>(chipList.size()))
        cell.SetItemInfo(chipList[index].id, std::to_string(chipList[index].num));
}

void WareHousePanel::ReadVoucher()
{
    if (!m_toolBox)
        m_toolBox = KzNetObjectManager::GetView(E_VIEW_ID_DEF::VIEW_ID_TOOL_Box);
    CountVouchers();
    if (m_toolBox)
        WatchVoucher(m_toolBox->GetViewObjectByID(VoucherId));
}

// From the view every time: stacks come and go, and one of several may remain.
void WareHousePanel::CountVouchers()
{
    m_voucherCount = m_toolBox ? m_toolBox->CountViewObjectConfigID(VoucherId) : 0;
    SetActive(m_manifest.usevoucher, m_voucherCount > 0);
    SetText(m_manifest.voucher, Times(std::to_string(m_voucherCount)));
}

void WareHousePanel::WatchVoucher(const std::shared_ptr<KzNetObject>& voucher)
{
    // Watching the same stack twice would register the handler twice, so an unchanged one is left
    // alone.
    if (voucher == m_voucher)
        return;
    // The old stack is released before m_voucher is overwritten, because afterwards there is no
    // pointer left to unregister from. Passing null just releases.
    if (m_voucher)
        m_voucher->UnregisterPropertyChange({this, &WareHousePanel::OnVoucherChange});
    m_voucher = voucher;
    if (m_voucher)
        m_voucher->RegisterPropertyChange({this, &WareHousePanel::OnVoucherChange});
}

void WareHousePanel::OnToolBoxChange(KzNetView& view, KzNetViewChangeTypes change, int /*index0*/,
                                     int /*index1*/, KzNetObject* object)
{
    // A move changes neither the number of vouchers nor which stack is watched.
    if (change == KzNetViewChangeTypes::Move || !object || object->ConfigID() != VoucherId)
        return;
    // Releasing the removed stack first lets the last step pick another. With two stacks and the
    // watched one removed, the handler moves to the one the view still finds.
    if (change == KzNetViewChangeTypes::Remove && m_voucher.get() == object)
        WatchVoucher(nullptr);
    CountVouchers();
    if (!m_voucher)
        WatchVoucher(view.GetViewObjectByID(VoucherId));
}

void WareHousePanel::OnVoucherChange(KzNetObject& /*obj*/, std::string_view name, const Param& /*oldValue*/,
                                     const Param& /*newValue*/)
{
    // The new value covers one stack only, so the total is counted again from the view.
    if (name == "Amount")
        CountVouchers();
}

} // namespace client
