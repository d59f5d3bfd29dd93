#include "client/config/BinaryTable.h"
#include "engine/base/Bytes.h"

namespace {

struct Row {
    std::string a;
    int b = 0;
    float c = 0;
    bool d = false;
    std::vector<engine::Vec3> e;
    std::vector<std::string> f;
    HIDESEEK_FIELDS(a, b, c, d, e, f)
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    client::ParseBinaryTable("fuzz", {data, size}, client::RowSink::To<Row>([](const Row&) {}));

    // The same bytes as a run of single values, each into the next field.
    Row row;
    const std::vector<client::ConfigField> fields = client::FieldsOf(row);
    std::string_view rest(data, size);
    try {
        for (std::size_t i = 0; !rest.empty(); ++i)
            client::ReadFieldValue(rest, fields[i % fields.size()]);
    } catch (const engine::DataError&) {
        // What a value that does not fit its field gives.
    }
    return 0;
}
