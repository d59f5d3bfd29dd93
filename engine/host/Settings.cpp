/*
 * Holds the settings in memory as one JSON object, read once at construction. The static calls
 * work on the service's single instance and only mark it as changed; the file is written by Save,
 * by SaveIfDue from a regular caller, or at the latest by the destructor.
 */
#include "engine/host/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace engine {

Settings::Settings(std::filesystem::path file) : m_file(std::move(file))
{
    try {
        // The values are replaced only once the whole text has parsed, so a damaged file leaves
        // the empty object. That file stays untouched until a setting changes and is saved.
        if (const std::optional<std::string> text = ReadFile(m_file))
            m_values = Json::Parse(*text).AsObject();
    } catch (const DataError& error) {
        Log::Warning("{} is damaged, so the default settings apply: {}", m_file.string(), error.what());
    }
}

Settings::~Settings()
{
    Save();
}

bool Settings::Has(std::string_view key)
{
    return Get().m_values.Find(key) != nullptr;
}

int Settings::GetInt(std::string_view key, int fallback)
{
    const Json* value = Get().m_values.Find(key);
    return value && value->IsInteger() ? Saturate<int>(value->AsNumber()) : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback)
{
    const Json* value = Get().m_values.Find(key);
    return value && value->IsNumber() ? static_cast<float>(value->AsNumber()) : fallback;
}

std::string Settings::GetString(std::string_view key, std::string fallback)
{
    const Json* value = Get().m_values.Find(key);
    return value && value->IsString() ? value->AsString() : fallback;
}

void Settings::SetInt(std::string_view key, int value)
{
    Get().Set(key, value);
}

void Settings::SetFloat(std::string_view key, float value)
{
    // A double holds every float exactly, so the cast in GetFloat loses nothing.
    Get().Set(key, double{value});
}

void Settings::SetString(std::string_view key, std::string value)
{
    Get().Set(key, std::move(value));
}

void Settings::Remove(std::string_view key)
{
    // Has must be asked before the key is erased.
    Get().m_changed |= Has(key);
    Get().m_values.Erase(key);
}

void Settings::Set(std::string_view key, Json value)
{
    const Json* old = m_values.Find(key);
    // Compared before the store, as "old" points into the values. Setting an equal value causes no
    // write.
    m_changed |= !old || *old != value;
    m_values.Set(key, std::move(value));
}

void Settings::Save()
{
    // The flag is cleared before writing, so a failed write is tried again only after another
    // change.
    if (std::exchange(m_changed, false))
        Guarded("saving the settings", [this] { WriteFileAtomically(m_file, m_values.Dump(2) + '\n'); });
}

void Settings::SaveIfDue(double now)
{
    if (!m_changed || now < m_nextSave)
        return;
    // A save at 10.0 makes a change at 10.3 wait for the first call from 11.0 on.
    m_nextSave = now + 1;
    Save();
}

} // namespace engine
