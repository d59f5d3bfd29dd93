#pragma once

#include "client/config/MatchTables.h"
#include "client/net/KzNetObject.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/framework/TriggerListener.h"

#include <chrono>
#include <memory>

namespace client {

struct SelectModelManifest : Manifest {
    HIDESEEK_WIDGET(TriggerListener, creatRoom);
    HIDESEEK_WIDGET(TriggerListener, joinRoom);
    HIDESEEK_WIDGET(TriggerListener, match);
    HIDESEEK_WIDGET(TriggerListener, clone);
    HIDESEEK_WIDGET(TriggerListener, bianyi);
    HIDESEEK_WIDGET(Transform, bianyitip);
    HIDESEEK_WIDGET(Transform, clonelock);
};

// The choice of mode between the lobby and a match. It only asks; the lobby opens what the server answers,
// and closes this panel then.
class SelectModelPanel final : public Panel<SelectModelManifest> {
public:
    static constexpr int LockLevel = 5;

    static void Describe(TypeBuilder<SelectModelPanel>& type);

    // The clone match is open from 19:00 to 20:59 of the local time, from level 5 on.
    static bool IsCloneOpen(int level, std::chrono::local_seconds time);

private:
    void Init() override;
    void OnStart() override;

    bool CloneOpenNow() const;

    void CreatRoom();
    void JoinRoom();
    void MatchClick();
    void CloneClick();
    void BianyiClick();
    void CloseTipPanel();
    void CloseThisPanel();
    void OpenMatchClick();
    void OpenGuidePanel() {}

    std::shared_ptr<KzNetObject> m_player;
    Handle<MapTextureCfgLoader> mapTexCfgLoader;
};

} // namespace client
