/*
 * Runs a shop screen with a tab list, an item list and a preview model in the scene. OnStart
 * copies the player's worn values and ownership rows into playerShopInfo and shopItemDic; the list
 * callbacks then draw cells from those two, indexed by itemType. A click on an item changes the
 * selected ID and the preview object's properties, while the buy and use buttons send the selected
 * ID to the server. The answer comes back through OnRecordChange and OnPropertyChange, which
 * update the stored state or the balances on show. The drag component finds the panel through its
 * ancestors and turns the same preview entity.
 */
#include "client/ui/economy/ShopUIPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/EconomyTables.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameItemUtil.h"
#include "client/core/GameParamManager.h"
#include "client/fx/AudioManager.h"
#include "client/net/KzNetObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/ui/framework/TriggerListenerGroup.h"
#include "client/world/BaseEntity.h"
#include "client/world/EntityManager.h"
#include "client/world/PlayerEntity.h"
#include "client/world/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace client {

using GameItemUtil::Translate;
namespace {

// Property names on the preview object, paired by position with AccessoryTypes below; an entry
// added to one array needs its partner at the same place in the other.
constexpr std::string_view Accessories[] = {"ShopItemWeapon", "ShopItemHead", "ShopItemWaist",
                                            "ShopItemEffect"};
constexpr ShopItemType AccessoryTypes[] = {ShopItemType::Weapon, ShopItemType::Head, ShopItemType::Waist,
                                           ShopItemType::Effect};

// Gives the preview property for a category that is attached to the model. Head is at position 1
// of AccessoryTypes, so it yields "ShopItemHead"; a category outside that list, such as Role,
// yields an empty name.
std::string_view AccessoryOf(ShopItemType type)
{
    for (std::size_t i = 0; i < std::size(AccessoryTypes); ++i)
        if (AccessoryTypes[i] == type)
            return Accessories[i];
    return {};
}

// The listener sits on the cell's first child, not on the cell itself. That is why TabClick and
// ItemClick step from the pressed object to its parent to reach the cell. A cell without children
// gives null.
Handle<TriggerListener> ButtonOf(LoopViewPoolCell& cell)
{
    return cell.Owner().ChildCount() > 0 ? cell.Owner().Child(0).GetComponent<TriggerListener>() : nullptr;
}

void JoinGroup(LoopViewPoolCell& cell, const Handle<TriggerListenerGroup>& group)
{
    if (const Handle<TriggerListener> button = ButtonOf(cell))
        button->SetTriggerListenerGroup(group);
}

} // namespace

// Maps a category to the member that holds its selected ID, so that both index operators share one
// table. The entries must stay in the order of ShopItemType: Egg is 3, and entry 3 is peggIndex.
auto ShopUIPanel::PlayerShopInfo::EntryOf(ShopItemType type) -> int PlayerShopInfo::*
{
    static constexpr int PlayerShopInfo::*Entries[] = {
        &PlayerShopInfo::roleIndex,   &PlayerShopInfo::weaponIndex,  &PlayerShopInfo::colorIndex,
        &PlayerShopInfo::peggIndex,   &PlayerShopInfo::whistleIndex, &PlayerShopInfo::ghostIndex,
        &PlayerShopInfo::effectIndex, &PlayerShopInfo::headIndex,    &PlayerShopInfo::waistIndex};
    return Entries[static_cast<std::size_t>(type)];
}

void ShopTabCell::SetInfo(std::string_view name)
{
    SetText(Widgets().name, name);
}

void ShopItemUICell::Describe(TypeBuilder<ShopItemUICell>& type)
{
    type.Field("select", &ShopItemUICell::select);
}

// Wipes what an earlier row left in the cell before it is used for another. The lock image is
// switched on here, and SetInfo leaves it on when the item has no ownership state.
void ShopItemUICell::Reset()
{
    LoopViewPoolCell::Reset();
    m_obj = {};
    m_state.reset();
    SetActive(Widgets().lockimg, true);
    SetActive(select, false);
}

// Fills the cell from a table row and, if there is one, the player's ownership state. Despite its
// name, itemlock is 1 for an owned item and 0 for one not yet bought, as ItemState::FromCells sets
// it.
void ShopItemUICell::SetInfo(ShopRow obj, ShopItemType itemtype, std::optional<ItemState> state)
{
    m_obj = obj;
    m_type = itemtype;
    m_state = state;
    const int type = static_cast<int>(itemtype);
    SetSimage(Widgets().icon, type >= 0 && type < ShopItemTypeCount ? obj.icon : std::string_view());
    if (!state)
        return;
    // Three outcomes share one image. Owned and worn shows the tick, owned but not worn hides the
    // image, and not owned shows the lock. For example, FromCells(7, 1700, 0) gives itemlock 1 and
    // isuse 0, so the image is hidden.
    if (state->itemlock == 1 && state->isuse == 1) {
        SetActive(Widgets().lockimg, true);
        SetSimage(Widgets().lockimg, "COM_yes");
    } else if (state->itemlock == 1) {
        SetActive(Widgets().lockimg, false);
    } else {
        SetActive(Widgets().lockimg, true);
        SetSimage(Widgets().lockimg, "store_lock");
    }
}

void ShopUIPanel::Describe(TypeBuilder<ShopUIPanel>& type)
{
    HIDESEEK_HANDLERS(type, TabClick, ItemClick, BuyClick, UseClick, CloseClick, OpenBuyDiamondPanel);
    type.Field("selected", &ShopUIPanel::selected);
    type.Field("state", &ShopUIPanel::state);
}

void ShopUIPanel::Init()
{
    // Both lists start with a count of zero, because the data their callbacks read is not ready
    // yet; OnStart gives them their real counts.
    m_manifest.tabview->Resume(0);
    m_manifest.tabview->SetItemShowHandler(this, &ShopUIPanel::TabShow);
    m_manifest.itemview->Resume(0);
    m_manifest.itemview->SetItemShowHandler(this, &ShopUIPanel::ItemShow);
    // One listener group for each list, kept on the list's own object. Cells join it as they are
    // shown, so tabs and items are grouped separately.
    m_tabGroup = &m_manifest.tabview->Owner().GetOrAddComponent<TriggerListenerGroup>();
    m_itemGroup = &m_manifest.itemview->Owner().GetOrAddComponent<TriggerListenerGroup>();
    m_catalogue.Load();
    m_player = KzNetObjectManager::MainPlayer();
    m_playerEntity = EntityManager::MainPlayer();
}

// Looks the player up again and subscribes to the changes the panel shows. Without a player
// nothing is subscribed, and UnRegister likewise does nothing.
void ShopUIPanel::Register()
{
    m_player = KzNetObjectManager::MainPlayer();
    if (!m_player)
        return;
    // One handler serves all nine records; OnRecordChange works out the category from the record
    // name it is given.
    for (const ShopCategory& category : ShopCategories)
        m_player->RegisterRecordChange(category.record, {this, &ShopUIPanel::OnRecordChange});
    m_player->RegisterPropertyChange({this, &ShopUIPanel::OnPropertyChange});
}

// Mirrors Register pair by pair on the stored player, so a subscription added there needs its
// counterpart here.
void ShopUIPanel::UnRegister()
{
    if (!m_player)
        return;
    for (const ShopCategory& category : ShopCategories)
        m_player->UnregisterRecordChange(category.record, {this, &ShopUIPanel::OnRecordChange});
    m_player->UnregisterPropertyChange({this, &ShopUIPanel::OnPropertyChange});
}

// Loads the player's state and then fills the lists. The order matters: ItemShow reads itemType,
// playerShopInfo and shopItemDic, and CreatePreview reads playerShopInfo, so these are set before
// either is reached.
void ShopUIPanel::OnStart()
{
    itemType = ShopItemType::Role;
    SetActive(m_manifest.weaponhint, false);
    if (!m_player)
        return;

    // Turns the worn property's text into a row ID. If the text matches the row at position 2,
    // that row's ID is stored; if nothing matches, the first row's ID is used, and an empty table
    // gives 0.
    for (const ShopCategory& category : ShopCategories) {
        const int at =
            m_catalogue.PositionOfWorn(category.type, m_player->GetPropString(category.wornProperty));
        const std::vector<ShopRow>& rows = m_catalogue.Rows(category.type);
        playerShopInfo[category.type] = at >= 0 ? rows[at].ID : (rows.empty() ? 0 : rows.front().ID);
    }
    SetText(m_manifest.gold, m_player->GetPropInt("GoldCoin"));
    SetText(m_manifest.diamond, m_player->GetPropInt("Diamonds"));

    for (const ShopCategory& category : ShopCategories) {
        std::vector<ItemState>& states = shopItemDic[category.type];
        // Cleared first so that a second start does not append the same rows again. Record columns
        // 0, 1 and 2 are the item's ID, its purchase time and whether it is in use.
        states.clear();
        for (int row = 0; row < m_player->GetRecordRowNum(category.record); ++row)
            states.push_back(
                ItemState::FromCells(m_player->GetRecordValue(category.record, row, 0).GetInt(),
                                     m_player->GetRecordValue(category.record, row, 1).GetInt(),
                                     m_player->GetRecordValue(category.record, row, 2).GetInt()));
    }

    const Handle<ShopListCfgLoader> tabs = ConfigManager::Get<ShopListCfgLoader>();
    m_manifest.tabview->Resume(tabs ? static_cast<int>(tabs->GetMapList().size()) : 0);

    const std::vector<ItemState>& roles = shopItemDic[ShopItemType::Role];
    // A worn role is already owned, so the price and its currency icon are hidden.
    if (const auto worn = std::ranges::find_if(roles, [](const ItemState& s) { return s.isuse > 0; });
        worn != roles.end()) {
        SetActive(m_manifest.icon, false);
        SetActive(m_manifest.price, false);
        SetBtns(*worn);
    }

    // PositionOf gives -1 for an ID that is not in the table, and CreatePreview turns that into
    // the first role.
    CreatePreview(m_catalogue.PositionOf(ShopItemType::Role, playerShopInfo.roleIndex));
    // Set before the item list fills, because SetColorText writes no item name while m_curColor is
    // null.
    if (const ShopRow color = m_catalogue.Find(ShopItemType::Color, playerShopInfo.colorIndex))
        m_curColor = color.color;
    m_manifest.itemview->Resume(static_cast<int>(m_catalogue.Rows(ShopItemType::Role).size()));
}

void ShopUIPanel::TabShow(ShopTabCell& cell, int index)
{
    const Handle<ShopListCfgLoader> tabs = ConfigManager::Get<ShopListCfgLoader>();
    const ConfigRows<ShopListCfg> rows = tabs ? tabs->GetMapList() : ConfigRows<ShopListCfg>();
    // Also covers a missing tab table, which leaves rows empty.
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return;
    JoinGroup(cell, m_tabGroup);
    cell.SetInfo(Translate(rows[index]->LangUage));
    // The first tab is marked as selected to agree with the Role category that OnStart begins
    // with.
    if (index == 0)
        if (const Handle<TriggerListener> button = ButtonOf(cell))
            button->DoSelect();
}

// Switches category and shows a suitable preview. The tab's position is cast straight to
// ShopItemType, so the rows of the tab table must follow the enum's order; a tab past the ninth is
// ignored.
void ShopUIPanel::TabClick(Object& pressed)
{
    const int index = m_manifest.tabview->GetIndex(pressed.Parent());
    if (index < 0 || index >= ShopItemTypeCount)
        return;
    // Must change before the list is resumed, since ItemShow picks its rows and states by
    // itemType.
    itemType = static_cast<ShopItemType>(index);
    SetActive(m_manifest.weaponhint, itemType == ShopItemType::Weapon);
    m_manifest.itemview->Resume(static_cast<int>(m_catalogue.Rows(itemType).size()));

    // Ghosts and eggs replace the whole model. Other tabs return to the selected role; its weapon
    // and decorations are separate properties of the preview object, which the model change does
    // not touch.
    if (itemType == ShopItemType::Ghost) {
        const ShopRow ghost = m_catalogue.FindOrFirst(ShopItemType::Ghost, playerShopInfo.ghostIndex);
        InitVirtalEnity(std::string(ghost.model), "role", false, "");
    } else if (itemType == ShopItemType::Egg) {
        const ShopRow egg = m_catalogue.FindOrFirst(ShopItemType::Egg, playerShopInfo.peggIndex);
        InitVirtalEnity(std::string(egg.model), "item", false, "");
    } else {
        PreviewRole(playerShopInfo.roleIndex);
    }
}

void ShopUIPanel::PreviewRole(int roleId)
{
    const ShopRow role = m_catalogue.FindOrFirst(ShopItemType::Role, roleId);
    InitVirtalEnity(std::string(role.model), "role", true, std::string(role.controller));
}

// Draws one item cell and, when it holds the selected item, also brings the panel's shared name,
// icon, price and buttons up to date.
void ShopUIPanel::ItemShow(ShopItemUICell& cell, int index)
{
    cell.Reset();
    const std::vector<ShopRow>& rows = m_catalogue.Rows(itemType);
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return;
    JoinGroup(cell, m_itemGroup);
    // A selected ID that is not in the table gives -1, which max turns into 0, so the first cell
    // counts as selected.
    const int selected = m_catalogue.PositionOf(itemType, playerShopInfo[itemType]);
    startIndex = std::max(selected, 0);
    const std::vector<ItemState>& states = shopItemDic[itemType];
    // Roles are shown only as far as the player's record has rows. With 3 rows, index 3 fails the
    // test (3 < 4) and its cell stays as Reset left it.
    if (itemType == ShopItemType::Role && static_cast<int>(states.size()) < index + 1)
        return;

    const ShopRow& row = rows[index];
    // Matched by ID, since the record's row order need not be that of the table.
    const auto found = std::ranges::find(states, row.ID, &ItemState::buyId);
    const std::optional<ItemState> state = found == states.end() ? std::nullopt : std::optional(*found);
    cell.SetInfo(row, itemType, state);

    if (index != startIndex)
        return;
    // The name has to be stored before SetColorText below, which writes m_curName.
    m_curName = std::string(row.nameKey);
    ShowSelected(row);
    if (const Handle<TriggerListener> button = ButtonOf(cell))
        button->DoSelect();
    if (itemType == ShopItemType::Weapon) {
        SetActive(m_manifest.weaponhint, true);
        SetWeaponHint(row);
    }
    SetColorText(m_curColor);
    if (state) {
        SetItmePrice(row.CostType, state->itemlock == 0, row.CostValue);
        SetBtns(*state);
    }
}

void ShopUIPanel::SetWeaponHint(ShopRow row)
{
    const Target hint(m_manifest.weaponhint, "text");
    // A weapon without a bonus says so, rather than leaving its line empty.
    SetText(hint, Translate("Weapon_tip") + std::string(row.atkDisAdd.empty() ? "0" : row.atkDisAdd));
}

// Selects the pressed item: previews it, stores its ID for BuyClick and UseClick, and updates the
// details. A cell left empty by ItemShow has a false row and changes no selection.
void ShopUIPanel::ItemClick(Object& pressed)
{
    const int index = m_manifest.itemview->GetIndex(pressed.Parent());
    if (index < 0)
        return;
    const Handle<ShopItemUICell> cell = pressed.Parent()->GetComponent<ShopItemUICell>();
    if (!cell)
        return;
    const std::optional<ItemState> state = cell->GetState();
    // An item without an ownership row counts as not bought, so its price is shown.
    const bool canbuy = !state || state->itemlock == 0;
    const ShopRow row = cell->GetObj();
    if (m_previewObject && row) {
        PreviewSelected(itemType, row);
        playerShopInfo[itemType] = row.ID;
        m_curName = std::string(row.nameKey);
        ShowSelected(row);
        SetItmePrice(row.CostType, canbuy, row.CostValue);
    }
    // Comes after PreviewSelected, which on a colour click has just replaced m_curColor, so the
    // name appears in the new colour.
    SetColorText(m_curColor);
    if (state)
        SetBtns(*state);
}

// Applies a row to the preview in the way its category needs. It uses m_previewObject without a
// check, so the caller must have made sure of it, as ItemClick does. Attached items write one
// property each, which leaves the earlier choices in other categories in place.
void ShopUIPanel::PreviewSelected(ShopItemType type, ShopRow row)
{
    switch (type) {
    case ShopItemType::Role:
        InitVirtalEnity(std::string(row.model), "role", true, std::string(row.controller));
        break;
    case ShopItemType::Weapon:
        SetWeaponHint(row);
        m_previewObject->SetPropString("ShopItemWeapon", row.model);
        break;
    // Only remembers the row; ItemClick redraws the name with it afterwards.
    case ShopItemType::Color: m_curColor = row.color; break;
    case ShopItemType::Egg: InitVirtalEnity(std::string(row.model), "item", false, ""); break;
    case ShopItemType::Whistle:
        if (const Handle<Camera> camera = PanelManager::UiCamera())
            AudioManager::PlayAudio(row.soundId, camera->GetTransform());
        break;
    case ShopItemType::Ghost: InitVirtalEnity(std::string(row.model), "role", false, ""); break;
    case ShopItemType::Effect:
    case ShopItemType::Head:
    case ShopItemType::Waist: m_previewObject->SetPropString(AccessoryOf(type), row.model); break;
    }
}

// The type is the row's CostType, the key of a currency whose picture is shown beside the price.
// Both widgets are hidden when the item cannot be bought.
void ShopUIPanel::SetItmePrice(int type, bool canbuy, int price)
{
    SetActive(m_manifest.icon, canbuy);
    SetActive(m_manifest.price, canbuy);
    const Handle<CapitalCfgLoader> capitals = ConfigManager::Get<CapitalCfgLoader>();
    if (const CapitalCfg* capital = capitals ? capitals->GetValue(type) : nullptr) {
        SetSimage(m_manifest.icon, capital->Photo);
        SetText(m_manifest.price, price);
    }
}

// Offers at most one action. Not owned shows buy, owned but not worn shows use, and owned and worn
// shows neither.
void ShopUIPanel::SetBtns(const ItemState& itemState)
{
    SetActive(m_manifest.buy, itemState.itemlock == 0);
    SetActive(m_manifest.use, itemState.itemlock == 1 && itemState.isuse == 0);
    // This is the panel's own state label, not the itemState argument.
    const Handle<Text> text = state ? state->GetComponent<Text>() : nullptr;
    SetLangUageText(text, itemState.itemlock == 0 ? "shop_locked"
                          : itemState.isuse == 0  ? "shop_owned"
                                                  : "shop_worn");
}

void ShopUIPanel::ShowSelected(ShopRow row)
{
    SetSimage(selected ? selected->GetComponent<SImage>() : nullptr, row.icon);
}

void ShopUIPanel::SetColorText(const ShopItemColorCfg* colorcfg)
{
    if (!colorcfg)
        return;
    // In the colour tab the name carries its colour in a markup tag; elsewhere the text is set
    // back to plain white.
    if (itemType == ShopItemType::Color) {
        SetTextFormat(m_manifest.itemname, "<color={0}>{1}</color>", colorcfg->ColorValue,
                      Translate(m_curName));
    } else {
        SetTextColor(m_manifest.itemname, Color(1, 1, 1, 1));
        SetText(m_manifest.itemname, Translate(m_curName));
    }
}

// Takes the message from the current category and the ID from its selection: with whistle 12
// selected, CLIENT_CUSTOMMSG_WHISTLE_BUY is sent with 12. Nothing is marked as owned here.
void ShopUIPanel::BuyClick()
{
    NetworkManager::SendCustom(CategoryOf(itemType).buy, playerShopInfo[itemType]);
}

void ShopUIPanel::UseClick()
{
    NetworkManager::SendCustom(CategoryOf(itemType).puton, playerShopInfo[itemType]);
}

void ShopUIPanel::CloseClick()
{
    // Adds the Player layer to what the main camera draws and keeps the other layers of its mask.
    if (const Handle<Camera> camera = SceneManager::mainCamera())
        camera->SetCullingMask(camera->CullingMask().With(Layers::Index("Player")));
    PanelManager::ClosePanel("ShopUIPanel", true);
    PanelManager::ShowCenterPanel();
    if (m_entity)
        EntityManager::ClearShopEntity();
}

// Builds a client-side object that carries the chosen role and accessories, then an entity for it.
// The properties are written first so that the entity is created from a complete object.
void ShopUIPanel::CreatePreview(int roleIndex)
{
    m_previewObject.reset();
    m_entity = nullptr;
    const std::vector<ShopRow>& roles = m_catalogue.Rows(ShopItemType::Role);
    if (roles.empty())
        return;
    // An index outside the table falls back to the first role, so -1 becomes 0.
    const ShopRow& role = roles[roleIndex < 0 || roleIndex >= static_cast<int>(roles.size()) ? 0 : roleIndex];
    m_previewObject = std::make_shared<KzNetObject>(PreviewObjectId, PreviewConfigId);
    m_previewObject->SetPropString("ShopItemModel", role.model);
    m_previewObject->SetPropString("Controller", role.controller);
    m_previewObject->SetPropString("ModelType", "role");
    if (!m_catalogue.Rows(ShopItemType::Weapon).empty())
        m_previewObject->SetPropString(
            "ShopItemWeapon",
            m_catalogue.FindOrFirst(ShopItemType::Weapon, playerShopInfo.weaponIndex).model);
    // Find gives an empty row for an unknown ID, which tests false, so that accessory's property
    // is not written.
    for (const ShopItemType type : {ShopItemType::Head, ShopItemType::Waist, ShopItemType::Effect})
        if (const ShopRow row = m_catalogue.Find(type, playerShopInfo[type]))
            m_previewObject->SetPropString(AccessoryOf(type), row.model);

    m_entity = EntityManager::CreatShopClientEntity(m_previewObject);
    if (!m_entity)
        return;
    // The player's entity may not have existed when Init ran, so it is looked up once more before
    // it is used for placing the preview.
    if (!m_playerEntity)
        m_playerEntity = EntityManager::MainPlayer();
    if (m_playerEntity)
        m_entity->SetPosition(m_playerEntity->Position() + Vec3(0.5F, 0, 0));
    FaceCamera();
    m_entity->Owner().SetActive(true);
}

void ShopUIPanel::FaceCamera()
{
    const Handle<Camera> camera = SceneManager::mainCamera();
    if (!camera || !m_entity)
        return;
    // The height is dropped so that the model stays upright when the camera looks up or down, and
    // the direction is reversed so that it looks back at the camera. A forward of (0.6, -0.5, 0.8)
    // turns the model towards (-0.6, 0, -0.8).
    Vec3 forward = camera->GetTransform().Forward();
    forward.y = 0;
    m_entity->SetOrient(-forward, true);
}

void ShopUIPanel::InitVirtalEnity(const std::string& modelname, std::string_view type, bool allow,
                                  const std::string& controller)
{
    if (!m_previewObject)
        return;
    if (type == "role") {
        // A controller given by the caller wins. Otherwise it comes from the model name: with
        // allow set, "role_cat_red" gives "cat_red", the part after the first underscore; with
        // allow unset, or without an underscore, the full name is used.
        std::string chosen = controller;
        if (chosen.empty()) {
            const std::size_t underscore = modelname.find('_');
            chosen = allow && underscore != std::string::npos ? modelname.substr(underscore + 1) : modelname;
        }
        m_previewObject->SetPropString("Controller", chosen);
    }
    m_previewObject->SetPropString("ModelType", type);
    m_previewObject->SetPropString("ShopItemModel", modelname);
    // Turns the new model back to the camera, undoing any turn made by dragging.
    if (m_entity)
        FaceCamera();
}

// Buying or wearing changes a cell of an existing row. The cell is found by the row's ID, since the change
// need not concern the cell that was pressed last.
void ShopUIPanel::OnRecordChange(KzNetObject& obj, std::string_view record, KzNetobjectRecordChangeTypes type,
                                 int row, int /*column*/, std::span<const Param> /*values*/)
{
    if (type != KzNetobjectRecordChangeTypes::SetValue)
        return;
    const ShopCategory* category = CategoryOfRecord(record);
    if (!category)
        return;
    const auto list = shopItemDic.find(category->type);
    // The stored list must reach the changed row: with 3 states, rows 0 to 2 pass and row 3 is
    // ignored.
    if (list == shopItemDic.end() || static_cast<int>(list->second.size()) < row + 1)
        return;
    // The whole state is rebuilt from the record's three cells, so it does not matter which column
    // changed.
    const int id = obj.GetRecordValue(record, row, 0).GetInt();
    const auto state = std::ranges::find(list->second, id, &ItemState::buyId);
    if (state == list->second.end())
        return;
    *state = ItemState::FromCells(id, obj.GetRecordValue(record, row, 1).GetInt(),
                                  obj.GetRecordValue(record, row, 2).GetInt());
    // Follows the store above, because ItemShow reads the state from shopItemDic.
    m_manifest.itemview->Refresh(0);
}

void ShopUIPanel::OnPropertyChange(KzNetObject& /*obj*/, std::string_view name, const Param& /*oldValue*/,
                                   const Param& newValue)
{
    if (name == "Diamonds")
        SetText(m_manifest.diamond, newValue.GetInt());
    else if (name == "GoldCoin")
        SetText(m_manifest.gold, newValue.GetInt());
}

// Expects the panel two levels above this object. Its entity may not exist yet, in which case
// OnBeginDrag asks again. The width is kept at 1 or more because OnDrag divides by it.
void ShopUIDrag::OnFirstFrame()
{
    const Object* parent = Owner().Parent();
    const Object* grandparent = parent ? parent->Parent() : nullptr;
    if (grandparent)
        m_panel = grandparent->GetComponent<ShopUIPanel>();
    if (m_panel)
        m_entity = m_panel->GetEntity();
    // In pixels, as the pointer is.
    if (const Handle<RectTransform> rect = GetComponent<RectTransform>())
        m_width = std::max(rect->ScreenRect().Width(), 1.0F);
}

void ShopUIDrag::OnBeginDrag(const PointerEventData& event)
{
    m_last = event.position;
    if (!m_entity && m_panel)
        m_entity = m_panel->GetEntity();
    // Starts from the model's present heading, which FaceCamera may have changed since the last
    // drag, so the model does not jump.
    if (m_entity)
        m_heading = m_entity->Orient();
}

void ShopUIDrag::OnDrag(const PointerEventData& event)
{
    // Adds the movement since the previous event as a share of the width. On an area 800 pixels
    // wide, 160 pixels to the right add 160 / 800 * 5 = 1 radian.
    m_heading += (event.position.x - m_last.x) / m_width * TurnsPerWidth;
    if (m_entity)
        m_entity->SetOrient(m_heading, false);
    // Moved up on each event; otherwise the next one would count the same distance again.
    m_last = event.position;
}

void ShopUIDrag::OnEndDrag(const PointerEventData& /*event*/)
{
    m_last = Vec2(0);
}

} // namespace client
