/*
 * Keeps a saved GuideFlag that is 1 while the tutorial is still to be played: creation or the
 * command sets it, login acts on it, and completion clears it and sends the player home.
 */
#include "standin/topics/GuideTopic.h"

#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/Stage.h"

namespace standin {

GuideTopic::GuideTopic(Server& server) : Topic(server)
{
    Property("GuideFlag", SC_TYPE_DWORD, Saved);
    On(CLIENT_CUSTOMMSG_GUIDE_COMPLETE, &GuideTopic::OnComplete);
    Command("tutorial", "plays the tutorial again", &GuideTopic::Again);
}

void GuideTopic::OnPlayerCreated(Player& player)
{
    if (m_server.Options().tutorial)
        player.Set("GuideFlag", 1);
}

void GuideTopic::OnLogin(Player& player)
{
    if (player.Int("GuideFlag") == 1)
        m_server.NewStage(GuideScene)->Add(player);
}

void GuideTopic::OnComplete(Player& player)
{
    // A repeated completion, with the flag already cleared, must not pull the player home from
    // elsewhere.
    if (player.Int("GuideFlag") == 0)
        return;
    player.Set("GuideFlag", 0);
    m_server.SendHome(player);
}

std::string GuideTopic::Again(Player& player, const std::vector<std::string>& /*words*/)
{
    player.Set("GuideFlag", 1);
    m_server.NewStage(GuideScene)->Add(player);
    return "";
}

} // namespace standin
