#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

// Values are copied and freed by recursion.
constexpr int MaxDepth = 128;

Json FromLibrary(const Library& value)
{
    if (value.is_object()) {
        Json::Members members;
        for (const auto& [key, member] : value.items())
            members.emplace_back(key, FromLibrary(member));
        return members;
    }
    if (value.is_array()) {
        Json::Array items;
        for (const Library& item : value)
            items.push_back(FromLibrary(item));
        return items;
    }
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_float() || (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
        return value.get<double>();
    return value.is_number() ? Json(value.get<std::int64_t>()) : Json();
}

Library ToLibrary(const Json& value)
{
    if (value.IsObject()) {
        Library members = Library::object();
        for (const auto& [key, member] : value.AsObject())
            members[key] = ToLibrary(member);
        return members;
    }
    if (value.IsArray()) {
        Library items = Library::array();
        for (const Json& item : value.AsArray())
            items.push_back(ToLibrary(item));
        return items;
    }
    if (value.IsString())
        return value.AsString();
    if (value.IsBool())
        return value.AsBool();
    if (value.IsInteger())
        return value.AsInteger();
    return value.IsNumber() ? Library(value.AsNumber()) : Library();
}

// Counted on the text, since the library's parser that could count takes time in the square of an array's
// length.
void ExpectShallow(std::string_view text)
{
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            i += c == '\\' ? 1 : 0;
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if ((c == '[' || c == '{') && ++depth > MaxDepth) {
            throw DataError("JSON values are nested too deeply");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

template <class T, class Variant>
const T& Expect(const Variant& value, const char* what)
{
    if (const T* found = std::get_if<T>(&value))
        return *found;
    throw DataError(std::string("the JSON value is not ") + what);
}

} // namespace

Json Json::Parse(std::string_view text)
{
    ExpectShallow(text);
    try {
        return FromLibrary(Library::parse(text));
    } catch (const Library::exception& error) {
        throw DataError(error.what());
    }
}

std::string Json::Dump(int indent) const
{
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

bool Json::AsBool() const
{
    return Expect<bool>(m_value, "true or false");
}

std::int64_t Json::AsInteger() const
{
    return Expect<std::int64_t>(m_value, "an integer");
}

double Json::AsNumber() const
{
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(m_value, "a number");
}

const std::string& Json::AsString() const
{
    return Expect<std::string>(m_value, "a string");
}

const Json::Array& Json::AsArray() const
{
    return Expect<Array>(m_value, "an array");
}

const Json::Members& Json::AsObject() const
{
    return Expect<Members>(m_value, "an object");
}

const Json* Json::Find(std::string_view key) const
{
    if (IsObject())
        for (const auto& [name, member] : AsObject())
            if (name == key)
                return &member;
    return nullptr;
}

const Json& Json::At(std::string_view key) const
{
    if (const Json* member = Find(key))
        return *member;
    throw DataError("the JSON value has no member \"" + std::string(key) + '"');
}

void Json::Set(std::string_view key, Json value)
{
    if (!IsObject())
        m_value = Members();
    Members& members = std::get<Members>(m_value);
    const auto found = std::ranges::find(members, key, &Members::value_type::first);
    if (found == members.end())
        members.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
}

void Json::Erase(std::string_view key)
{
    if (auto* members = std::get_if<Members>(&m_value))
        std::erase_if(*members, [key](const auto& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const
{
    return m_value == other.m_value;
}

} // namespace engine
