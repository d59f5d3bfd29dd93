/*
 * Reads a tagged value back as a number, text or object, and compares, hashes and prints it.
 * Getters do not throw on a mismatch: they answer 0, an empty text or an empty reference, so
 * callers who care must check the type first.
 */
#include "client/core/Param.h"

#include <fmt/format.h>

namespace client {

const Param Param::None;

const void* ObjectRef::Address() const
{
    if (const auto* untracked = std::get_if<Untracked>(&m_target))
        return untracked->object.get();
    return std::get<Handle<Tracked>>(m_target).Get();
}

Param::Param(std::string_view text)
    : m_type(ParamType::STRING), m_value(text.empty() ? Text() : std::make_shared<const std::string>(text))
{}

double Param::GetDouble() const
{
    if (const auto* integer = std::get_if<std::int64_t>(&m_value))
        return static_cast<double>(*integer);
    const auto* number = std::get_if<double>(&m_value);
    return number ? *number : 0;
}

const std::string& Param::GetString() const
{
    // Static because a reference is returned and must outlive the call.
    static const std::string empty;
    const auto* text = std::get_if<Text>(&m_value);
    return text && *text ? **text : empty;
}

ObjectRef Param::GetNull() const
{
    const auto* object = std::get_if<ObjectRef>(&m_value);
    return object ? *object : ObjectRef();
}

std::string Param::ToString() const
{
    if (IsInt() || m_type == ParamType::BOOL)
        return fmt::to_string(GetInt64());
    if (IsFloatNumber()) {
        // Most doubles here are widened floats, which should read 0.1 and not 0.10000000149011612.
        return GetFloat() == GetDouble() ? fmt::to_string(GetFloat()) : fmt::to_string(GetDouble());
    }
    return GetNull() ? "object" : GetString();
}

std::int32_t Param::GetHashCode() const
{
    if (IsInt32() || m_type == ParamType::BOOL)
        return GetInt32();
    // Mixing in the type keeps the text "1.5" and the number 1.5 from sharing a hash by their
    // equal text.
    return static_cast<std::int32_t>(std::hash<std::string>()(ToString()) ^ static_cast<std::size_t>(m_type));
}

bool Param::ParamEqual(const Param& a, const Param& b)
{
    // Integers compare by value whatever their width, and so do floating types below. An integer
    // and a floating number are never equal, not even 1 and 1.0, because their types differ.
    if (a.IsInt() && b.IsInt())
        return a.GetInt64() == b.GetInt64();
    if (a.IsFloatNumber() && b.IsFloatNumber())
        return a.GetDouble() == b.GetDouble();
    if (a.m_type != b.m_type)
        return false;
    switch (a.m_type) {
    case ParamType::BOOL: return a.GetBool() == b.GetBool();
    case ParamType::STRING: return a.GetString() == b.GetString();
    case ParamType::OBJECT: return a.GetNull() == b.GetNull();
    default: return false;
    }
}

} // namespace client
