/*
 * Fills the emoji picker and keeps the emoji codes in a text input whole and drawn as pictures.
 * Bind copies the faces of the table and feeds the list, and Pick turns a press into a face and
 * hides the card. ShowIn puts a FaceInputView on the input's label and hands it a copy of the
 * faces, so Bind has to run first. From then on that view repairs each edit through the input's
 * change event and moves its pictures in the late frame.
 */
#include "client/ui/social/FacePicker.h"

#include "client/config/ConfigManager.h"
#include "client/ui/framework/SImage.h"
#include "engine/base/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLayout.h"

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

void FaceInputView::Follow(const Handle<TextInput>& input, std::vector<FaceCfg> faces)
{
    m_input = input;
    m_faces = std::move(faces);
    // An empty code would match at every position and move the scan in CodesIn on by nothing, so
    // it would never end.
    std::erase_if(m_faces, [](const FaceCfg& face) { return face.flag.empty(); });
    // The first edit is compared with the text already in the input.
    m_last = input ? input->GetText() : std::string();
    if (input)
        input->ValueChanged().Add({this, &FaceInputView::OnChanged});
}

void FaceInputView::OnDestroyed()
{
    if (m_input)
        m_input->ValueChanged().Remove({this, &FaceInputView::OnChanged});
}

// Scans left to right and jumps past each match, so codes never overlap; where two match at one
// place, the earlier face in m_faces wins. Positions are bytes, and the pointers hold only while
// m_faces is unchanged.
std::vector<std::pair<std::size_t, const FaceCfg*>> FaceInputView::CodesIn(std::string_view text) const
{
    std::vector<std::pair<std::size_t, const FaceCfg*>> codes;
    for (std::size_t at = 0; at < text.size();) {
        const auto face = std::ranges::find_if(
            m_faces, [&](const FaceCfg& f) { return text.substr(at).starts_with(f.flag); });
        if (face == m_faces.end()) {
            ++at;
            continue;
        }
        codes.emplace_back(at, &*face);
        at += face->flag.size();
    }
    return codes;
}

// An edit that took part of a code takes the rest of it too, and text typed into a code goes after it.
void FaceInputView::OnChanged(const std::string& text)
{
    const std::string before = std::exchange(m_last, text);
    const std::size_t prefix = std::ranges::mismatch(before, text).in1 - before.begin();
    std::size_t suffix = 0;
    // The cap keeps the suffix from counting characters already in the prefix: from "aa" to "a"
    // the prefix is 1, so the suffix must stay 0.
    while (suffix < std::min(before.size(), text.size()) - prefix &&
           before[before.size() - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;
    // The edit replaced the old text's bytes from "from" up to "to" with what was typed. For
    // "a.03.b" cut to "a.03b" that is 4 to 5 with nothing typed; the code at 1 to 5 widens it to 1
    // to 5, which leaves "ab".
    std::size_t from = prefix;
    std::size_t to = before.size() - suffix;
    const std::string typed = text.substr(prefix, text.size() - suffix - prefix);
    for (const auto& [at, face] : CodesIn(before)) {
        const std::size_t end = at + face->flag.size();
        if (from < to && at < to && from < end)
            std::tie(from, to) = std::pair(std::min(from, at), std::max(to, end));
        else if (from == to && at < from && from < end)
            from = to = end;
    }
    // An edit that broke no code leaves the range as it was, and the input is not written to.
    if (from != prefix || to != before.size() - suffix)
        m_input->SetText(before.substr(0, from) + typed + before.substr(to));
}

// Marks are made on demand and kept for reuse. The picture must stay the cover's first child,
// since PlaceMarks finds it there; neither image catches the pointer, so presses go through to
// what lies below.
Object& FaceInputView::Mark(std::size_t index)
{
    while (m_marks.size() <= index) {
        Object& cover = Object::Create<RectTransform>("face", &Owner());
        Image& plate = cover.AddComponent<Image>();
        plate.SetCatchesPointer(false);
        Object& picture = Object::Create<RectTransform>("picture", &cover);
        picture.AddComponent<Image>().SetCatchesPointer(false);
        picture.AddComponent<SImage>();
        m_marks.emplace_back(&cover);
    }
    return *m_marks[index];
}

void FaceInputView::OnLateFrame()
{
    const Handle<Text> label = m_input ? m_input->Label() : Handle<Text>();
    // Marks are children of this object and placed in its space, so they are hidden while the
    // input's label is another one. Forgetting the last placement makes them return once it is
    // this one again.
    if (!label || &label->Owner() != &Owner()) {
        m_placed.reset();
        return PlaceMarks(nullptr);
    }
    const auto placedFor = [&](const Placed& placed) {
        return placed.text == label->GetText() && placed.format == label->Format() &&
               placed.box == label->GetRect().Size() && placed.scroll == label->Scroll();
    };
    if (m_placed && placedFor(*m_placed))
        return;
    m_placed = Placed{label->GetText(), label->Format(), label->GetRect().Size(), label->Scroll()};
    PlaceMarks(label.Get());
}

// The label draws the code's letters; a plate of the field's white hides them under the picture.
void FaceInputView::PlaceMarks(const Text* label)
{
    std::size_t shown = 0;
    if (label) {
        const TextLayout& layout = label->GetLayout();
        for (const auto& [at, face] : CodesIn(label->GetText())) {
            const Rect first = layout.CaretAt(at);
            const Rect last = layout.CaretAt(at + face->flag.size());
            // The end caret can lie left of the start caret, as in right-to-left text, so the
            // edges are sorted to keep the width from going negative.
            const float left = std::min(first.min.x, last.min.x);
            const float right = std::max(first.min.x, last.min.x);
            const float height = first.Height();
            Object& cover = Mark(shown++);
            cover.SetActive(true);
            RectTransform& box = *RectTransform::Of(&cover);
            box.SetAnchors({0, 0}, {0, 0});
            box.SetPivot({0, 0});
            // Taking off the scroll keeps the mark over its letters: carets at 40 and 64 with a
            // scroll of 10 give a left edge of 30 and a width of 24.
            box.SetAnchoredPosition(Vec2(left, first.min.y) - label->Scroll());
            box.SetSizeDelta({right - left, height});
            RectTransform& inner = *RectTransform::Of(&cover.Child(0));
            inner.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            inner.SetPivot({0.5f, 0.5f});
            inner.SetAnchoredPosition({0, 0});
            inner.SetSizeDelta(Vec2(std::min(right - left, height)));
            if (const Handle<SImage> picture = cover.Child(0).GetComponent<SImage>())
                picture->SetSpriteName(face->Photo);
        }
    }
    // Marks left from a text with more codes are hidden, not destroyed, ready for the next one.
    for (std::size_t i = shown; i < m_marks.size(); ++i)
        if (m_marks[i])
            m_marks[i]->SetActive(false);
}

void FacePicker::ShowIn(const Handle<TextInput>& input) const
{
    if (const Handle<Text> label = input ? input->Label() : Handle<Text>())
        label->Owner().GetOrAddComponent<FaceInputView>().Follow(input, m_faces);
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
    // The handler holds this picker's address, so the picker must not be moved after Bind. It is
    // set before Resume, and m_faces is filled by then, because drawing a row reads both.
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
    // Searching the parents lets a press on the icon inside a cell count. A miss returns before
    // the card is hidden.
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
    // The limit must not be negative, since the cast would make it huge and nothing would be cut.
    // A character outside the basic plane counts as two units: with a limit of 3, two letters and
    // such an emoji make 4 and are cut to the letters.
    if (!input || Utf8::Length16(text) <= static_cast<std::size_t>(limit))
        return false;
    input->SetText(Utf8::Truncate16(text, limit));
    return true;
}

} // namespace client
