#include "client/ui/social/FacePicker.h"

#include "client/config/ConfigManager.h"
#include "engine/base/Utf8.h"

namespace client {

void FaceCell::SetCfg(const FaceCfg& cfg)
{
    m_cfg = cfg;
    SetSimage(Widgets().icon, cfg.Photo);
}

void FaceCell::Reset()
{
    LoopViewPoolCell::Reset();
    m_cfg = {};
}

void FacePicker::Bind(const Tracked& owner, const Handle<LoopVerticalScrollView>& view)
{
    m_view = view;
    m_faces.clear();
    if (const Handle<FaceCfgLoader> faces = ConfigManager::Get<FaceCfgLoader>())
        for (const FaceCfg* face : faces->GetFaceList())
            m_faces.push_back(*face);
    if (!m_view)
        return;
    m_view->ItemShowHandler = {&owner, [this](LoopViewPoolCell& cell, int index) { ItemShow(cell, index); }};
    m_view->Resume(static_cast<int>(m_faces.size()), 0);
    Show(false);
}

Object* FacePicker::Card() const
{
    return m_view ? m_view->Owner().Parent() : nullptr;
}

void FacePicker::Toggle()
{
    if (Object* card = Card())
        card->SetActive(!card->IsActiveSelf());
}

void FacePicker::Show(bool show)
{
    if (Object* card = Card())
        card->SetActive(show);
}

std::optional<FaceCfg> FacePicker::Pick(Object& pressed)
{
    const Handle<FaceCell> face = pressed.GetComponentInParents<FaceCell>();
    if (!face)
        return std::nullopt;
    Show(false);
    return face->m_cfg;
}

void FacePicker::ItemShow(LoopViewPoolCell& cell, int index) const
{
    auto* face = dynamic_cast<FaceCell*>(&cell);
    if (!face || index < 0 || index >= static_cast<int>(m_faces.size()))
        return;
    face->Reset();
    face->SetCfg(m_faces[static_cast<std::size_t>(index)]);
}

bool CutChatInput(const Handle<TextInput>& input, const std::string& text, int limit)
{
    if (!input || Utf8::Length16(text) <= static_cast<std::size_t>(limit))
        return false;
    input->SetText(Utf8::Truncate16(text, limit));
    return true;
}

} // namespace client
