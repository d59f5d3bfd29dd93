/*
 * Shows two kinds of message: short toasts, handed to m_toasts, and banners that scroll across a
 * strip one after another. Server messages arrive in ShowSysMessage, which picks the kind and
 * builds the text, while client messages go straight to a toast. Banners wait in m_stringTips, and
 * OnUpdate moves the current one and starts the next. A change of screen or a dialog clears the
 * older toasts but leaves the banners alone.
 */
#include "client/ui/lobby/SystemMessagePanel.h"

#include "client/core/GameItemUtil.h"
#include "client/ui/framework/DimLayer.h"
#include "engine/base/Time.h"
#include "engine/ui/text/Markup.h"

namespace client {

void SystemMessagePanel::OnStart()
{
    const Handle<Transform> slots[] = {m_manifest.system1, m_manifest.system2, m_manifest.system3};
    m_toasts.Init(m_manifest.system, slots, "Text", ShowTime);
}

void SystemMessagePanel::ShowSystemMessage(std::string_view message)
{
    m_toasts.Show(message);
}

void SystemMessagePanel::Register()
{
    Listen(SERVER_CUSTOMMSG_SYSINFO, {this, &SystemMessagePanel::ShowSysMessage});
    Listen(GameEventTypes::ClientCustomSystemMessage, {this, &SystemMessagePanel::ShowClientSysMessage});
    Listen(GameEventTypes::OpenPanelEvent, {this, &SystemMessagePanel::ScreenChanged});
    Listen(GameEventTypes::ClosePanelEvent, {this, &SystemMessagePanel::ScreenChanged});
    Listen(DimLayer::Shown(), {this, &SystemMessagePanel::DialogShown});
}

// What was said on the screen that the player leaves goes with it, rather than stand over the next one; a
// dialog that comes up is another screen too.
void SystemMessagePanel::ScreenChanged(CustomParam& args)
{
    // Events about this panel itself are ignored, so its own opening or closing hides no toast.
    if (args.GetString(0) != UiName())
        DialogShown();
}

void SystemMessagePanel::DialogShown()
{
    m_toasts.HideOlderThan(FreshTime);
}

// [1] the kind, [2] the key, then the arguments.
std::string SystemMessagePanel::ServerText(const CustomParam& args)
{
    const std::string& key = args.GetString(2);
    const std::string wording = GameItemUtil::GetLanguage(key);
    // A wording of one space counts as missing too, and the key itself is shown.
    if (wording.empty() || wording == " ")
        return key;
    GameItemUtil::Arguments arguments;
    // The arguments start at position 3: with a count of 5, positions 3 and 4 become the first and
    // second argument.
    for (int i = 3; i < args.Count(); ++i) {
        const std::string& argument = args.GetString(i);
        const std::string looked = GameItemUtil::GetLanguage(argument);
        // An argument that has a wording is itself a key and gets translated; anything else, such
        // as a number, is taken as it came and passed through IsolatedText.
        arguments.push_back(looked.empty() ? IsolatedText(argument) : GameItemUtil::Translate(looked));
    }
    try {
        return GameItemUtil::FormatStringByLanguage(GameItemUtil::Translate(wording), arguments);
    } catch (const std::exception&) {
        // When formatting throws, the wording is shown with its placeholders unfilled, so the
        // message still appears.
        return GameItemUtil::Translate(wording);
    }
}

// A banner is filled in first and translated as a whole.
std::string SystemMessagePanel::BannerText(const CustomParam& args)
{
    const std::string& key = args.GetString(2);
    GameItemUtil::Arguments arguments;
    for (int i = 3; i < args.Count(); ++i) {
        const std::string looked = GameItemUtil::GetLanguage(args.GetString(i));
        // Unlike in ServerText, the arguments are not translated one by one, since the finished
        // text is translated at the end.
        arguments.push_back(looked.empty() ? args.GetString(i) : looked);
    }
    std::string text;
    try {
        text = GameItemUtil::GetLanguageThenFormat(key, arguments);
    } catch (const std::exception&) {
        text = GameItemUtil::GetLanguage(key);
    }
    // An empty text or a single space falls back to the key.
    return GameItemUtil::Translate(text.empty() || text == " " ? key : text);
}

void SystemMessagePanel::ShowSysMessage(CustomParam& args)
{
    const int kind = args.GetInt(1);
    // Kind 2 is a toast and kind 1 a banner; other kinds are dropped.
    if (kind == 2) {
        ShowSystemMessage(ServerText(args));
    } else if (kind == 1) {
        // Always queued first. It starts at once only when the strip is hidden; otherwise
        // UpdatePos takes it up after the banner that is running.
        m_stringTips.push_back(BannerText(args));
        if (m_manifest.m_tips && !m_manifest.m_tips->Owner().IsActiveSelf())
            StarScrolling();
    }
}

void SystemMessagePanel::ShowClientSysMessage(CustomParam& args)
{
    ShowSystemMessage(GameItemUtil::Translate(args.GetString(0)));
}

void SystemMessagePanel::StarScrolling()
{
    // Returns before the queue is touched, so a banner is not lost when the strip or its text is
    // missing.
    if (m_stringTips.empty() || !m_manifest.m_tips || !m_manifest.m_tipsText)
        return;
    const std::string text = std::move(m_stringTips.front());
    m_stringTips.pop_front();
    m_manifest.m_tips->Owner().SetActive(true);
    if (m_manifest.m_tipsTextTransform)
        m_manifest.m_tipsTextTransform->SetLocalPosition(Vec3(0));
    SetText(m_manifest.m_tipsText, text);
    m_tipsMoveTime = 0;
    // Long enough for the text to travel its own width plus the strip's: 600 + 400 units at 200 a
    // second take 5 seconds. The text is set beforehand because its width is measured here.
    m_tipsTime = (m_manifest.m_tipsText->PreferredWidth() + m_manifest.m_tips->LocalRect().Width()) / speed;
}

void SystemMessagePanel::UpdatePos()
{
    // A time above 0 means that a banner is running.
    if (m_tipsTime > 0) {
        m_tipsMoveTime += Time::Delta();
        if (m_tipsMoveTime <= m_tipsTime) {
            SetActive(m_manifest.m_tips, true);
            if (m_manifest.m_tipsTextTransform) {
                const Vec3 at = m_manifest.m_tipsTextTransform->LocalPosition();
                // Worked out from the total time instead of added up per frame, so uneven frames
                // do not shift it: after 1.5 seconds x is -300.
                m_manifest.m_tipsTextTransform->SetLocalPosition(Vec3(-m_tipsMoveTime * speed, at.y, 0));
            }
        } else {
            // Back to 0, so that the next frame takes one of the other branches: the next banner,
            // or a hidden strip.
            m_tipsTime = 0;
            m_tipsMoveTime = 0;
            SetActive(m_manifest.m_tips, false);
        }
    } else if (!m_stringTips.empty()) {
        StarScrolling();
    } else {
        SetActive(m_manifest.m_tips, false);
    }
}

void SystemMessagePanel::OnUpdate()
{
    UpdatePos();
    m_toasts.Update(Time::Delta());
}

void SystemMessagePanel::Describe(TypeBuilder<SystemMessagePanel>& type)
{
    // ShowText is what gets registered, under the public method's name; it takes an owned string
    // where ShowSystemMessage takes a view.
    type.Method("ShowSystemMessage", &SystemMessagePanel::ShowText);
}

void SystemMessagePanel::ShowText(std::string message)
{
    ShowSystemMessage(message);
}

} // namespace client
