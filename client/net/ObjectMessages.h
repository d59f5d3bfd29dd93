#pragma once

// The messages that declare the schema and keep the replicated objects up to date.
namespace client::ObjectMessages {

void RegisterHandlers();
// The handlers last as long as the bus.
inline void UnregisterHandlers() {}

} // namespace client::ObjectMessages
