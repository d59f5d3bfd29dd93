#pragma once

#include "client/ui/framework/Panel.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace client {

struct FriendInfoPanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, level);
    HIDESEEK_WIDGET(Text, id);
    HIDESEEK_WIDGET(Text, pop);
    HIDESEEK_WIDGET(Text, state);
    HIDESEEK_WIDGET(Text, totalnum);
    HIDESEEK_WIDGET(Text, time);
    HIDESEEK_WIDGET(Transform, msg);
    HIDESEEK_WIDGET(Transform, addfriend);
    HIDESEEK_WIDGET(SImage, sex);
    HIDESEEK_WIDGET(Text, teamname);
};

// Another player's card, asked of the server by name: a friend's offers a whisper, anyone else's a request.
class FriendInfoPanel final : public Panel<FriendInfoPanelManifest> {
public:
    static void Describe(TypeBuilder<FriendInfoPanel>& type);

    // Hours, minutes and seconds, without leading zeros: "1:2:3".
    static std::string PlayTime(std::int64_t milliseconds);

    // Fills the card from the server's answer. A document that cannot be read is logged and changes nothing.
    void ResolverXML(std::string_view msg);

private:
    void OnStart() override;
    void Register() override;

    void CheckRoleCallBack(CustomParam& args) { ResolverXML(args.GetString(1)); }

    void AddFriend();
    void ChatFriend();
    void ReportChat();
    void CloseClick() { CloseSelf(); }

    std::string m_targetName;
    bool IsFriend = false;
    std::string rguid;
};

} // namespace client
