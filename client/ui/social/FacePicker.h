#pragma once

#include "client/config/PresentationTables.h"
#include "client/ui/framework/LoopScrollView.h"
#include "client/ui/framework/LoopViewPoolCell.h"
#include "client/ui/framework/SImage.h"
#include "engine/ui/text/TextInput.h"

#include <optional>
#include <utility>
#include <vector>

namespace client {

struct FaceCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
};

// One emoji of the picker.
class FaceCell final : public Cell<FaceCellManifest> {
public:
    void SetCfg(const FaceCfg& cfg);
    void Reset() override;

    FaceCfg m_cfg;
};

// Shows each emoji code in an input as its picture, over the code's letters, and takes a code that an edit
// broke into out whole, so that a player never sees or half-deletes ".03.".
class FaceInputView final : public Component {
public:
    void Follow(const Handle<TextInput>& input, std::vector<FaceCfg> faces);

private:
    void OnDestroyed() override;
    void OnLateFrame() override;
    void OnChanged(const std::string& text);
    // Where each code stands in the text, with its face.
    std::vector<std::pair<std::size_t, const FaceCfg*>> CodesIn(std::string_view text) const;
    Object& Mark(std::size_t index);
    void PlaceMarks(const Text* label);

    // What the marks were placed over: they move only when one of these does.
    struct Placed {
        std::string text;
        TextFormat format;
        Vec2 box{0};
        Vec2 scroll{0};

        bool operator==(const Placed&) const = default;
    };

    Handle<TextInput> m_input;
    std::vector<FaceCfg> m_faces;
    std::string m_last;
    std::vector<Handle<Object>> m_marks;
    std::optional<Placed> m_placed;
};

// The emoji picker of the chat panels: every face of the table in a list, on a card that shows and hides.
class FacePicker {
public:
    // Fills the list and hides the card. The list draws through the owner, which outlives this.
    void Bind(const Tracked& owner, const Handle<LoopVerticalScrollView>& view);
    // The input shows the faces picked into it as pictures.
    void ShowIn(const Handle<TextInput>& input) const;
    void Toggle();
    void Show(bool show);
    // The face of the emoji pressed, after which the card hides; none when the press was on no emoji.
    std::optional<FaceCfg> Pick(Object& pressed);

private:
    // The card is the list's parent.
    Object* Card() const;
    void ItemShow(LoopViewPoolCell& cell, int index) const;

    Handle<LoopVerticalScrollView> m_view;
    std::vector<FaceCfg> m_faces;
};

// Cuts a chat input's text to the limit, in 16-bit units and between characters; true when it had to, so that
// the caller can say why.
bool CutChatInput(const Handle<TextInput>& input, const std::string& text, int limit);

} // namespace client
