/*
 * Rows are packed as they come in, as MessagePack arrays of bare values, and gathered in one
 * string. The table is itself an array whose header states the number of rows, which is known only
 * at the end, so Emit packs that header apart and puts it in front. Values carry no field names,
 * so their order within a row alone tells a reader which is which.
 */
#include "tools/content/TableBytes.h"

#include "engine/assets/TextAsset.h"

#define MSGPACK_NO_BOOST
#include <msgpack/pack.hpp>

namespace tools {

namespace {

class Packer {
public:
    explicit Packer(std::string& bytes) : m_bytes(bytes) {}

    void write(const char* data, std::size_t size) { m_bytes.append(data, size); }

    void BeginArray(std::size_t count) { m_packer.pack_array(static_cast<std::uint32_t>(count)); }

    // bool also satisfies unsigned_integral, but a plain function wins over a template, so flags
    // are not written as 0 and 1.
    void Pack(bool value) { value ? m_packer.pack_true() : m_packer.pack_false(); }
    void Pack(std::signed_integral auto value) { m_packer.pack_int64(value); }
    void Pack(std::unsigned_integral auto value) { m_packer.pack_uint64(value); }
    void Pack(float value) { m_packer.pack_float(value); }
    void Pack(double value) { m_packer.pack_double(value); }
    // Never nil: only an empty translation falls back to English.
    void Pack(const std::optional<std::string>& text) { Pack(text.value_or("")); }
    void Pack(const Vec3& vector) { Pack(std::vector{vector.x, vector.y, vector.z}); }

    void Pack(const std::string& text)
    {
        const auto size = static_cast<std::uint32_t>(text.size());
        m_packer.pack_str(size).pack_str_body(text.data(), size);
    }

    template <class T>
    void Pack(const std::vector<T>& list)
    {
        BeginArray(list.size());
        for (const T& item : list)
            Pack(item);
    }

private:
    std::string& m_bytes;
    // Sends its output to write() of the enclosing object, and so to the end of m_bytes.
    msgpack::packer<Packer> m_packer{this};
};

} // namespace

void TableBytes::AddRow(std::vector<client::ConfigField> fields)
{
    Packer packer(m_rows);
    packer.BeginArray(fields.size());
    // The targets point into the caller's record and are read here, so that record may be reused
    // for the next row afterwards.
    for (const client::ConfigField& field : InRowOrder(std::move(fields)))
        std::visit([&](const auto* member) { packer.Pack(*member); }, field.target);
    ++m_count;
}

void TableBytes::Emit(Job& job, std::string_view name) const
{
    std::string bytes;
    Packer(bytes).BeginArray(m_count);
    job.Emit(client::ConfigBundle, std::string(name), TextAsset::Format, bytes + m_rows);
}

} // namespace tools
