/*
 * Holds objects in numbered slots and keeps, for each config id, the running sum of their Amount
 * properties. Adding an object subscribes the view to its property changes, so the sum follows
 * later changes, and removing it ends that. View listeners are told after the slots and sums are
 * up to date.
 */
#include "client/net/KzNetView.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace client {
namespace {

constexpr std::string_view Amount = "Amount";

} // namespace

// Slots count from 1, so a capacity of 20 needs 21 entries. A negative capacity counts as 0. The
// 64-bit viewID selects the base constructor that takes an object id, not a config id.
KzNetView::KzNetView(std::int64_t viewID, int capacity)
    : KzNetObject(viewID), m_container(static_cast<std::size_t>(std::max(capacity, 0)) + 1)
{}

int KzNetView::ChildCount() const
{
    return static_cast<int>(std::ssize(m_container) - std::ranges::count(m_container, nullptr));
}

void KzNetView::AddViewObject(int slot, std::shared_ptr<KzNetObject> object)
{
    if (!HasSlot(slot))
        return;
    // Takes out the previous occupant first, with its subscription and its share of the sum.
    RemoveViewObject(slot);
    object->RegisterPropertyChange({this, &KzNetView::OnKzNetObjectPropChangeCallback});
    m_container[slot] = object;
    // A missing Amount is stored as 1 by this read, so a later change to 5 has 1 as its old value
    // and adds 4.
    m_configCounting[object->ConfigID()] += object->GetPropInt(Amount, 1);
    Notify(KzNetViewChangeTypes::Add, slot, -1, object.get());
}

void KzNetView::RemoveViewObject(int slot)
{
    if (slot < 0 || slot > Capacity())
        throw std::out_of_range(fmt::format("view {} has no slot {}", ID(), slot));
    // The slot is already empty when listeners run, while this local reference keeps the object
    // alive for them.
    const std::shared_ptr<KzNetObject> object = std::exchange(m_container[slot], nullptr);
    if (!object)
        return;
    object->UnregisterPropertyChange({this, &KzNetView::OnKzNetObjectPropChangeCallback});
    std::int64_t& total = m_configCounting[object->ConfigID()];
    total = std::max<std::int64_t>(0, total - object->GetPropInt(Amount, 1));
    Notify(KzNetViewChangeTypes::Remove, slot, -1, object.get());
}

void KzNetView::MoveViewObject(int from, int to)
{
    if (!HasSlot(from) || !HasSlot(to) || from == to)
        return;
    // An occupied target trades places with the source. The sums stay right because both objects
    // remain in the view.
    std::swap(m_container[from], m_container[to]);
    Notify(KzNetViewChangeTypes::Move, from, to, nullptr);
}

std::shared_ptr<KzNetObject> KzNetView::GetViewObject(int slot) const
{
    return HasSlot(slot) ? m_container[slot] : nullptr;
}

int KzNetView::IndexOf(const KzNetObject& object) const
{
    for (int slot = 1; slot <= Capacity(); ++slot) {
        if (m_container[slot].get() == &object)
            return slot;
    }
    return -1;
}

int KzNetView::IndexOf(int configID) const
{
    for (int slot = 1; slot <= Capacity(); ++slot) {
        if (m_container[slot] && m_container[slot]->ConfigID() == configID)
            return slot;
    }
    return -1;
}

// Relies on HasSlot to turn the -1 of a failed search into null.
std::shared_ptr<KzNetObject> KzNetView::GetViewObjectByID(int configID) const
{
    return GetViewObject(IndexOf(configID));
}

// Sums amounts, not slots: two objects with 5 and 3 give 8.
int KzNetView::CountViewObjectConfigID(int configID) const
{
    const auto found = m_configCounting.find(configID);
    return found != m_configCounting.end() ? Saturate<int>(static_cast<double>(found->second)) : 0;
}

void KzNetView::EnumerateAll(const NetViewEnumCallback& callback) const
{
    for (int slot = 1; slot <= Capacity(); ++slot) {
        if (!callback(slot, GetViewObject(slot).get()))
            return;
    }
}

void KzNetView::EnumerateOcuppied(const NetViewEnumCallback& callback) const
{
    // An empty slot counts as "go on", so only the callback can stop the walk.
    EnumerateAll([&](int slot, KzNetObject* object) { return !object || callback(slot, object); });
}

void KzNetView::RegisterViewChange(NetViewChangeCallback callback)
{
    m_viewChangeCallbacks.push_back(std::move(callback));
}

void KzNetView::UnregisterViewChange(const NetViewChangeCallback& callback)
{
    RemoveFirst(m_viewChangeCallbacks, callback);
}

void KzNetView::OnKzNetObjectPropChangeCallback(KzNetObject& object, std::string_view name,
                                                const Param& oldValue, const Param& newValue)
{
    // Adds just the difference: from 5 to 3 adds -2. It is taken in 64 bits, so it cannot overflow
    // an int.
    if (name == Amount)
        m_configCounting[object.ConfigID()] += std::int64_t{newValue.GetInt()} - oldValue.GetInt();
}

void KzNetView::Notify(KzNetViewChangeTypes change, int index0, int index1, KzNetObject* object)
{
    // Keeps the view alive if a callback drops the last other reference to it.
    const auto self = weak_from_this().lock();
    // By index, because a callback may change the list.
    for (std::size_t i = 0; i < m_viewChangeCallbacks.size(); ++i)
        m_viewChangeCallbacks[i](*this, change, index0, index1, object);
}

} // namespace client
