/*
 * Lets platform code ask about the game's panels and call them by name, without knowing their
 * types. Panels are found through PanelManager and their methods bound through TypeRegistry, while
 * the answer to IsInWorld comes from a function handed in beforehand.
 */
#include "client/platform/GameQueries.h"

#include "client/ui/framework/PanelManager.h"
#include "engine/scene/TypeRegistry.h"

namespace client::GameQueries {
namespace {

std::function<bool()> s_isInWorld;

// True means that the panel and the method were both found and the call was made; it says nothing
// of what the method did.
template <class DelegateType, class... Args>
bool Call(std::string_view name, std::string_view method, Args... args)
{
    const Handle<UIBase> panel = PanelManager::HasInstance() ? PanelManager::GetPanel(name) : nullptr;
    if (!panel)
        return false;
    const DelegateType bound = TypeRegistry::Get().Bind<DelegateType>(*panel, method);
    if (!bound)
        return false;
    bound(args...);
    return true;
}

} // namespace

bool IsInWorld()
{
    // Calling an empty std::function throws, so it is tested first.
    return s_isInWorld && s_isInWorld();
}

void AnswerIsInWorld(std::function<bool()> answer)
{
    s_isInWorld = std::move(answer);
}

bool IsPanelOpen(std::string_view name)
{
    return PanelManager::HasInstance() && PanelManager::IsOpen(name);
}

bool OpenPanel(std::string_view name, bool argument)
{
    return PanelManager::HasInstance() && PanelManager::OpenPanel(name, UILAYER::HIGH, argument);
}

bool CallPanel(std::string_view name, std::string_view method)
{
    return Call<Delegate<void()>>(name, method);
}

bool CallPanel(std::string_view name, std::string_view method, int argument)
{
    return Call<Delegate<void(int)>>(name, method, argument);
}

} // namespace client::GameQueries
