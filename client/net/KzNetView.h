#pragma once

#include "client/net/KzNetObject.h"

#include <map>
#include <memory>
#include <vector>

namespace client {

class KzNetView;

enum class KzNetViewChangeTypes { Add, Remove, Move };

// Add and Remove pass (slot, -1, the object); Move passes (from, to, null).
using NetViewChangeCallback = Delegate<void(KzNetView&, KzNetViewChangeTypes, int, int, KzNetObject*)>;
// Takes a slot and its object, and says whether to go on.
using NetViewEnumCallback = Delegate<bool(int, KzNetObject*)>;

// A container of the server's, such as the tool box, with slots numbered from 1.
class KzNetView final : public KzNetObject {
public:
    KzNetView(std::int64_t viewID, int capacity);

    int Capacity() const { return static_cast<int>(m_container.size()) - 1; }
    int ChildCount() const;

    // Ignores a slot out of range. An object already in the slot is removed first.
    void AddViewObject(int slot, std::shared_ptr<KzNetObject> object);
    // Throws std::out_of_range beyond the capacity.
    void RemoveViewObject(int slot);
    // Swaps the two slots.
    void MoveViewObject(int from, int to);

    std::shared_ptr<KzNetObject> GetViewObject(int slot) const;
    // The lowest slot, or -1.
    int IndexOf(const KzNetObject& object) const;
    int IndexOf(int configID) const;
    std::shared_ptr<KzNetObject> GetViewObjectByID(int configID) const;
    // The total "Amount" of the objects of that kind.
    int CountViewObjectConfigID(int configID) const;

    void EnumerateAll(const NetViewEnumCallback& callback) const;
    void EnumerateOcuppied(const NetViewEnumCallback& callback) const;

    void RegisterViewChange(NetViewChangeCallback callback);
    void UnregisterViewChange(const NetViewChangeCallback& callback);

private:
    bool HasSlot(int slot) const { return slot >= 1 && slot <= Capacity(); }
    void OnKzNetObjectPropChangeCallback(KzNetObject& object, std::string_view name, const Param& oldValue,
                                         const Param& newValue);
    void Notify(KzNetViewChangeTypes change, int index0, int index1, KzNetObject* object);

    std::vector<std::shared_ptr<KzNetObject>> m_container;
    std::map<int, std::int64_t> m_configCounting;
    std::vector<NetViewChangeCallback> m_viewChangeCallbacks;
};

} // namespace client
