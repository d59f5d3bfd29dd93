#pragma once

#include "standin/Replica.h"

#include <map>
#include <memory>

namespace standin {

class Player;

// What a slot of a view holds: "Amount" things of one kind.
class Item final : public Replica {
public:
    Item(const Schema& schema, const Player& owner, E_VIEW_ID_DEF view, int slot, int configId);

    int ConfigId() const { return m_configId; }

private:
    void Publish(const NetSender& message, bool isPrivate) const override;

    friend class View;

    const Player& m_owner;
    int m_configId;
    bool m_announced = false;
};

// A container of a player's, with slots numbered from 1. Only that player's client sees it. It is saved.
class View {
public:
    View(const Schema& schema, const Player& owner, E_VIEW_ID_DEF id, int capacity)
        : m_schema(schema), m_owner(owner), m_id(id), m_capacity(capacity)
    {}

    // Null for an empty slot.
    Item* At(int slot) const;
    int Count(int configId) const;
    // On top of those of its kind, or into the first free slot. False when there is none.
    bool Give(int configId, int amount = 1);
    // False, and nothing is taken, when there are too few. A slot that runs out is emptied.
    bool Take(int configId, int amount = 1);

    void Introduce() const;
    Json Save() const;
    void Load(const Json& state);

private:
    // 0 when there is none.
    int SlotOf(int configId) const;
    NetSender Message(Opcodes opcode) const;
    void IntroduceItem(int slot) const;

    const Schema& m_schema;
    const Player& m_owner;
    E_VIEW_ID_DEF m_id;
    int m_capacity;
    std::map<int, std::unique_ptr<Item>> m_items;
};

} // namespace standin
