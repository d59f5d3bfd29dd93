#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/net/KzNetObject.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace client {

// What an object cannot say about itself: which entity shows it, and its default properties and records.
// The game registers no readers, so there are no defaults.
class EntityDefaultPropManager final : public ManagerTemplate<EntityDefaultPropManager> {
public:
    // Gives the named field of a config id's row, or the empty value.
    using DefaultPropReader = std::function<Param(int configID, std::string_view propertyName)>;
    // Gives the rows kept for an id in decimal, or null.
    using DefaultRecReader = std::function<const RecordRows*(std::string_view configID)>;

    static std::optional<EntityType> GetEntityTypeByConfigID(int configID);
    static Param GetDefaultProperty(int configID, std::string_view propertyName);
    static const RecordRows* GetDefaultRecord(std::string_view recordName, int id);

    static void AddPropReader(int configID, DefaultPropReader reader);
    static void AddRecReader(std::string recordName, DefaultRecReader reader);

private:
    void InitManager() override {}

    std::map<int, DefaultPropReader> m_propReader;
    std::map<std::string, DefaultRecReader, std::less<>> m_recReader;
};

} // namespace client
