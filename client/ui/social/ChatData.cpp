/*
 * Joins the isolated speaker name and the text, which is already markup.
 */
#include "client/ui/social/ChatData.h"

#include "engine/ui/text/Markup.h"

namespace client {

std::string ChatData::Summary() const
{
    return IsolatedText(speakerName) + ":" + text;
}

} // namespace client
