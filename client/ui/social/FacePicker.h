#pragma once

#include "client/config/PresentationTables.h"
#include "client/ui/framework/LoopScrollView.h"
#include "client/ui/framework/LoopViewPoolCell.h"
#include "client/ui/framework/SImage.h"
#include "engine/ui/text/TextInput.h"

#include <optional>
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

// The emoji picker of the chat panels: every face of the table in a list, on a card that shows and hides.
class FacePicker {
public:
    // Fills the list and hides the card. The list draws through the owner, which outlives this.
    void Bind(const Tracked& owner, const Handle<LoopVerticalScrollView>& view);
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
