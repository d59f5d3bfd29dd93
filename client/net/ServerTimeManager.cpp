#include "client/net/ServerTimeManager.h"

#include "client/core/ClockText.h"
#include "client/core/GameEventManager.h"
#include "client/core/TimeHelper.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkManager.h"
#include "client/world/BaseEntity.h"
#include "engine/base/Time.h"

#include <fmt/format.h>

#include <ctime>
#include <limits>

namespace client {

using namespace std::chrono;

seconds LocalOffsetAt(sys_seconds instant)
{
    const std::time_t time = instant.time_since_epoch().count();
    std::tm local{};
    if (!localtime_r(&time, &local))
        return seconds(0);
    return seconds(local.tm_gmtoff);
}

void ServerTimeManager::InitManager()
{
    m_lastReceiveClientTime = GetClientTime();
    m_lastReceiveServerTime = m_lastReceiveClientTime;
    NetworkManager::RegisterServerCustom(SERVER_CUSTOMMSG_SEND_SERVER_TIME,
                                         {this, &ServerTimeManager::OnServerTime});
    GameEventManager::RegisterEvent(GameEventTypes::EntityCreated,
                                    {this, &ServerTimeManager::OnEntityCreated});
}

std::int64_t ServerTimeManager::GetClientTime()
{
    return TimeHelper::ClientNow();
}

std::int64_t ServerTimeManager::GetServerTime()
{
    const ServerTimeManager& self = Self();
    const std::int64_t elapsed = GetClientTime() - self.m_lastReceiveClientTime;
    // A server's answer may lie at either end of time; its clock stays there rather than wrap round.
    std::int64_t time = 0;
    if (__builtin_add_overflow(self.m_lastReceiveServerTime, elapsed, &time))
        return elapsed > 0 ? std::numeric_limits<std::int64_t>::max()
                           : std::numeric_limits<std::int64_t>::min();
    return time;
}

local_seconds ServerTimeManager::GetCurrDateTime(std::int64_t /*ignored*/)
{
    // The offset of the instant itself: one taken at 1970 is an hour out in summer, and wherever the zone
    // has changed since.
    const sys_seconds instant{seconds(GetServerTime() / 1000)};
    return local_seconds{instant.time_since_epoch() + LocalOffsetAt(instant)};
}

std::string ServerTimeManager::GetCurrFormatTime()
{
    const local_seconds time = GetCurrDateTime();
    const hh_mm_ss clock{time - floor<days>(time)};
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

sys_seconds ServerTimeManager::ConvertLongToDateTime(std::int64_t t)
{
    return sys_seconds{seconds(t / 1000)};
}

sys_time<milliseconds> ServerTimeManager::ConvertDoubleToDateTime(double t)
{
    constexpr sys_days origin = 1899y / December / 30;
    return origin + round<milliseconds>(duration<double, days::period>(t));
}

std::string ServerTimeManager::ConvertLongToString(std::int64_t t)
{
    // Padded, as every clock of the client is: "0:0:0" reads as no clock at all.
    return ClockText(t / 1000, ClockParts::Hours);
}

std::string ServerTimeManager::TimeSpanToString(milliseconds span)
{
    const char* sign = span < milliseconds(0) ? "-" : "";
    const std::int64_t s = duration_cast<seconds>(abs(span)).count();
    return fmt::format("{}{:02}:{:02}:{:02}", sign, s / 3600, s / 60 % 60, s % 60);
}

void ServerTimeManager::QueryServerTime()
{
    Self().m_checkTime = Time::Now();
    NetworkManager::SendCustom(CLIENT_CUSTOMMSG_QUERY_SERVER_TIME, GetClientTime());
}

void ServerTimeManager::OnFrame()
{
    if (NetworkManager::Connected() && Time::Now() - m_checkTime > CHECK_TIME)
        QueryServerTime();
}

void ServerTimeManager::OnEntityCreated(CustomParam& args)
{
    const BaseEntity* entity = args.GetObject<BaseEntity>(0);
    if (entity && entity->ID() == KzNetObjectManager::MainPlayerID())
        QueryServerTime();
}

// [id, the echoed client time, the server's time].
void ServerTimeManager::OnServerTime(CustomParam& args)
{
    const std::int64_t sent = args.GetLong(1);
    const std::int64_t serverTime = args.GetLong(2);
    const std::int64_t now = GetClientTime();
    // An answer from the client's future: the device's clock was set back.
    if (now < sent)
        return;
    m_lastReceiveClientTime = now;
    m_lastReceiveServerTime = serverTime;
}

} // namespace client
