#include "client/ui/economy/ReceivedItems.h"

#include "client/ui/framework/PanelManager.h"
#include "engine/base/Strings.h"

#include <stdexcept>

namespace client {

void ShowReceivedItems(std::string_view list)
{
    Pooled<CustomParam> items = CustomParam::Get();
    for (const std::string& entry : Split(list, ';')) {
        const std::vector<std::string> fields = Split(entry, ',');
        if (fields.size() != 2)
            continue;
        for (const std::string& field : fields) {
            const std::optional<int> number = ParseNumber<int>(field);
            if (!number)
                throw std::invalid_argument("not an item and its count: " + entry);
            items->AddInt(*number);
        }
    }
    PanelManager::OpenPanel("GetItemPanel", UILAYER::NORMAL, std::move(items));
}

} // namespace client
