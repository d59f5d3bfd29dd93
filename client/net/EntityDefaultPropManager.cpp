/*
 * Looks up defaults through readers registered by config id or by record name. A missing manager
 * or reader gives an empty value or null, so callers need no check of their own beforehand.
 */
#include "client/net/EntityDefaultPropManager.h"

namespace client {

std::optional<EntityType> EntityDefaultPropManager::GetEntityTypeByConfigID(int configID)
{
    const auto type = static_cast<EntityType>(configID);
    // Both ends of the range count as valid; an id outside it names no entity type.
    if (type < EntityType::PlayerEntity || type > EntityType::ClientEntity)
        return std::nullopt;
    return type;
}

Param EntityDefaultPropManager::GetDefaultProperty(int configID, std::string_view propertyName)
{
    if (!HasInstance())
        return {};
    const auto found = Self().m_propReader.find(configID);
    return found != Self().m_propReader.end() ? found->second(configID, propertyName) : Param();
}

const RecordRows* EntityDefaultPropManager::GetDefaultRecord(std::string_view recordName, int id)
{
    if (!HasInstance())
        return nullptr;
    const auto found = Self().m_recReader.find(recordName);
    // Record readers take the id as text, so 42 is passed as "42".
    return found != Self().m_recReader.end() ? found->second(std::to_string(id)) : nullptr;
}

void EntityDefaultPropManager::AddPropReader(int configID, DefaultPropReader reader)
{
    // A second reader for the same id replaces the first.
    Self().m_propReader[configID] = std::move(reader);
}

void EntityDefaultPropManager::AddRecReader(std::string recordName, DefaultRecReader reader)
{
    Self().m_recReader[std::move(recordName)] = std::move(reader);
}

} // namespace client
