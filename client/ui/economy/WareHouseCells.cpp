/*
 * Fills and recycles the pooled cells of the warehouse and lottery lists. A cell with a model goes
 * through three steps: Reset drops what the last row left, StartPreview asks for a render and
 * keeps the state needed later, and OnFrame polls until the render object is done, then shows it
 * once. StartPreview does not clear m_done, so Reset has to run before it on a reused cell. The
 * text cells have no such wait and are filled directly by their setters.
 */
#include "client/config/ConfigManager.h"
#include "client/fx/preview/PrefabRenderObject.h"
#include "client/fx/preview/RenderTextureManager.h"
#include "client/ui/economy/WareHousePanel.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>

namespace client {
namespace {

std::string BundleOf(std::string_view asset)
{
    return fmt::format("models/role_{}.bundle", ToLower(asset));
}

// The canvas that lifts a cell's preview above the panel.
void SortAbove(Object& object, int order)
{
    // A pooled cell comes here again for later rows, so one that already has a canvas keeps it,
    // along with the order set the first time.
    if (object.GetComponent<Canvas>())
        return;
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

} // namespace

void WareHousePanelCell::Reset()
{
    LoopViewPoolCell::Reset();
    m_prop = nullptr;
    m_done = false;
    flag = 0;
    // The raw image is switched off before the render object is released, so a recycled cell does
    // not go on showing the previous prop.
    if (m_renderObject && Widgets().rawimg)
        Widgets().rawimg->SetEnabled(false);
    m_renderObject.reset();
    SetActive(Widgets().rotation, false);
    SetActive(Widgets().debris, true);
    SetActive(Widgets().hint, false);
}

std::shared_ptr<RenderObject> WareHousePanelCell::RenderProp(const std::string& name)
{
    return RenderTextureManager::RenderMultiPrefab(BundleOf(name), name, Vec3(0), Vec3(0), "", false, 15,
                                                   true, false, false, 0);
}

void WareHousePanelCell::StartPreview(const WarehouseItemCfg& prop, int state)
{
    m_prop = &prop;
    if (Widgets().rawimg)
        Widgets().rawimg->SetEnabled(true);
    m_renderObject = RenderProp(prop.name);
    // The model is not ready yet, so the state waits in flag until OnFrame hands it to
    // ShowOwnership.
    flag = state;
    SetLangUageText(Widgets().name, prop.name);
    SetText(Widgets().price, prop.fmt);
    if (state == 1) {
        SetActive(Widgets().debris, false);
        SetActive(Widgets().hint, true);
    }
}

// A preview may come from the cache, stripped by an earlier look at it, so what it shows now is not taken for
// its own: the preview keeps the texture it was loaded with, and an owned prop gets that back and no tint.
void WareHousePanelCell::ShowOwnership(int state)
{
    // Stored before the model is looked up: a change that arrives while the render is still
    // running is then picked up by OnFrame.
    flag = state;
    auto* prefab = dynamic_cast<PrefabRenderObject*>(m_renderObject.get());
    const Handle<Transform> model = prefab ? prefab->RenderModel() : nullptr;
    if (Widgets().rotation)
        if (const Handle<RawImage> image = Widgets().rotation->GetComponent<RawImage>())
            image->SetColor(state != 0 ? Color::White : Grey);
    if (!model)
        return;
    if (state != 0) {
        prefab->SetTexture();
        return;
    }
    // Inactive children are included so that a hidden part does not keep its texture and appear
    // coloured later. Empty material slots and materials without a main texture are passed over.
    for (const Handle<Renderer>& renderer :
         model->Owner().GetComponentsInChildren<Renderer>(Inactive::Include))
        for (const std::shared_ptr<Material>& material : renderer->Materials())
            if (material && material->HasProperty(Material::MainTexture))
                material->SetTexture(Material::MainTexture, nullptr);
}

void WareHousePanelCell::OnFrame()
{
    // After the first success m_done stops the polling until the next Reset.
    if (m_done || !m_renderObject || !m_renderObject->IsDone())
        return;
    if (Widgets().rotation) {
        Widgets().rotation->SetRenderObject(m_renderObject);
        SetActive(Widgets().rotation, true);
    }
    if (const auto* prefab = dynamic_cast<PrefabRenderObject*>(m_renderObject.get());
        prefab && prefab->RenderModel())
        prefab->RenderModel()->Owner().SetActive(true);
    ShowOwnership(flag);
    m_done = true;
}

void WareMapListCell::Reset()
{
    LoopViewPoolCell::Reset();
    m_row = nullptr;
}

void WareMapListCell::SetInfo(const WareListCfg* row)
{
    m_row = row;
    if (row)
        SetLangUageText(Widgets().name, row->SceneName);
}

void TwistCell::Reset()
{
    LoopViewPoolCell::Reset();
    // The time label is cleared here too, though SetInfo fills just the other three.
    for (const Handle<Text>& text : {Widgets().time, Widgets().num, Widgets().name, Widgets().mapname})
        SetText(text, "");
}

void TwistCell::SetInfo(std::string_view name, std::string_view num, std::string_view mapname)
{
    SetText(Widgets().num, num);
    SetText(Widgets().name, name);
    SetText(Widgets().mapname, mapname);
}

void RewardItemCell::Reset()
{
    LoopViewPoolCell::Reset();
    SetActive(Widgets().rotation, false);
    SetActive(Widgets().num, true);
    // RewardShow colours this label by rarity, but leaves the colour alone for fragments and
    // unknown types, so white has to be restored here.
    SetTextColor(Widgets().num, Color::White);
    m_done = false;
    Layer = 0;
    if (m_renderObject && Widgets().rawimg)
        Widgets().rawimg->SetEnabled(false);
    m_renderObject.reset();
}

void RewardItemCell::StartPreview(const std::string& asset, int layer)
{
    if (Widgets().rawimg)
        Widgets().rawimg->SetEnabled(true);
    m_renderObject = RenderTextureManager::RenderMultiPrefab(BundleOf(asset), asset, Vec3(0), Vec3(0), "",
                                                             false, 30, true, false, false, 0);
    // Kept for OnFrame, which needs the panel's order when it builds the canvas.
    Layer = layer;
}

void RewardItemCell::OnFrame()
{
    if (m_done || !m_renderObject || !m_renderObject->IsDone())
        return;
    if (Widgets().rotation) {
        Widgets().rotation->SetRenderObject(m_renderObject);
        if (auto* prefab = dynamic_cast<PrefabRenderObject*>(m_renderObject.get())) {
            // Rewards are shown textured without an ownership check, unlike the cells of the
            // warehouse list.
            prefab->SetTexture();
            if (prefab->RenderModel())
                prefab->RenderModel()->Owner().SetActive(true);
        }
        // A panel at order 10 puts the preview at 13.
        SortAbove(Owner(), Layer + 3);
        SetActive(Widgets().rotation, true);
    }
    m_done = true;
}

void ChipItemCell::SetItemInfo(std::string_view spritename, std::string_view num)
{
    SetSimage(Widgets().icon, spritename);
    SetText(Widgets().num, num);
}

} // namespace client
