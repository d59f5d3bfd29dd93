#pragma once

#include "engine/base/Json.h"
#include "engine/base/Service.h"

#include <filesystem>

namespace engine {

// The player's stored key-value settings. A value of another type reads as the default.
class Settings : public Service<Settings> {
public:
    // A damaged file gives no values, and a warning.
    explicit Settings(std::filesystem::path file);
    ~Settings();

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void Remove(std::string_view key);

    // Writes the file, atomically, if something changed.
    void Save();
    // The same, but at most once a second: a dragged slider changes its setting every frame.
    void SaveIfDue(double now);

private:
    void Set(std::string_view key, Json value);

    std::filesystem::path m_file;
    Json m_values = Json::Members();
    bool m_changed = false;
    double m_nextSave = 0;
};

} // namespace engine
