#pragma once

#include "client/net/KzNetObject.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/social/E_Letter.h"

#include <memory>
#include <optional>
#include <vector>

namespace client {

struct MessageItemCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, message);
    HIDESEEK_WIDGET(Transform, deletebtn);
    HIDESEEK_WIDGET(Transform, looktra);
};

// One letter of the mailbox.
class MessageItemCell final : public Cell<MessageItemCellManifest> {
public:
    void SetMessageInfo(const E_Letter& letter, std::string_view name, std::string_view title);
    // 1 offers the deletion; 0 only the opening.
    void SetState(int state);
    void Reset() override;
    const std::optional<E_Letter>& GetLetter() const { return m_letter; }

private:
    std::optional<E_Letter> m_letter;
};

struct MessageStageCellManifest : Manifest {
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, num);
};

// One item of an attachment.
class MessageStageCell final : public Cell<MessageStageCellManifest> {
public:
    void SetInfo(std::string_view icon, int num);
    // Shows nothing, rather than the item the recycled cell held before.
    void Clear();
    void Reset() override;
};

struct MessagePanelManifest : Manifest {
    HIDESEEK_WIDGET(LoopVerticalScrollView, scrollView);
    HIDESEEK_WIDGET(Transform, hint);
    HIDESEEK_WIDGET(Transform, showtra);
    HIDESEEK_WIDGET(LoopHorizontalScrollView, horizontalScrollView);
    HIDESEEK_WIDGET(Transform, getbtn);
};

// The mailbox, newest letter first, with the open letter and its attachment. Every change comes from the
// server's record.
class MessagePanel final : public Panel<MessagePanelManifest> {
public:
    static constexpr std::string_view recordName = E_Letter::recordName;
    static constexpr int ReadColumn = 10;
    static constexpr int TakenColumn = 7;

    static void Describe(TypeBuilder<MessagePanel>& type);

    // A language key or a plain text, in the player's language.
    static std::string ShownText(std::string_view value);
    // The key and its arguments, separated by "#". A text whose arguments do not fit is shown as it stands.
    static std::string ContentText(std::string_view content);

private:
    void Init() override;
    void OnStart() override;
    void Register() override;

    void MessageItemShow(MessageItemCell& cell, int index);
    void ItemShow(MessageStageCell& cell, int index);
    void LetterRecordChange(KzNetobjectRecordChangeTypes change, int row, int column,
                            std::span<const Param> old);
    void ChangeLangCallBack() { m_manifest.scrollView->Refresh(0); }

    // The list position of a letter, or -1.
    int IndexOf(std::int64_t id) const;
    // The detail pane and the taken mark, from the panel's copy of the open letter.
    void ShowLetter(const E_Letter& letter);
    int PositionOfRow(int row) const { return static_cast<int>(letterList.size()) - 1 - row; }

    void ReadMessage(Object& pressed);
    void AcceptMessage();
    void DeleteMessage(Object& pressed);
    void CloseShow() { SetActive(m_manifest.showtra, false); }
    void CloseClick() { CloseSelf(); }

    std::vector<E_Letter> letterList;
    std::vector<MailItem> itemList;
    // The open letter is known by its id: the list moves under it as letters come and go.
    std::int64_t m_selectId = 0;
    int m_selectIndex = 0;
    std::shared_ptr<KzNetObject> m_player;
};

} // namespace client
