/*
 * Plays adverts as a card panel and reports each step to the listener of the advert's format. A
 * placement is made ready by Load, used up by Show, which opens the card, and finished by Watch or
 * Dismiss. Start has to come first, or Load reports a failure.
 */
#include "client/platform/LocalAdvertService.h"

#include "client/platform/GameQueries.h"

namespace client {

void LocalAdvertService::Start(std::string_view /*appId*/, std::string_view /*appKey*/)
{
    m_started = true;
}

void LocalAdvertService::SetListener(AdvertFormat format, AdvertListener& listener)
{
    // Only the pointer is kept, so the listener has to live as long as events can reach it.
    m_listeners[static_cast<std::size_t>(format)] = &listener;
}

void LocalAdvertService::Tell(AdvertFormat format, AdvertEvent::Kind kind, const std::string& placement) const
{
    if (AdvertListener* listener = m_listeners[static_cast<std::size_t>(format)])
        listener->OnAdvertEvent({.kind = kind, .placement = placement});
}

void LocalAdvertService::Load(AdvertFormat format, const std::string& placement, const Extras& /*extras*/)
{
    if (!m_started) {
        if (AdvertListener* listener = m_listeners[static_cast<std::size_t>(format)])
            listener->OnAdvertEvent({AdvertEvent::Kind::LoadFailed, placement, "1", "not started"});
        return;
    }
    // Recorded before the listener hears of it, so that IsReady already says yes inside the Loaded
    // event.
    m_formats[placement] = format;
    m_loaded.insert(placement);
    Tell(format, AdvertEvent::Kind::Loaded, placement);
}

void LocalAdvertService::Show(const std::string& placement)
{
    const auto format = m_formats.find(placement);
    // The order counts: while a card is on show the test ends before erase, and the new placement
    // stays loaded. Otherwise erase uses up the load, and the placement has to be loaded again
    // before its next show.
    if (m_showing || !m_loaded.erase(placement) || format == m_formats.end())
        return;
    m_showing = placement;
    m_showingFormat = format->second;
    Tell(m_showingFormat, AdvertEvent::Kind::Shown, placement);
    Tell(m_showingFormat, AdvertEvent::Kind::PlayStarted, placement);
    GameQueries::OpenPanel(CardPanel, ShowingPays());
}

bool LocalAdvertService::Watch()
{
    if (!m_showing)
        return false;
    const std::string placement = *std::exchange(m_showing, std::nullopt);
    Tell(m_showingFormat, AdvertEvent::Kind::PlayEnded, placement);
    // A rewarded video thus reports PlayEnded, Rewarded and Closed, in that order; another format
    // goes from PlayEnded to Closed.
    if (m_showingFormat == AdvertFormat::RewardedVideo)
        Tell(m_showingFormat, AdvertEvent::Kind::Rewarded, placement);
    Tell(m_showingFormat, AdvertEvent::Kind::Closed, placement);
    return true;
}

bool LocalAdvertService::Dismiss()
{
    if (!m_showing)
        return false;
    const std::string placement = *std::exchange(m_showing, std::nullopt);
    Tell(m_showingFormat, AdvertEvent::Kind::Closed, placement);
    return true;
}

} // namespace client
