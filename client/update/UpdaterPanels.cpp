/*
 * Drives the updater's screen by switching groups of objects on and off and filling in their
 * texts. Each Show method picks the groups for its state, and the two box methods also store the
 * callbacks that the buttons run later. Both boxes share one pair of callbacks, so the box shown
 * last decides what a click does. A handle that is not set is skipped, so a screen may lack some
 * of the parts.
 */
#include "client/update/UpdaterPanels.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace client {
namespace {

void Show(const Handle<Object>& group, bool shown)
{
    if (group)
        group->SetActive(shown);
}

void Put(const Handle<Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

} // namespace

void UpdaterPanels::Describe(TypeBuilder<UpdaterPanels>& type)
{
    // The strings are the names by which the fields and click methods are known outside the class;
    // renaming a member here need not change its string.
    type.Field("slider", &UpdaterPanels::slider)
        .Field("m_progress", &UpdaterPanels::m_progress)
        .Field("m_progressLabel", &UpdaterPanels::m_progressLabel)
        .Field("m_errorText", &UpdaterPanels::m_errorText)
        .Field("m_msgLabel", &UpdaterPanels::m_msgLabel)
        .Field("m_msgBoxLabel", &UpdaterPanels::m_msgBoxLabel)
        .Field("m_sureLabel", &UpdaterPanels::m_sureLabel)
        .Field("m_cancelLabel", &UpdaterPanels::m_cancelLabel)
        .Field("m_quitLabel", &UpdaterPanels::m_quitLabel)
        .Field("msgboxtrans", &UpdaterPanels::msgboxtrans)
        .Field("progresstrans", &UpdaterPanels::progresstrans)
        .Field("msgLabeltrans", &UpdaterPanels::msgLabeltrans)
        .Field("errorboxtrans", &UpdaterPanels::errorboxtrans)
        .Method("_SureClick", &UpdaterPanels::_SureClick)
        .Method("_CancelClick", &UpdaterPanels::_CancelClick);
}

void UpdaterPanels::OnCreated()
{
    if (slider)
        slider->SetValueSilently(0);
    // Clears whatever text the labels came with, so none shows before the first message. The
    // button labels are left out, as SetButtonTexts may keep theirs.
    for (const Handle<Text>& text : {m_progress, m_progressLabel, m_errorText, m_msgLabel, m_msgBoxLabel})
        Put(text, "");
}

void UpdaterPanels::SetButtonTexts(const std::string& sure, const std::string& cancel,
                                   const std::string& quit)
{
    for (const auto& [label, text] :
         {std::pair{m_sureLabel, sure}, {m_cancelLabel, cancel}, {m_quitLabel, quit}})
        if (!text.empty())
            Put(label, text);
}

void UpdaterPanels::ShowMsgLabel(const std::string& msg)
{
    Show(progresstrans, false);
    Show(msgLabeltrans, true);
    Put(m_msgLabel, msg);
}

void UpdaterPanels::ShowMsgBox(const std::string& msg, MsgCallBack cancelback, MsgCallBack sureback)
{
    // The cancel callback comes first here, but second in ShowErrorBox. An empty one makes its
    // button do nothing.
    CancleClick = std::move(cancelback);
    SureClick = std::move(sureback);
    // Only this group is switched, so a message line or progress bar already shown stays beside
    // the question. ShowProgress and ShowErrorBox hide the box again; a click by itself does not.
    Show(msgboxtrans, true);
    Put(m_msgBoxLabel, msg);
}

void UpdaterPanels::ShowErrorBox(const std::string& error, MsgCallBack callback, MsgCallBack cancelback)
{
    SureClick = std::move(callback);
    CancleClick = std::move(cancelback);
    // The error ends the update: a bar or a step beside it would claim that it goes on.
    Show(msgboxtrans, false);
    Show(msgLabeltrans, false);
    Show(progresstrans, false);
    Show(errorboxtrans, true);
    Put(m_errorText, error);
}

void UpdaterPanels::ShowProgress(float progress, const std::string& msg)
{
    Show(msgboxtrans, false);
    Show(msgLabeltrans, false);
    Show(progresstrans, true);
    // The slider gets the value as passed; only the text below is clamped. A progress of 0.996
    // gives 99.6, floored to "99%", and 1.2 gives "100%".
    if (slider)
        slider->SetValueSilently(progress);
    Put(m_progressLabel, msg);
    // Whole percent: every digit of the fraction would flicker, and 100% waits for the end.
    Put(m_progress,
        fmt::format("{0}%", static_cast<int>(std::floor(std::clamp(progress, 0.0f, 1.0f) * 100))));
}

void UpdaterPanels::_SureClick()
{
    // A copy: the callback may show another box, which replaces it.
    if (const MsgCallBack callback = SureClick)
        callback();
}

void UpdaterPanels::_CancelClick()
{
    // Copied for the same reason as in _SureClick: assigning to a std::function while it runs
    // would destroy the callable being executed.
    if (const MsgCallBack callback = CancleClick)
        callback();
}

} // namespace client
