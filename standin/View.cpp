/*
 * Keeps a player's container of items in step with that player's client. Give and Take change the
 * map of slots and send the matching add or remove message, while a change of amount goes out
 * through the item's own property updates. Introduce sends the whole container afresh, and Save
 * and Load carry its contents through the state file.
 */
#include "standin/View.h"

#include "engine/base/Json.h"
#include "standin/Player.h"

namespace standin {
namespace {

constexpr std::string_view Amount = "Amount";

} // namespace

// The object's number packs the slot into the high 32 bits and the view into the low ones: slot 3
// of a view numbered 2 gives 3 * 2^32 + 2 = 12884901890. The slot is widened to 64 bits before the
// shift, which would overflow an int.
Item::Item(const Schema& schema, const Player& owner, E_VIEW_ID_DEF view, int slot, int configId)
    : Replica(schema, ObjectIDTypes::ViewObject, std::int64_t{slot} << 32 | static_cast<int>(view)),
      m_owner(owner), m_configId(configId)
{}

void Item::Publish(const NetSender& message, bool /*isPrivate*/) const
{
    // Until the client has been told of the item, an update would name an object it does not have.
    if (m_announced)
        m_owner.SendMessage(message);
}

Item* View::At(int slot) const
{
    const auto found = m_items.find(slot);
    return found != m_items.end() ? found->second.get() : nullptr;
}

int View::SlotOf(int configId) const
{
    for (const auto& [slot, item] : m_items) {
        if (item->ConfigId() == configId)
            return slot;
    }
    // Slots start at 1, so 0 can stand for none, and At(0) is null.
    return 0;
}

int View::Count(int configId) const
{
    const Item* item = At(SlotOf(configId));
    return item ? item->Int(Amount) : 0;
}

bool View::Give(int configId, int amount)
{
    if (Item* item = At(SlotOf(configId))) {
        item->Increase(Amount, amount);
        return true;
    }
    int slot = 1;
    while (At(slot))
        ++slot;
    if (slot > m_capacity)
        return false;
    Item& item = *(m_items[slot] = std::make_unique<Item>(m_schema, m_owner, m_id, slot, configId));
    // Set while the item is still unannounced, so the amount travels once, inside the add message,
    // and not as an update ahead of it.
    item.Set(Amount, amount);
    item.m_announced = true;
    IntroduceItem(slot);
    return true;
}

bool View::Take(int configId, int amount)
{
    const int slot = SlotOf(configId);
    if (slot == 0 || Count(configId) < amount)
        return false;
    // Taking exactly what is there falls through to the removal, so no slot is left with an amount
    // of 0.
    if (Count(configId) > amount) {
        At(slot)->Increase(Amount, -amount);
        return true;
    }
    m_items.erase(slot);
    NetSender message = Message(Opcodes::StocViewRemove);
    message.WriteCount(slot);
    m_owner.SendMessage(message);
    return true;
}

void View::Introduce() const
{
    NetSender message = Message(Opcodes::StocCreateView);
    message.WriteCount(m_capacity);
    message.WriteInt32(0);
    message.WriteCount(0);
    m_owner.SendMessage(message);
    for (const auto& [slot, item] : m_items)
        IntroduceItem(slot);
}

void View::IntroduceItem(int slot) const
{
    NetSender message = Message(Opcodes::StocViewAdd);
    message.WriteCount(slot);
    message.WriteInt32(At(slot)->ConfigId());
    At(slot)->WriteProperties(message, true);
    m_owner.SendMessage(message);
}

NetSender View::Message(Opcodes opcode) const
{
    NetSender message(opcode);
    message.WriteUInt16(static_cast<std::uint16_t>(m_id));
    return message;
}

Json View::Save() const
{
    Json::Array items;
    for (const auto& [slot, item] : m_items) {
        Json& saved = items.emplace_back(item->Save());
        // The kind is not among the item's properties, so it is stored beside them for Load to
        // find. The slot number is not stored: items in slots 1 and 3 come back in 1 and 2.
        saved.Set("item", item->ConfigId());
    }
    return items;
}

void View::Load(const Json& state)
{
    for (const Json& saved : state.AsArray()) {
        const auto configId = static_cast<int>(saved.At("item").AsInteger());
        // Give makes the item with an amount of 1, and Load then puts the saved properties over
        // it. A kind that no longer fits the capacity is dropped.
        if (Give(configId))
            At(SlotOf(configId))->Load(saved);
    }
}

} // namespace standin
