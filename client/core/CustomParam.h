#pragma once

#include "client/core/Param.h"
#include "engine/base/Pooled.h"

#include <string>
#include <type_traits>
#include <vector>

namespace client {

// The argument list of events, panels and custom messages. No reader fails: a value that is missing or of
// another kind reads as 0 or as the empty text. The pool belongs to the main thread.
class CustomParam {
public:
    static constexpr std::size_t MaxPoolCount = 10'000;

    // An empty list from the pool, which gets it back when the handle goes.
    static Pooled<CustomParam> Get();

    // The same, filled as by Add.
    template <class... Values>
    static Pooled<CustomParam> Of(const Values&... values)
    {
        Pooled<CustomParam> list = Get();
        (list->Add(values), ...);
        return list;
    }

    static std::size_t PoolCount();

    int Count() const { return static_cast<int>(m_values.size()); }
    int Length() const { return Count(); }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

    // The cursor of the ReadNext family.
    int Position() const { return m_position; }
    void SetPosition(int position) { m_position = position; }
    bool IsEnd() const { return m_position >= Count(); }
    // Like IsEnd: nothing is left to read, whether or not the list has values.
    bool IsEmpty() const { return IsEnd(); }

    void Clear();
    void Reset() { Clear(); }
    // These throw std::out_of_range for a place outside the list.
    void Insert(int index, Param value);
    void Remove(int index, int count = 1);

    // The tag follows the type; a float is added as a DOUBLE and an enumerator as its number.
    template <class T>
    void Add(const T& value)
    {
        if constexpr (std::is_same_v<T, float>)
            AddFloat(value);
        else
            AddObject(value);
    }

    template <class T>
    void AddObject(const T& value)
    {
        AddParam(Param::MakeForObject(value));
    }

    template <class Range>
    void AddList(const Range& values)
    {
        for (const auto& value : values)
            AddObject(value);
    }

    void AddParam(Param value) { m_values.push_back(std::move(value)); }
    void AddNull() { AddParam(Param::None); }
    void AddVarlist(const CustomParam& other);
    void AddBool(bool value) { Add(value); }
    void AddInt8(std::int8_t value) { Add(value); }
    void AddInt16(std::int16_t value) { Add(value); }
    void AddInt(std::int32_t value) { Add(value); }
    void AddInt32(std::int32_t value) { Add(value); }
    void AddLong(std::int64_t value) { Add(value); }
    void AddInt64(std::int64_t value) { Add(value); }
    void AddByte(std::uint8_t value) { Add(value); }
    void AddUInt8(std::uint8_t value) { Add(value); }
    void AddUInt16(std::uint16_t value) { Add(value); }
    void AddUInt32(std::uint32_t value) { Add(value); }
    void AddUInt64(std::uint64_t value) { Add(value); }
    void AddFloat(float value) { AddParam(Param::MakeForFloat(value)); }
    void AddDouble(double value) { Add(value); }
    void AddString(std::string_view text) { Add(text); }

    const Param& GetParam(int index) const;
    ParamType GetVarType(int index) const { return GetParam(index).Type(); }
    std::string GetValueToString(int index) const { return GetParam(index).ToString(); }
    bool Contains(const Param& value) const;

    // Moves the cursor on, also past the end.
    const Param& ReadNextParam() { return GetParam(m_position++); }

    // Each kind of value has a reader by index under two names, and one at the cursor.
#define HIDESEEK_READERS(Result, ByIndex, Kind)                                                              \
    Result ByIndex(int index) const { return GetParam(index).Get##Kind(); }                                  \
    Result Read##Kind(int index) const { return ByIndex(index); }                                            \
    Result ReadNext##Kind() { return ReadNextParam().Get##Kind(); }

    HIDESEEK_READERS(bool, GetBool, Bool)
    HIDESEEK_READERS(std::int8_t, GetInt8, Int8)
    HIDESEEK_READERS(std::int16_t, GetInt16, Int16)
    HIDESEEK_READERS(std::int32_t, GetInt, Int32)
    HIDESEEK_READERS(std::int64_t, GetLong, Int64)
    HIDESEEK_READERS(std::uint8_t, GetUInt8, UInt8)
    HIDESEEK_READERS(std::uint16_t, GetUInt16, UInt16)
    HIDESEEK_READERS(std::uint32_t, GetUInt32, UInt32)
    HIDESEEK_READERS(std::uint64_t, GetUInt64, UInt64)
    HIDESEEK_READERS(float, GetFloat, Float)
    HIDESEEK_READERS(double, GetDouble, Double)
    HIDESEEK_READERS(const std::string&, GetString, String)
    HIDESEEK_READERS(ObjectRef, GetNull, Null)
#undef HIDESEEK_READERS

    // Reads one value into each, at the cursor and in order, by the type of each: for a structure that the
    // wire sends field by field.
    template <class... Values>
    void ReadNextInto(Values&... values)
    {
        (ReadNextOne(values), ...);
    }

    // Null when the value is not a live T.
    template <class T>
    T* GetObject(int index) const
    {
        return GetNull(index).As<T>();
    }

private:
    static void Dispose(CustomParam* list);

    template <class T>
    void ReadNextOne(T& value)
    {
        const Param& next = ReadNextParam();
        if constexpr (std::is_same_v<T, std::string>)
            value = next.GetString();
        else if constexpr (std::is_same_v<T, bool>)
            value = next.GetBool();
        else if constexpr (std::is_floating_point_v<T>)
            value = static_cast<T>(next.GetDouble());
        else if constexpr (sizeof(T) == sizeof(std::int64_t))
            value = static_cast<T>(next.GetInt64());
        else
            value = static_cast<T>(next.GetInt32());
    }

    std::vector<Param> m_values;
    int m_position = 0;
};

} // namespace client
