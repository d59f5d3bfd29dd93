/*
 * Carries a loosely typed value: a tag names the type it was made with, while the storage has one
 * form each for integers, floating numbers, text and objects. Constructors, factories and setters
 * fix the tag and the storage together, and the readers convert from the storage to the type that
 * is asked for. ObjectRef covers the object form and lets callers ignore whether the target is
 * followed by a handle, owned through a shared pointer or merely borrowed. Whoever borrows must
 * keep the object alive for as long as a copy of the reference is used.
 */
#pragma once

#include "client/core/Client.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace client {

// The order is part of the logic: IsInt tests the range from INT8 to UINT64, so an integer type
// belongs between those two and nothing else may stand there.
enum class ParamType {
    NONE,
    BOOL,
    INT8,
    INT16,
    INT32,
    INT64,
    UINT8,
    UINT16,
    UINT32,
    UINT64,
    FLOAT,
    DOUBLE,
    STRING,
    OBJECT,
    POINT,
};

// What an OBJECT value refers to: a tracked object, a shared one, or one borrowed for the length of a call.
class ObjectRef {
public:
    ObjectRef() = default;

    template <class T>
    ObjectRef(const Handle<T>& object) : m_target(Handle<Tracked>(object))
    {}

    // Takes a share in the object and records its type as the address of a Tag. The tag is that of
    // const T, so a pointer to X and a pointer to const X give the same one.
    template <class T>
    ObjectRef(std::shared_ptr<T> object) : m_target(Untracked{std::move(object), &Tag<const T>})
    {}

    template <class T>
    static ObjectRef Borrow(T& object)
    {
        // The aliasing constructor with an empty owner gives a pointer that is not null yet owns
        // nothing, so the object is never deleted through it.
        return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
    }

    // Null when there is no object or it is not a T. An untracked object is found by its exact type.
    template <class T>
    T* As() const
    {
        // Tag has one address per type, so comparing addresses compares types. A shared Derived
        // asked for as its Base gives null here, whereas the dynamic_cast for tracked objects
        // would find it.
        if (const auto* untracked = std::get_if<Untracked>(&m_target))
            return untracked->type == &Tag<const T> ? static_cast<T*>(const_cast<void*>(Address())) : nullptr;
        if constexpr (std::derived_from<T, Tracked>)
            return dynamic_cast<T*>(std::get<Handle<Tracked>>(m_target).Get());
        return nullptr;
    }

    const void* Address() const;
    explicit operator bool() const { return Address() != nullptr; }
    // Identity, not content: a tracked and a shared reference to the same address are equal, and
    // so are two references without an object.
    bool operator==(const ObjectRef& other) const { return Address() == other.Address(); }

private:
    template <class T>
    static inline char Tag;

    struct Untracked {
        std::shared_ptr<const void> object;
        const char* type;
    };

    // The handle comes first, so a default ObjectRef holds a default handle.
    std::variant<Handle<Tracked>, Untracked> m_target;
};

// The value of a property, a record cell or an argument. Copying one never allocates.
class Param {
public:
    // Test for it with IsEmpty: comparing with == gives false even for another empty value.
    static const Param None;

    Param() = default;
    explicit Param(bool value) : Param(ParamType::BOOL, value) {}
    explicit Param(std::int8_t value) : Param(ParamType::INT8, value) {}
    explicit Param(std::int16_t value) : Param(ParamType::INT16, value) {}
    explicit Param(std::int32_t value) : Param(ParamType::INT32, value) {}
    explicit Param(std::int64_t value) : Param(ParamType::INT64, value) {}
    explicit Param(std::uint8_t value) : Param(ParamType::UINT8, value) {}
    explicit Param(std::uint16_t value) : Param(ParamType::UINT16, value) {}
    explicit Param(std::uint32_t value) : Param(ParamType::UINT32, value) {}
    // The bits are kept in a signed field: 18446744073709551615 is stored as -1, and GetUInt64
    // casts it back to the same number.
    explicit Param(std::uint64_t value) : Param(ParamType::UINT64, static_cast<std::int64_t>(value)) {}
    explicit Param(float value) : m_type(ParamType::FLOAT), m_value(double{value}) {}
    explicit Param(double value) : m_type(ParamType::DOUBLE), m_value(value) {}
    explicit Param(std::string_view text);
    // A null pointer gives an empty STRING, not NONE.
    explicit Param(const char* text) : Param(std::string_view(text ? text : "")) {}
    explicit Param(ObjectRef object) : m_type(ParamType::OBJECT), m_value(std::move(object)) {}
    // Any other pointer would quietly become a BOOL.
    explicit Param(const void*) = delete;

    static Param MakeForBool(bool value) { return Param(value); }
    static Param MakeForInt8(std::int8_t value) { return Param(value); }
    static Param MakeForInt16(std::int16_t value) { return Param(value); }
    static Param MakeForInt32(std::int32_t value) { return Param(value); }
    static Param MakeForInt(std::int32_t value) { return Param(value); }
    static Param MakeForInt64(std::int64_t value) { return Param(value); }
    static Param MakeForLong(std::int64_t value) { return Param(value); }
    static Param MakeForByte(std::uint8_t value) { return Param(value); }
    static Param MakeForUint8(std::uint8_t value) { return Param(value); }
    static Param MakeForUint16(std::uint16_t value) { return Param(value); }
    static Param MakeForUint32(std::uint32_t value) { return Param(value); }
    static Param MakeForUint64(std::uint64_t value) { return Param(value); }
    // Tagged DOUBLE: only the constructor and MakeForObject keep FLOAT.
    static Param MakeForFloat(float value) { return Param(double{value}); }
    static Param MakeForDouble(double value) { return Param(value); }
    static Param MakeForString(std::string_view text) { return Param(text); }

    // Picks the tag from the type. A pointer must be to a tracked object; see ObjectRef for others.
    template <class T>
    static Param MakeForObject(const T& value)
    {
        // nullptr is tested first because it also converts to Tracked*. It gives an OBJECT without
        // a target, not NONE. An enum takes the tag of its underlying type, so one based on
        // std::uint8_t becomes UINT8.
        if constexpr (std::is_null_pointer_v<T>)
            return Param(ObjectRef());
        else if constexpr (std::is_enum_v<T>)
            return Param(static_cast<std::underlying_type_t<T>>(value));
        else if constexpr (std::is_convertible_v<T, Tracked*>)
            return Param(ObjectRef(Handle<Tracked>(value)));
        else
            return Param(value);
    }

    // Each setter replaces the whole value, so the tag and the storage cannot drift apart, and the
    // earlier type is not kept.
    void SetBool(bool value) { *this = Param(value); }
    void SetInt8(std::int8_t value) { *this = Param(value); }
    void SetInt16(std::int16_t value) { *this = Param(value); }
    void SetInt32(std::int32_t value) { *this = Param(value); }
    void SetInt64(std::int64_t value) { *this = Param(value); }
    void SetUint8(std::uint8_t value) { *this = Param(value); }
    void SetUint16(std::uint16_t value) { *this = Param(value); }
    void SetUint32(std::uint32_t value) { *this = Param(value); }
    void SetUint64(std::uint64_t value) { *this = Param(value); }
    void SetFloat(float value) { *this = MakeForFloat(value); }
    void SetDouble(double value) { *this = Param(value); }
    void SetString(std::string_view text) { *this = Param(text); }

    ParamType Type() const { return m_type; }
    bool IsEmpty() const { return m_type == ParamType::NONE; }
    bool IsValid() const { return !IsEmpty(); }
    bool IsNull() const { return IsEmpty() || (m_type == ParamType::OBJECT && !GetNull()); }
    // A BOOL is stored as an integer, 0 or 1, but does not count as one here or in IsNumber.
    bool IsInt() const { return m_type >= ParamType::INT8 && m_type <= ParamType::UINT64; }
    // True for every width below 64 bits, UINT32 included.
    bool IsInt32() const { return IsInt() && !IsInt64(); }
    bool IsInt64() const { return m_type == ParamType::INT64 || m_type == ParamType::UINT64; }
    bool IsNumber() const { return IsInt() || IsFloatNumber(); }
    bool IsFloatNumber() const { return m_type == ParamType::FLOAT || m_type == ParamType::DOUBLE; }

    // The readers convert between numbers, and give 0 for anything else: a text is never parsed.
    bool GetBool() const { return GetDouble() != 0; }
    // Narrows in two steps, and the second one wraps: 300 gives 44, whether it was stored as an
    // integer or as a DOUBLE.
    std::int8_t GetInt8() const { return static_cast<std::int8_t>(GetInt32()); }
    std::int16_t GetInt16() const { return static_cast<std::int16_t>(GetInt32()); }
    std::int32_t GetInt32() const { return GetInteger<std::int32_t>(); }
    std::int32_t GetInt() const { return GetInt32(); }
    std::int64_t GetInt64() const { return GetInteger<std::int64_t>(); }
    std::int64_t GetLong() const { return GetInt64(); }
    std::uint8_t GetUInt8() const { return static_cast<std::uint8_t>(GetUInt32()); }
    std::uint8_t GetByte() const { return GetUInt8(); }
    std::uint16_t GetUInt16() const { return static_cast<std::uint16_t>(GetUInt32()); }
    std::uint32_t GetUInt32() const { return GetInteger<std::uint32_t>(); }
    std::uint64_t GetUInt64() const { return GetInteger<std::uint64_t>(); }
    float GetFloat() const { return static_cast<float>(GetDouble()); }
    double GetDouble() const;
    // Empty for anything but a STRING; see ToString.
    const std::string& GetString() const;
    ObjectRef GetNull() const;

    std::string ToString() const;
    std::int32_t GetHashCode() const;

    // Integers equal integers and floats equal floats, of any width. NONE equals nothing, not even itself.
    static bool ParamEqual(const Param& a, const Param& b);
    bool Equals(const Param& other) const { return ParamEqual(*this, other); }
    bool operator==(const Param& other) const { return ParamEqual(*this, other); }

private:
    using Text = std::shared_ptr<const std::string>;

    Param(ParamType type, std::int64_t value) : m_type(type), m_value(value) {}

    template <class Int>
    Int GetInteger() const
    {
        // Stored integers are cast and so keep their low bits: an INT64 of 4294967297 read as 32
        // bits gives 1.
        if (const auto* integer = std::get_if<std::int64_t>(&m_value))
            return static_cast<Int>(*integer);
        // A floating number is clamped to the range of Int instead, since casting one that does
        // not fit is undefined. Values without a number arrive here as the 0 of GetDouble.
        return Saturate<Int>(GetDouble());
    }

    ParamType m_type = ParamType::NONE;
    // Text is shared and const, so copies of a Param can point at one string without one changing
    // it for another.
    std::variant<std::monostate, std::int64_t, double, Text, ObjectRef> m_value;
};

} // namespace client
