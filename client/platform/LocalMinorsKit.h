#pragma once

#include "client/platform/MinorsKit.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace client {

// Play-time limits without a store: every player is an adult, unless a test says otherwise. Each call is
// noted, and a test scripts the results that the kit hands back.
class LocalMinorsKit final : public MinorsKit {
public:
    void Init(Options options) override { m_options = std::move(options); }
    void Startup(bool useStoreLogin, std::string_view userIdentifier) override;
    void Logout() override { m_calls.emplace_back("logout"); }
    void EnterGame() override { m_calls.emplace_back("enter"); }
    void LeaveGame() override { m_calls.emplace_back("leave"); }
    int CurrentAgeLimit() const override { return m_ageLimit; }

    // What a kit would report: its result, or an error.
    void Report(int code) const;
    void Fail(std::string_view text) const;

    void SetAgeLimit(int limit) { m_ageLimit = limit; }
    // The result that each start-up reports; none reports nothing.
    void SetStartupResult(std::optional<int> code) { m_startupResult = code; }
    const Options& GetOptions() const { return m_options; }
    std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

private:
    Options m_options;
    int m_ageLimit = Adult;
    std::optional<int> m_startupResult = MayPlay;
    std::vector<std::string> m_calls;
};

} // namespace client
