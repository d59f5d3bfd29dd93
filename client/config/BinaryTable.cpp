#include "client/config/BinaryTable.h"

#include "engine/base/Bytes.h"
#include "engine/base/Log.h"

#define MSGPACK_NO_BOOST
#include <msgpack/null_visitor.hpp>
#include <msgpack/unpack.hpp>

namespace client {

namespace {

// The bytes hold no value at all.
struct Unreadable : DataError {
    using DataError::DataError;
};

// One item of a row.
struct Value {
    using Array = std::vector<Value>;

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string_view, Array> data;

    bool IsNil() const { return std::holds_alternative<std::monostate>(data); }

    template <class T>
    const T& As(std::string_view expected) const
    {
        if (const T* value = std::get_if<T>(&data))
            return *value;
        throw DataError(fmt::format("expected {}", expected));
    }
};

void Decode(const Value& value, bool& flag)
{
    flag = value.As<bool>("true or false");
}

template <std::integral Int>
void Decode(const Value& value, Int& number)
{
    const auto assign = [&](auto integer) {
        if (!std::in_range<Int>(integer))
            throw DataError(fmt::format("{} does not fit", integer));
        number = static_cast<Int>(integer);
    };
    if (const auto* positive = std::get_if<std::uint64_t>(&value.data))
        assign(*positive);
    else
        assign(value.As<std::int64_t>("an integer"));
}

template <std::floating_point Real>
void Decode(const Value& value, Real& number)
{
    if (const auto* positive = std::get_if<std::uint64_t>(&value.data))
        number = static_cast<Real>(*positive);
    else if (const auto* negative = std::get_if<std::int64_t>(&value.data))
        number = static_cast<Real>(*negative);
    else
        number = static_cast<Real>(value.As<double>("a number"));
}

void Decode(const Value& value, std::string& text)
{
    if (std::holds_alternative<Value::Array>(value.data))
        Log::Error("Unsupported config {} type {}", "string", "std::string");
    if (!value.IsNil())
        text = value.As<std::string_view>("a text");
}

void Decode(const Value& value, std::optional<std::string>& text)
{
    Decode(value, text.emplace());
}

void Decode(const Value& value, Vec3& vector)
{
    const auto& items = value.As<Value::Array>("a vector");
    if (items.size() != 3)
        throw DataError("expected three numbers");
    for (int i = 0; i < 3; ++i)
        if (!items[i].IsNil())
            Decode(items[i], vector[i]);
}

template <class T>
void Decode(const Value& value, std::vector<T>& list)
{
    list.clear();
    for (const Value& item : value.As<Value::Array>("an array"))
        Decode(item, list.emplace_back());
}

// Takes the values as the parser meets them, so no more than one item is held, and no count is trusted.
class RowVisitor : public msgpack::null_visitor {
public:
    explicit RowVisitor(const RowSink& rows) : m_rows(rows), m_fields(InRowOrder(rows.fields)) {}

    // Reads a single item into the field, as if it stood in a row.
    explicit RowVisitor(const ConfigField& field) : m_rows(NoRows), m_fields{field}, m_level(Level::Row) {}

    std::string Position() const
    {
        const bool inField = m_level == Level::Row && m_field < m_fields.size();
        return fmt::format("row {}{}", m_row, inField ? ", field " + m_fields[m_field].name : "");
    }

    bool visit_nil() { return Take({}); }
    bool visit_boolean(bool value) { return Take({value}); }
    bool visit_positive_integer(std::uint64_t value) { return Take({value}); }
    bool visit_negative_integer(std::int64_t value) { return Take({value}); }
    bool visit_float32(float value) { return Take({double{value}}); }
    bool visit_float64(double value) { return Take({value}); }
    bool visit_str(const char* text, std::uint32_t size) { return Take({std::string_view(text, size)}); }
    bool visit_bin(const char*, std::uint32_t) { throw DataError("no field takes raw bytes"); }
    bool visit_ext(const char*, std::uint32_t) { throw DataError("no field takes an extension"); }
    void parse_error(std::size_t, std::size_t) { throw Unreadable("not MessagePack"); }
    void insufficient_bytes(std::size_t, std::size_t) { throw Unreadable("the data ends early"); }

    bool start_map(std::uint32_t)
    {
        throw DataError(fmt::format("not support Dictionary, {}",
                                    m_level == Level::Row ? m_fields[m_field].TypeName() : "row"));
    }

    bool start_array(std::uint32_t count)
    {
        if (m_level == Level::Outside)
            m_level = Level::Table;
        else if (m_level == Level::Table)
            BeginRow(count);
        else if (m_open.size() < MaxNesting)
            m_open.emplace_back();
        else
            throw DataError("arrays nest too deeply");
        return true;
    }

    bool end_array()
    {
        if (!m_open.empty()) {
            Value array{std::move(m_open.back())};
            m_open.pop_back();
            return Take(std::move(array));
        }
        if (m_level == Level::Row) {
            m_rows.Emit();
            ++m_row;
            m_level = Level::Table;
        }
        return true;
    }

private:
    enum class Level { Outside, Table, Row };

    static inline const RowSink NoRows{};

    // A list of vectors.
    static constexpr std::size_t MaxNesting = 2;

    void BeginRow(std::uint32_t count)
    {
        if (count != m_fields.size())
            throw DataError(fmt::format("{} items for {} fields", count, m_fields.size()));
        m_level = Level::Row;
        m_field = 0;
    }

    bool Take(Value value)
    {
        if (m_level != Level::Row)
            throw DataError("expected an array");
        if (!m_open.empty()) {
            m_open.back().push_back(std::move(value));
            return true;
        }
        if (!value.IsNil())
            std::visit([&](auto* member) { Decode(value, *member); }, m_fields[m_field].target);
        ++m_field;
        return true;
    }

    const RowSink& m_rows;
    std::vector<ConfigField> m_fields;
    Level m_level = Level::Outside;
    std::size_t m_row = 1;
    std::size_t m_field = 0;
    // The arrays that the current item has begun.
    std::vector<Value::Array> m_open;
};

} // namespace

void ReadFieldValue(std::string_view& bytes, const ConfigField& field)
{
    RowVisitor visitor(field);
    std::size_t used = 0;
    try {
        if (!msgpack::parse(bytes.data(), bytes.size(), used, visitor))
            throw Unreadable("no value");
    } catch (const Unreadable&) {
        throw DataError("Failed to read messagepack object");
    }
    bytes.remove_prefix(used);
}

void ParseBinaryTable(std::string_view name, std::string_view bytes, const RowSink& rows)
{
    if (bytes.empty())
        return Log::Info("读取配置文件{}为空，请检查配置...", name);
    RowVisitor visitor(rows);
    try {
        msgpack::parse(bytes.data(), bytes.size(), visitor);
    } catch (const std::exception& error) {
        Log::Error("读取配置文件{}失败，请检查配置, \n{}\n{}", name, error.what(), visitor.Position());
    }
}

} // namespace client
