/*
 * Fetches one text on a thread started by the constructor and publishes the result through an
 * atomic flag.
 */
#include "client/update/TextRequest.h"

#include "client/update/CurlHandle.h"

namespace client {

TextRequest::TextRequest(std::string url, bool keep) : m_url(std::move(url))
{
    m_thread = std::jthread([this, keep] {
        HttpText result = FetchText(m_url, keep);
        m_text = std::move(result.text);
        m_error = std::move(result.error);
        // Set last: whoever sees it true may read both strings without a lock.
        m_done = true;
    });
}

// m_thread is declared last, so it is joined before the members it writes are destroyed.
TextRequest::~TextRequest() = default;

} // namespace client
