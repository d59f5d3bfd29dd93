#pragma once

#include "client/ui/framework/Panel.h"

#include <string>

namespace client {

struct JoinRoomPanelManifest : Manifest {
    HIDESEEK_WIDGET(Transform, nametra);
};

// A number pad for the number of a custom room. The lobby opens the room when the server lets the player in.
class JoinRoomPanel final : public Panel<JoinRoomPanelManifest> {
public:
    static constexpr int maxnum = 4;

    static void Describe(TypeBuilder<JoinRoomPanel>& type);

    const std::string& Typed() const { return m_currentRoomName; }

private:
    void OnStart() override;
    // A keyboard's digits, backspace and enter work as the pad's keys.
    void OnUpdate() override;

    // The key's object name ends in its digit.
    void NumClick(Object& pressed);
    void Type(char digit);
    void CancleClick();
    void SureClick();
    void CloseClick();

    // Nothing registers or calls these two: the lobby opens the room.
    void ServerRoomCallBack(CustomParam& args) { args.GetInt(1); }
    void JoinRoomResultCallback(const CustomParam& varlist);

    // Each child of nametra is a slot; its first child shows one digit.
    void SetRoomName(const std::string& name);

    std::string m_currentRoomName;
};

} // namespace client
