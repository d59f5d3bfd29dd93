#include "client/config/BinaryTable.h"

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
    return 0;
}
