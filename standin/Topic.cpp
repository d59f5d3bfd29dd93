/*
 * Passes a topic's declarations on to the server's private lists: properties and records to the
 * schema, handlers to the routes and commands to the console.
 */
#include "standin/Topic.h"

#include "standin/Server.h"

namespace standin {

void Topic::Property(std::string name, SC_DATA_TYPE_ENUM type, unsigned traits, Param initial)
{
    m_server.m_schema.properties.Declare({std::move(name), {type}, traits, std::move(initial)});
}

void Topic::Record(std::string name, std::vector<SC_DATA_TYPE_ENUM> columns, unsigned traits)
{
    m_server.m_schema.records.Declare({std::move(name), std::move(columns), traits});
}

void Topic::AddHandler(CLIENT_CUSTOM_MESSAGE_ENUM id, std::optional<int> subCommand, MessageHandler handler)
{
    // Dispatch walks the routes in this order, so handlers added earlier run first.
    m_server.m_routes.push_back({id, subCommand, std::move(handler)});
}

void Topic::AddCommand(ConsoleCommand command)
{
    m_server.m_commands.push_back(std::move(command));
}

} // namespace standin
