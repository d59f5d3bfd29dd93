/*
 * Declares the scoreboard with its row data and its two kinds of cell. The panel owns a list of
 * GameInfo for each side, and a cell holds a copy of the entry it shows, so its buttons need no
 * index into the lists.
 */
#pragma once

#include "client/ui/framework/Panel.h"

#include <string>
#include <vector>

namespace client {

// One row of a score record, as the scoreboard shows it.
struct GameInfo {
    std::string name;
    // Shown on a seeker's row only.
    int num = 0;
    // In seconds, shown on a hider's row only.
    int time = 0;
    int state = 0;
    int level = 0;
    int rate = 0;
    // The player's id: record changes are matched to an entry by it, and friend requests are sent
    // to it.
    std::int64_t ruid = 0;
    std::string guildname;
    std::int64_t guildguid = 0;
};

struct GameLeftCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, num);
    HIDESEEK_WIDGET(Text, state);
    HIDESEEK_WIDGET(Text, teamname);
};

struct GameRightCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, time);
    HIDESEEK_WIDGET(Text, state);
    HIDESEEK_WIDGET(Text, teamname);
};

// A seeker's row.
class GameLeftCell final : public Cell<GameLeftCellManifest> {
public:
    // The state and the guild tag come in already translated; an empty guild tag hides its line.
    void SetInfo(const GameInfo& info, const std::string& state, const std::string& guildname);
    // Refers to the cell's own copy, which changes when the cell is filled for another row.
    const GameInfo& GetInfo() const { return m_info; }
    void Reset() override;

private:
    GameInfo m_info;
};

// A hider's row.
class GameRightCell final : public Cell<GameRightCellManifest> {
public:
    void SetInfo(const GameInfo& info, const std::string& state, const std::string& guildname);
    const GameInfo& GetInfo() const { return m_info; }
    void Reset() override;

private:
    GameInfo m_info;
};

struct GameInfoPanelManifest : Manifest {
    HIDESEEK_WIDGET(LoopVerticalScrollView, hideview);
    HIDESEEK_WIDGET(LoopVerticalScrollView, seekview);
};

// The live scoreboard of a match: seekers on the left, hiders on the right, patched as their rows change.
class GameInfoPanel final : public Panel<GameInfoPanelManifest> {
public:
    static void Describe(TypeBuilder<GameInfoPanel>& type);

private:
    void Init() override;
    void OnStart() override;
    void Register() override;

    // The row counts within the scene's record and is no index into HiderSettleList.
    void HiderRecCallBack(KzNetObject& scene, std::string_view, KzNetobjectRecordChangeTypes change, int row,
                          int column, std::span<const Param>);
    void SeekerCallBack(KzNetObject& scene, std::string_view, KzNetobjectRecordChangeTypes change, int row,
                        int column, std::span<const Param>);
    void ChangeLangCallBack();
    void LeftViewShow(GameLeftCell& cell, int index);
    void RightViewShow(GameRightCell& cell, int index);
    void AddLeftFriend(Object& pressed);
    void AddRightFriend(Object& pressed);
    void LeftReportChat(Object& pressed);
    void RightReportChat(Object& pressed);
    void CloseClick();
    void AskFriend(const GameInfo& info) const;
    void Report(const GameInfo& info) const;

    // A view's item index is the position in its list, so changing the order or size calls for
    // updating the view too.
    std::vector<GameInfo> HiderSettleList;
    std::vector<GameInfo> SeekerSettleList;
    std::shared_ptr<KzNetObject> m_scene;
    std::string m_selfname;
};

} // namespace client
