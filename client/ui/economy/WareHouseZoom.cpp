#include "client/config/ConfigManager.h"
#include "client/core/GameItemUtil.h"
#include "client/ui/economy/WareHousePanel.h"
#include "engine/base/Xml.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

// The warehouse's close look at a prop, and its explanation page.
namespace client {

using GameItemUtil::Translate;

namespace {

// The first descendant of that name, however deep the page's frame puts it.
Handle<Object> FindNamed(Object& root, std::string_view name)
{
    for (int i = 0; i < root.ChildCount(); ++i) {
        Object& child = root.Child(i);
        if (child.Name() == name)
            return Handle<Object>(&child);
        if (const Handle<Object> found = FindNamed(child, name))
            return found;
    }
    return nullptr;
}

// The document names its texts by their keys, or gives source texts.
std::string TextOfKeyOrSource(std::string_view text)
{
    const std::string source = GameItemUtil::GetLanguage(text);
    return Translate(source.empty() || source == " " ? text : source);
}

} // namespace

// The pressed prop's preview is shown again, large, on the zoom overlay: the cell itself stays in its list,
// which clips it and lies under the overlay.
void WareHousePanel::ShowClick(Object& pressed)
{
    const Handle<WareHousePanelCell> cell =
        pressed.Parent() ? pressed.Parent()->GetComponent<WareHousePanelCell>() : nullptr;
    if (!cell || !cell->Widgets().rotation || !showtra)
        return;
    const Handle<Object> zoom = FindNamed(showtra->Owner(), "zoom");
    const Handle<RenderRotation> view = zoom ? zoom->GetComponent<RenderRotation>() : nullptr;
    if (!view)
        return;
    isshow = true;
    ishide = false;
    timer = 0;
    view->SetRenderObject(cell->RenderObj());
    m_select = zoom->GetComponent<RectTransform>();
    const Handle<Object> name = FindNamed(showtra->Owner(), "zoomname");
    m_text = name ? name->GetComponent<RectTransform>() : nullptr;
    if (name && cell->Widgets().name)
        SetText(name->GetComponent<Text>(), cell->Widgets().name->GetText());
    if (const Handle<RawImage> image = zoom->GetComponent<RawImage>()) {
        if (const Handle<RawImage> own = cell->Widgets().rotation->GetComponent<RawImage>())
            image->SetColor(own->GetColor());
        if (m_zoomMaterial)
            image->SetMaterial(m_zoomMaterial);
    }
    UpdateZoom(0);
    SetActive(showtra, true);
}

void WareHousePanel::HideClick()
{
    if (ishide || !showtra || !showtra->Owner().IsActiveSelf())
        return;
    isshow = false;
    ishide = true;
    timer = 0;
}

// Half a second to grow from a cell's size, and as long to shrink back.
void WareHousePanel::UpdateZoom(float seconds)
{
    if (!isshow && !ishide)
        return;
    timer = std::min(timer + 2 * seconds, 1.0F);
    const float grown = isshow ? timer : 1 - timer;
    if (m_select)
        m_select->SetLocalScale(Vec3(1 / Size + (1 - 1 / Size) * grown));
    if (m_text)
        m_text->SetLocalScale(Vec3(grown));
    if (timer < 1)
        return;
    timer = 0;
    if (isshow) {
        isshow = false;
        return;
    }
    ishide = false;
    if (m_select) {
        if (const Handle<RenderRotation> view = m_select->GetComponent<RenderRotation>())
            view->SetRenderObject(nullptr);
        if (const Handle<RawImage> image = m_select->GetComponent<RawImage>())
            image->SetMaterial(nullptr);
    }
    m_select = nullptr;
    m_text = nullptr;
    SetActive(showtra, false);
}

void WareHousePanel::ShowWareHouseExplain()
{
    const std::optional<XmlNode> document = ConfigManager::GetDocument("warehouse_explain_cfg");
    if (!document)
        return;
    m_explained = true;
    const XmlNode* root = nullptr;
    for (const XmlNode& child : document->children)
        if (child.IsElement() && !root)
            root = &child;
    if (!root)
        return;
    int i = 0;
    for (const XmlNode& entry : root->children) {
        if (!entry.IsElement())
            continue;
        const Handle<Object> title = FindNamed(m_manifest.explain->Owner(), fmt::format("title{}", ++i));
        if (!title)
            continue;
        SetText(title->GetComponent<Text>(), TextOfKeyOrSource(entry.AttributeOr("name")));
        if (!entry.children.empty() && title->ChildCount() > 0)
            SetText(title->Child(0).GetComponentInChildren<Text>(), TextOfKeyOrSource(entry.InnerText()));
    }
}

} // namespace client
