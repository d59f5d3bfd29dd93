/*
 * Notes each start-up and answers it at once with the scripted result, through the callbacks given
 * to Init.
 */
#include "client/platform/LocalMinorsKit.h"

#include <fmt/format.h>

namespace client {

void LocalMinorsKit::Startup(bool useStoreLogin, std::string_view userIdentifier)
{
    m_calls.push_back(fmt::format("startup {} {}", useStoreLogin, userIdentifier));
    if (m_startupResult)
        Report(*m_startupResult);
}

void LocalMinorsKit::Report(int code) const
{
    // With no callback set, as before Init, the code is dropped.
    if (m_options.onResult)
        m_options.onResult(code);
}

void LocalMinorsKit::Fail(std::string_view text) const
{
    if (m_options.onError)
        m_options.onError(text);
}

} // namespace client
