#pragma once

#include "client/net/KzNetObject.h"
#include "client/ui/framework/LoopScrollComponent.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/framework/UIRichText.h"
#include "client/ui/social/ChatData.h"
#include "client/ui/social/FacePicker.h"
#include "engine/ui/text/TextInput.h"

#include <memory>
#include <string>
#include <vector>

namespace client {

struct SceneChatUICellManifest : Manifest {};

// One line of the match's chat, drawn by the rich text on the cell itself.
class SceneChatUICell final : public Cell<SceneChatUICellManifest> {
public:
    // A player's line: the speaker, coloured by camp, then the text.
    void SetChatMsg(const ChatData& data, const std::string& msg);
    // The name, then the text, as they stand.
    void SetChatMsg(const std::string& name, const std::string& msg);
    void Reset() override;

private:
    void Show(const std::string& text);

    ChatData m_data;
};

struct SceneChatUIPanelManifest : Manifest {
    HIDESEEK_WIDGET(LoopScrollComponent, scrollview);
    HIDESEEK_WIDGET(TextInput, input);
    // A second input, never shown, which refuses long lines itself.
    HIDESEEK_WIDGET(TextInput, inputtest);
    // The button that slides the strip aside.
    HIDESEEK_WIDGET(RectTransform, rectract);
    HIDESEEK_WIDGET(LoopVerticalScrollView, faceview);
};

// The chat strip over a match: the scene's lines, newest at the bottom, with an input and an emoji picker. In
// a clone match each camp reads only its own side's lines.
class SceneChatUIPanel final : public Panel<SceneChatUIPanelManifest> {
public:
    static constexpr int MaxCount = 40;

    static void Describe(TypeBuilder<SceneChatUIPanel>& type);

private:
    void Init() override;
    void OnStart() override;
    void Register() override;

    void ShowLines();
    void FitGlass(Vec2 position);
    static Rect HideCutLines(const RectTransform& content, const RectTransform& pane, const Rect& view);
    void ChatCallBack(CustomParam& args);
    void ChatItemShow(SceneChatUICell& cell, int index);
    // Hides the other camp's text in a clone match, in the history itself.
    void FormatChatData(ChatData& line) const;

    void EndEditCallBack(const std::string& text);
    void ChatInput(const std::string& text);
    void InputCallBack(const std::string& text);
    void Send(const Handle<TextInput>& input, const std::string& text);

    void RectractClick();
    void OpenFaceClick() { m_faces.Toggle(); }
    void CloseFaceClick(Object& pressed);

    ChatHistory chatList = std::make_shared<std::vector<ChatData>>();
    std::shared_ptr<KzNetObject> m_scene;
    std::shared_ptr<KzNetObject> m_player;
    Vec2 viewSize{0};
    bool IsRectract = true;
    float RectractWidth = 0;
    FacePicker m_faces;
};

} // namespace client
