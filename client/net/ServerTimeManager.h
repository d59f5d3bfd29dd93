#pragma once

#include "client/core/CustomParam.h"
#include "client/core/ManagerTemplate.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace client {

// The server's clock: its last answer, plus the time since. Times are milliseconds since 1970-01-01 UTC.
class ServerTimeManager final : public ManagerTemplate<ServerTimeManager> {
public:
    // Seconds between two queries.
    static constexpr int CHECK_TIME = 3;

    static std::int64_t GetClientTime();
    // The client's clock until the first answer.
    static std::int64_t GetServerTime();

    // The server's time in the device's zone, with the zone's offset at that instant. The argument makes no
    // difference.
    static std::chrono::local_seconds GetCurrDateTime(std::int64_t /*ignored*/ = 0);
    // "HH:mm:ss".
    static std::string GetCurrFormatTime();

    static std::chrono::sys_seconds ConvertLongToDateTime(std::int64_t t);
    // From days since 1899-12-30.
    static std::chrono::sys_time<std::chrono::milliseconds> ConvertDoubleToDateTime(double t);
    // A duration as "1:5:9".
    static std::string ConvertLongToString(std::int64_t t);
    // A duration as "01:05:09", with all its hours.
    static std::string TimeSpanToString(std::chrono::milliseconds span);

    static void QueryServerTime();
    static void RequestServerOpenTime() {}

private:
    void InitManager() override;
    void OnFrame() override;
    void OnEntityCreated(CustomParam& args);
    void OnServerTime(CustomParam& args);

    std::int64_t m_lastReceiveClientTime = 0;
    std::int64_t m_lastReceiveServerTime = 0;
    double m_checkTime = 0;
};

// The zone's offset from UTC at that instant, as the device's zone has it.
std::chrono::seconds LocalOffsetAt(std::chrono::sys_seconds instant);

} // namespace client
