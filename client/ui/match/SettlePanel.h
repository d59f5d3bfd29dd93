#pragma once

#include "client/core/ObjectTimer.h"
#include "client/ui/framework/Panel.h"

#include <string>
#include <vector>

namespace client {

// One row of a score record, as the settlement shows it.
struct SettleInfo {
    std::int64_t rguid = 0;
    std::string name;
    int num = 0;
    int time = 0;
    int type = 0;
    int rate = 0;
    int level = 0;
    int goldcoin = 0;
    int exp = 0;
};

// The sprite of a grade code; empty for no grade, and null for a code that changes nothing.
const char* GradeSprite(int rate);

struct SettleLeftCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, num);
    HIDESEEK_WIDGET(SImage, rate);
};

struct SettleRightCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, time);
    HIDESEEK_WIDGET(SImage, rate);
};

// A seeker's row.
class SettleLeftCell final : public Cell<SettleLeftCellManifest> {
public:
    void Setinfo(const SettleInfo& info);
    const SettleInfo& GetInfo() const { return m_info; }
    void Reset() override;

private:
    SettleInfo m_info;
};

// A hider's row.
class SettleRightCell final : public Cell<SettleRightCellManifest> {
public:
    void SetInfo(const SettleInfo& info);
    const SettleInfo& GetInfo() const { return m_info; }
    void Reset() override;

private:
    SettleInfo m_info;
};

struct SettlePanelManifest : Manifest {
    HIDESEEK_WIDGET(Transform, win);
    HIDESEEK_WIDGET(LoopVerticalScrollView, leftview);
    HIDESEEK_WIDGET(LoopVerticalScrollView, rightview);
    HIDESEEK_WIDGET(Text, coinnum);
    HIDESEEK_WIDGET(Text, exp);
    HIDESEEK_WIDGET(Transform, fail);
    HIDESEEK_WIDGET(Text, time);
    HIDESEEK_WIDGET(Transform, readytra);
};

// The end of a match: won or lost, both sides with their grades, what the player gained, and the way out.
// Opened by the match display with 1 for a win and 0 for a loss.
class SettlePanel final : public Panel<SettlePanelManifest> {
public:
    static constexpr int WinSound = 310138;
    static constexpr int LoseSound = 310139;
    static constexpr int CountdownSeconds = 8;

    static void Describe(TypeBuilder<SettlePanel>& type);

private:
    void Init() override;
    void OnStart() override;
    void UnRegister() override;

    void ExitClick();
    void ReadyClick();
    void AddLeftFriend(Object& pressed);
    void AddRightFriend(Object& pressed);
    void RunCountdown(int seconds);
    void TimeRun();
    void ShowCountdown();
    void SetSettleInfo();
    void ShowSelfGet();
    void LeftItemShow(SettleLeftCell& cell, int index);
    void RightItemShow(SettleRightCell& cell, int index);
    void AskFriend(const std::string& name, std::int64_t rguid) const;

    std::vector<SettleInfo> HiderSettleList;
    std::vector<SettleInfo> SeekerSettleList;
    std::shared_ptr<KzNetObject> m_scene;
    std::string m_selfname;
    Handle<ObjectTimer> enterTimer;
    int TotalTime = CountdownSeconds;
};

} // namespace client
