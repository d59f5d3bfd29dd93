/*
 * Parses a glTF file from memory, as text or binary, and turns its accessors into plain numbers.
 * The constructor bounds the amount of JSON before the library parses it, then checks the version
 * and the required extensions. A read starts at AccessorOf, which checks type and length, goes on
 * to Numbers, which puts in sparse replacements, and ends in Read, which checks the range and
 * converts each component to a double. Vectors, Indices and Matrices shape the result. Spend keeps
 * running totals that last as long as the file object.
 */
#include "engine/render/gltf/GltfFile.h"

#include "engine/base/Strings.h"
#include "engine/render/Model.h"
#include "engine/render/gltf/GltfPacking.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view KnownExtensions[] = {"KHR_materials_unlit", "KHR_mesh_quantization",
                                                "KHR_texture_transform", "KHR_lights_punctual"};
// An accessor without a buffer could otherwise ask for any amount of memory.
constexpr std::size_t MaxElements = 1 << 22;

// Pictures stay encoded until a material needs them.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*)
{
    // The library has not checked that a buffer view lies within its buffer.
    if (image->bufferView < 0)
        image->image.assign(bytes, bytes + size);
    // A picture in a buffer view is left empty here; its bytes are found later through ViewBytes,
    // which checks the range.
    return true;
}

// A model must not read the disk.
tinygltf::FsCallbacks NoFiles()
{
    // Each file is reported as missing and each read as failed, so a reference to something
    // outside the given bytes finds nothing.
    return {[](const std::string&, void*) { return false; },
            [](const std::string& path, void*) { return path; },
            [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; },
            nullptr, nullptr};
}

template <class T>
double Component(std::string_view bytes, bool normalized)
{
    // A double holds every component type exactly, 32-bit indices included, so one path serves
    // indices and fractions alike.
    const double value = ByteReader(bytes).Read<T>();
    if (!std::isfinite(value))
        throw DataError("an accessor holds a number that is not finite");
    // Signed types reach one step further down than up: the byte -128 gives -128 / 127, about
    // -1.008, and is held at -1. An unsigned 255 gives 1.
    return std::is_integral_v<T> && normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0)
                                               : value;
}

// Picks the conversion once for a whole run of numbers instead of once for each number.
auto ComponentReader(int componentType)
{
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return &Component<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &Component<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return &Component<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &Component<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &Component<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return &Component<float>;
    default: throw DataError(fmt::format("there is no component type {}", componentType));
    }
}

// How many values the JSON text holds, about: each list and object, and each value after a comma. Counted
// without parsing it, and only so far as `most`.
std::size_t CountJsonValues(std::string_view text, std::size_t most)
{
    // Starts at one for the value that follows no comma. The text {"a":[1,2]} gives 1, then 2 at
    // the brace, 3 at the bracket and 4 at the comma: the object, the list and two numbers. The
    // loop stops at `most` + 1, which is enough to tell that the limit is passed.
    std::size_t values = 1;
    for (std::size_t at = 0; at < text.size() && values <= most; ++at)
        switch (text[at]) {
        // Brackets and commas inside a string are text and must not count.
        case '"':
            // To the closing quote, past those that a backslash escapes.
            for (++at; at < text.size() && text[at] != '"'; ++at)
                at += text[at] == '\\';
            break;
        case '{':
        case '[':
        case ',': ++values; break;
        default: break;
        }
    return values;
}

// Numbers in one element: 3 for a VEC3, 16 for a MAT4.
int WidthOf(const tinygltf::Accessor& accessor)
{
    return tinygltf::GetNumComponentsInType(accessor.type);
}

} // namespace

GltfFile::GltfFile(std::string_view bytes)
{
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepEncoded, nullptr);
    loader.SetFsCallbacks(NoFiles());
    // Keeps extras and extensions as JSON text, which the material and mesh readers parse through
    // Extras.
    loader.SetStoreOriginalJSONForExtrasAndExtensions(true);

    // Also checks the lengths of the chunks, which the library trusts too far.
    const std::vector<std::string_view> chunks = GltfChunks(bytes);
    // A file without chunks is taken as plain JSON text; otherwise the first chunk is the JSON.
    const bool binary = !chunks.empty();
    if (CountJsonValues(binary ? chunks[0] : bytes, ModelLimits::JsonValues) > ModelLimits::JsonValues)
        throw DataError(fmt::format("the model's JSON holds more than {} values", ModelLimits::JsonValues));
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned>(bytes.size());
    bool loaded = false;
    // The library can fail by returning false or by throwing; both end in the same DataError.
    try {
        loaded = binary ? loader.LoadBinaryFromMemory(&m_document, &error, &warning, data, size)
                        : loader.LoadASCIIFromString(&m_document, &error, &warning, bytes.data(), size, "");
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (!loaded)
        throw DataError(fmt::format("not a valid glTF file: {}", Trim(error)));
    if (!m_document.asset.version.starts_with("2."))
        throw DataError(fmt::format("glTF version {} is not supported", m_document.asset.version));
    // Extensions that the file merely uses, without requiring them, are let through, since it must
    // still make sense without them.
    for (const std::string& extension : m_document.extensionsRequired)
        if (!std::ranges::count(KnownExtensions, extension))
            throw DataError(fmt::format("the required extension {} is not supported", extension));
    // The nodes are known at once; the other budgets are spent as their data is about to be read.
    Spend(Budget::Nodes, m_document.nodes.size());
}

void GltfFile::Spend(Budget budget, std::size_t amount) const
{
    using enum Budget;
    // In the order of Budget, whose values are the indices here and in m_spent.
    static constexpr std::array<std::pair<std::size_t, std::string_view>, 7> Limits = {{
        {ModelLimits::Nodes, "nodes"},
        {ModelLimits::Primitives, "primitives"},
        {ModelLimits::Vertices, "vertices"},
        {ModelLimits::Triangles, "triangles"},
        {ModelLimits::Bones, "bones"},
        {ModelLimits::KeyFrames, "key frames"},
        {ModelLimits::TexturePixels, "pixels of texture"},
    }};
    const auto [limit, what] = Limits.at(static_cast<std::size_t>(budget));
    std::size_t& spent = m_spent.at(static_cast<std::size_t>(budget));
    // The spent amount never passes the limit, so the subtraction cannot wrap, while a sum with a
    // huge amount could. With 90 of 100 spent, 10 more pass and 11 throw, leaving the total at 90.
    if (amount > limit - spent)
        throw DataError(fmt::format("the model needs more than {} {}", limit, what));
    spent += amount;
}

std::size_t GltfFile::CountOf(int accessor) const
{
    // Only the index is checked here. Type and length are checked when the accessor is read.
    return Item(m_document.accessors, accessor, "accessor").count;
}

std::string_view GltfFile::ViewBytes(int index) const
{
    const tinygltf::BufferView& view = Item(m_document.bufferViews, index, "buffer view");
    const std::vector<unsigned char>& data = Item(m_document.buffers, view.buffer, "buffer").data;
    // Compared by subtraction because offset plus length could overflow. In a buffer of 100 bytes,
    // an offset of 90 allows a length of 10 but not 11.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
        throw DataError(fmt::format("buffer view {} reaches beyond its buffer", index));
    // Points into the document, so it is valid only while this file object lives.
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

std::vector<double> GltfFile::Read(const Run& run, bool normalized) const
{
    // Comes first because it throws for an unknown type, for which the library has no size to
    // give.
    const auto component = ComponentReader(run.componentType);
    const std::string_view bytes = ViewBytes(run.view);
    const std::size_t size = tinygltf::GetComponentSizeInBytes(run.componentType);
    // A stride of 0 means tightly packed, so three floats step by 12 bytes, or by 16 if the view
    // says so. ViewBytes has already checked the view's index.
    const std::size_t stride = std::max(m_document.bufferViews[run.view].byteStride, size * run.width);
    // The count is compared first to keep a huge one out of the multiplication. The last element
    // needs only its own bytes, not a whole stride: three elements of 12 bytes at a stride of 16
    // take 2 * 16 + 12 = 44. An empty run passes with any offset, as nothing is read.
    if (run.count > 0 && (run.count > bytes.size() || run.offset > bytes.size() ||
                          (run.count - 1) * stride + size * run.width > bytes.size() - run.offset))
        throw DataError(fmt::format("an accessor reaches beyond buffer view {}", run.view));

    std::vector<double> numbers;
    numbers.reserve(run.count * run.width);
    for (std::size_t i = 0; i < run.count; ++i)
        for (int k = 0; k < run.width; ++k)
            numbers.push_back(component(bytes.substr(run.offset + i * stride + k * size), normalized));
    return numbers;
}

const tinygltf::Accessor& GltfFile::AccessorOf(int index, std::initializer_list<int> types) const
{
    const tinygltf::Accessor& accessor = Item(m_document.accessors, index, "accessor");
    // Callers depend on this for their copying: Vectors writes as many numbers as the type has
    // into a Vec4, and a matrix would run past its end.
    if (!std::ranges::count(types, accessor.type))
        throw DataError(fmt::format("accessor {} has the wrong type for its use", index));
    if (accessor.count > MaxElements)
        throw DataError(fmt::format("accessor {} is too long", index));
    return accessor;
}

std::vector<double> GltfFile::Numbers(const tinygltf::Accessor& accessor) const
{
    const int width = WidthOf(accessor);
    const Run whole{accessor.bufferView, accessor.byteOffset, accessor.count, width, accessor.componentType};
    // An accessor without a buffer view starts as zeros, which sparse replacements may then
    // overwrite.
    std::vector<double> numbers =
        whole.view < 0 ? std::vector<double>(whole.count * width) : Read(whole, accessor.normalized);
    if (!accessor.sparse.isSparse)
        return numbers;

    // These names bind by position, in the order in which the library declares the members.
    const auto& [count, isSparse, indices, values] = accessor.sparse;
    // A negative number turns into a huge one here, which the range check in Read then refuses.
    const auto size = [](int number) { return static_cast<std::size_t>(number); };
    const std::vector<double> places =
        Read({indices.bufferView, size(indices.byteOffset), size(count), 1, indices.componentType}, false);
    const std::vector<double> replacements =
        Read({values.bufferView, size(values.byteOffset), size(count), width, accessor.componentType},
             accessor.normalized);
    // Each place counts elements, not numbers: with a width of 3, place 5 overwrites numbers 15 to
    // 17.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto place = Saturate<std::size_t>(places[i]);
        if (place >= accessor.count)
            throw DataError("a sparse accessor has an index beyond its end");
        std::copy_n(&replacements[i * width], width, &numbers[place * width]);
    }
    return numbers;
}

std::vector<Vec4> GltfFile::Vectors(int index) const
{
    const tinygltf::Accessor& accessor =
        AccessorOf(index, {TINYGLTF_TYPE_SCALAR, TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4});
    const std::vector<double> numbers = Numbers(accessor);
    const int width = WidthOf(accessor);
    // The last component starts at 1, so a colour of three components comes out opaque.
    std::vector<Vec4> vectors(accessor.count, Vec4(0, 0, 0, 1));
    for (std::size_t i = 0; i < vectors.size(); ++i)
        std::copy_n(&numbers[i * width], width, glm::value_ptr(vectors[i]));
    return vectors;
}

std::vector<std::uint32_t> GltfFile::Indices(int index) const
{
    const std::vector<double> numbers = Numbers(AccessorOf(index, {TINYGLTF_TYPE_SCALAR}));
    std::vector<std::uint32_t> indices(numbers.size());
    std::ranges::transform(numbers, indices.begin(), Saturate<std::uint32_t>);
    return indices;
}

std::vector<Mat4> GltfFile::Matrices(int index) const
{
    const tinygltf::Accessor& accessor = AccessorOf(index, {TINYGLTF_TYPE_MAT4});
    const std::vector<double> numbers = Numbers(accessor);
    std::vector<Mat4> matrices(accessor.count);
    // Both glTF and glm store matrices column by column, so the 16 numbers are taken as they come.
    for (std::size_t i = 0; i < matrices.size(); ++i)
        matrices[i] = glm::make_mat4(&numbers[i * WidthOf(accessor)]);
    return matrices;
}

} // namespace engine
