/*
 * Declares the leaderboard panel, its two kinds of cell and the record that a server answer is
 * turned into. The panel owns the entries fetched so far, and cells get their content from it by
 * index. The static helpers translate between boards, messages and entries without touching a
 * panel's state.
 */
#pragma once

#include "client/ui/framework/Panel.h"

#include <cstdint>
#include <memory>

namespace client {

// The declaration is enough here, as the header only holds a shared_ptr to it.
class KzNetObject;

// One entry of a board.
struct RankPlayerInfo {
    // The place on the board, counted from 1; it comes from the server and not from the position
    // in the list.
    int top = 0;
    std::int64_t rguid = 0;
    std::string name;
    // Filled for the seeker boards only, as is average; alivetime and wins are filled for the
    // hider boards only. The unused pair stays 0.
    int catchs = 0;
    int games = 0;
    // Sent by the server, unlike the player's own average, which CatchesPerGame works out.
    float average = 0;
    int level = 0;
    int rolekey = 0;
    std::string hat, platform, ptsouce, guildname;
    std::int64_t guildguid = 0;
    int alivetime = 0;
    int wins = 0;
};

struct RankListPanelCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, level);
    // Games played; num2 and num3 change their meaning with the board.
    HIDESEEK_WIDGET(Text, num1);
    HIDESEEK_WIDGET(Text, num2);
    HIDESEEK_WIDGET(Text, num3);
    // The badge for places 1 to 3, with icontext as its number; head shows the place for the
    // others. Only one of the two is active in a filled cell.
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, icontext);
    HIDESEEK_WIDGET(Text, head);
    HIDESEEK_WIDGET(SImage, headimg);
    HIDESEEK_WIDGET(Text, teamname);
};

class RankListPanelCell final : public Cell<RankListPanelCellManifest> {
public:
    void Reset() override;

    // The player on this line, whose card a tap opens.
    std::string m_name;
    // Used to find out whether the player is a friend when the card is opened.
    std::int64_t m_rguid = 0;
};

struct RankAwardCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(SImage, icon);
    HIDESEEK_WIDGET(Text, num);
};

class RankAwardCell final : public Cell<RankAwardCellManifest> {
public:
    void SetInfo(std::string_view name, std::string_view spritename, std::string_view num);
};

struct RankListPanelManifest : Manifest {
    HIDESEEK_WIDGET(ChatScrollView, scrollView);
    HIDESEEK_WIDGET(TriggerListener, day);
    HIDESEEK_WIDGET(TriggerListener, week);
    HIDESEEK_WIDGET(TriggerListener, btn1);
    HIDESEEK_WIDGET(TriggerListener, btn2);
    HIDESEEK_WIDGET(TriggerListener, btn3);
    HIDESEEK_WIDGET(Text, title1);
    HIDESEEK_WIDGET(Text, title2);
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, level);
    HIDESEEK_WIDGET(Text, pnum1);
    HIDESEEK_WIDGET(Text, p_num2);
    HIDESEEK_WIDGET(Text, p_num3);
    HIDESEEK_WIDGET(Transform, awardtra);
    HIDESEEK_WIDGET(LoopVerticalScrollView, awardview);
    HIDESEEK_WIDGET(Text, selfrank);
    HIDESEEK_WIDGET(SImage, headimg);
    HIDESEEK_WIDGET(Text, guild_name);
};

// Four boards, of the day or the week, of seekers by catches or hiders by survival, fetched ten entries at a
// time as the list reaches its end.
class RankListPanel final : public Panel<RankListPanelManifest> {
public:
    enum class RankType { Day, Week };
    enum class ActiveType { Catch, Survive };

    static constexpr int f_start = 0;
    // Inclusive, so 0 to 9 is ten entries, the same as requestNum.
    static constexpr int f_end = 9;
    static constexpr int requestNum = 10;
    // Elements per player in an answer. ReadEntries uses the offsets 0 to 12, so a change in the
    // message needs both changed.
    static constexpr int RunLength = 13;

    static void Describe(TypeBuilder<RankListPanel>& type);

    // The entries of an answer, from element 5 on.
    static std::vector<RankPlayerInfo> ReadEntries(const CustomParam& args, bool survive);
    // The request and the answer of a board.
    static CLIENT_CUSTOM_MESSAGE_ENUM RequestOf(RankType rank, ActiveType active);
    static SERVER_CUSTOM_MESSAGE_ENUM AnswerOf(RankType rank, ActiveType active);

    const std::vector<RankPlayerInfo>& Entries() const { return rankList; }
    // The player's own catches for each game, to a tenth; 0 without games.
    static float CatchesPerGame(int catches, int games);
    // The server's count for the board, which can exceed Entries().size(); 0 from a change of
    // board until an answer arrives.
    int Total() const { return MaxNum; }

private:
    void Init() override;
    void OnStart() override;
    void OnUpdate() override;
    void Register() override;
    void UnRegister() override;

    void InitRequest();
    void Request(int front, int end);
    void OnAnswer(SERVER_CUSTOM_MESSAGE_ENUM id, CustomParam& args);
    void ShowOwn(int rank);
    void EntryShow(RankListPanelCell& cell, int index);
    void AwardShow(RankAwardCell& cell, int index);
    void SetTitles();
    void Btn1Click(EventTriggerType kind, Object& pressed);
    void Btn2Click(EventTriggerType kind, Object& pressed);
    void DayClick(EventTriggerType kind, Object& pressed);
    void WeekClick(EventTriggerType kind, Object& pressed);
    void AwardClick();
    void CheckPlayerClick(Object& pressed);
    // Only hides the table; AwardClick fills it again.
    void AwardClose() { SetActive(m_manifest.awardtra, false); }
    void CloseClick();
    int FindSelfRank() const;

    RankType m_rankType = RankType::Day;
    ActiveType m_activeType = ActiveType::Catch;
    // In the order of arrival, which is the order of the list's cells.
    std::vector<RankPlayerInfo> rankList;
    int MaxNum = 0;
    // True while a further page is awaited; the first page of a board does not set it.
    bool IsRequest = false;
    // Fetched once in Init and may be null.
    std::shared_ptr<KzNetObject> m_player;
};

} // namespace client
