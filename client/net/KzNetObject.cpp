/*
 * Stores an object's properties by name and tells callbacks when they change. The server sends
 * indexes, which SetProperites turns into names and types through one table shared by all objects,
 * so DeclareProperties has to come before such messages. Each value then passes through
 * SetProperty, which skips unchanged ones. Some reads also write: the typed getters store their
 * fallback, and HasProperty stores a default it finds.
 */
#include "client/net/KzNetObject.h"

#include "client/net/EntityDefaultPropManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/NetReceiver.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace client {

void KzNetObject::DeclareProperties(std::vector<RvPropertyEntry> entries)
{
    // Replaces the whole table, so pointers handed out by GetProperty for an index are no longer
    // valid.
    KzNetObjectManager::Self().m_propIndexingTable = std::move(entries);
}

const RvPropertyEntry* KzNetObject::GetProperty(int index)
{
    const auto& entries = KzNetObjectManager::Self().m_propIndexingTable;
    return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

// The first fallback sticks. If a property is missing, GetPropInt with 5 stores 5, and a later
// call with 9 also gives 5. No change callback hears of it. The reference points into the table,
// so it must not be kept beyond the entry's life.
template <class T>
const Param& KzNetObject::GetOrStore(std::string_view name, T fallback)
{
    const auto found = m_propTable.find(name);
    return found != m_propTable.end() ? found->second
                                      : m_propTable.emplace(name, Param(fallback)).first->second;
}

bool KzNetObject::GetPropBool(std::string_view name, bool fallback)
{
    return GetOrStore(name, fallback).GetBool();
}

std::uint8_t KzNetObject::GetPropByte(std::string_view name, std::uint8_t fallback)
{
    return GetOrStore(name, fallback).GetByte();
}

std::int16_t KzNetObject::GetPropShort(std::string_view name, std::int16_t fallback)
{
    return GetOrStore(name, fallback).GetInt16();
}

int KzNetObject::GetPropInt(std::string_view name, int fallback)
{
    return GetOrStore(name, fallback).GetInt();
}

std::int64_t KzNetObject::GetPropLong(std::string_view name, std::int64_t fallback)
{
    return GetOrStore(name, fallback).GetLong();
}

float KzNetObject::GetPropFloat(std::string_view name, float fallback)
{
    return GetOrStore(name, double{fallback}).GetFloat();
}

double KzNetObject::GetPropDouble(std::string_view name, double fallback)
{
    return GetOrStore(name, fallback).GetDouble();
}

std::string KzNetObject::GetPropString(std::string_view name, std::string_view fallback)
{
    return GetOrStore(name, fallback).GetString();
}

Param KzNetObject::GetProperty(std::string_view name) const
{
    const auto found = m_propTable.find(name);
    return found != m_propTable.end() ? found->second : Param();
}

Param KzNetObject::GetPropertyUnsafe(std::string_view name) const
{
    Param value = GetProperty(name);
    if (value.IsEmpty())
        Log::Error("NetObject does not have property {}", name);
    return value;
}

std::optional<std::string> KzNetObject::GetPropToString(std::string_view name) const
{
    const Param value = GetProperty(name);
    // Null tells a missing property from one whose text is empty.
    return value.IsValid() ? std::optional(value.ToString()) : std::nullopt;
}

bool KzNetObject::HasProperty(std::string_view name)
{
    if (m_propTable.contains(name))
        return true;
    const Param value = EntityDefaultPropManager::GetDefaultProperty(m_configID, name);
    // Kept in the table so that later reads find the default there, without telling the change
    // callbacks.
    if (value.IsValid())
        m_propTable.emplace(name, value);
    return value.IsValid();
}

void KzNetObject::SetProperty(std::string_view name, Param value)
{
    // An empty value is ignored, so this cannot be used to remove a property.
    if (value.IsEmpty())
        return;
    auto found = m_propTable.find(name);
    // A new property starts out empty, so its callbacks receive an empty old value.
    if (found == m_propTable.end())
        found = m_propTable.emplace(name, Param()).first;
    else if (found->second == value)
        return;
    // Stored before the callbacks run, so one that reads the property back gets the new value.
    const Param oldValue = std::exchange(found->second, value);

    // A callback may drop the last other reference to this object.
    const auto self = weak_from_this().lock();
    // Callbacks added during the loop wait for the next change, while the repeated size check
    // covers those removed.
    const std::size_t count = m_propChangeCallbacks.size();
    for (std::size_t i = 0; i < std::min(count, m_propChangeCallbacks.size()); ++i) {
        if (m_propChangeCallbacks[i] == nullptr)
            Log::Error("prop call null, for {}", name);
        m_propChangeCallbacks[i](*this, name, oldValue, value);
    }
}

bool KzNetObject::SetProperites(NetReceiver& message, int count)
{
    // A message that ends early is not an error: with a count of 3 but only two entries, both are
    // set and the result is true.
    for (; count > 0 && !message.IsEnd(); --count) {
        const int index = message.ReadUInt16();
        const RvPropertyEntry* entry = GetProperty(index);
        if (!entry) {
            Log::Error("Property index:{} not found", index);
            // Without an entry the value's type is unknown, so the reader cannot find where the
            // next property starts. Properties set before this point stay set.
            return false;
        }
        Param value = RvNetDefine::ReadData(entry->PropType, message);
        if (value.IsEmpty()) {
            Log::Error("_RefreshProperty prop:{} type not define:{}", entry->PropName,
                       static_cast<int>(entry->PropType));
            return false;
        }
        SetProperty(entry->PropName, std::move(value));
    }
    return true;
}

void KzNetObject::RegisterPropertyChange(WqObjectPropChangeCallback callback)
{
    m_propChangeCallbacks.push_back(std::move(callback));
}

void KzNetObject::UnregisterPropertyChange(const WqObjectPropChangeCallback& callback)
{
    RemoveFirst(m_propChangeCallbacks, callback);
}

void KzNetObject::CopyProperties(KzNetObject& destination, const KzNetObject& source)
{
    // Replaces the destination's table entirely, so its own extra properties are lost. Callbacks
    // on either object are neither copied nor called.
    destination.m_propTable = source.m_propTable;
}

} // namespace client
