#pragma once

#include "client/core/Client.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace client {

using MsgCallBack = std::function<void()>;

// The updater's screen: a message line, a progress bar, a question and an error box. It is made of
// built-in resources only, since it runs before any update is in place.
class UpdaterPanels final : public Component {
public:
    static void Describe(TypeBuilder<UpdaterPanels>& type);

    void ShowMsgLabel(const std::string& msg);
    void ShowMsgBox(const std::string& msg, MsgCallBack cancelback, MsgCallBack sureback);
    void ShowErrorBox(const std::string& error, MsgCallBack callback, MsgCallBack cancelback);
    void ShowProgress(float progress, const std::string& msg);
    // The buttons' labels; an empty one keeps the label that the screen has.
    void SetButtonTexts(const std::string& sure, const std::string& cancel, const std::string& quit);

    // The buttons of both boxes.
    void _SureClick();
    void _CancelClick();

private:
    void OnCreated() override;

    Handle<Slider> slider;
    Handle<Text> m_progress, m_progressLabel, m_errorText, m_msgLabel, m_msgBoxLabel;
    Handle<Text> m_sureLabel, m_cancelLabel, m_quitLabel;
    Handle<Object> msgboxtrans, progresstrans, msgLabeltrans, errorboxtrans;
    MsgCallBack SureClick, CancleClick;
};

} // namespace client
