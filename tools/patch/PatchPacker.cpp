/*
 * Compares two content folders byte by byte and publishes the difference as zip packs with an XML
 * list of them. MakePatch collects the changed files in memory, writes them as the step pack, and
 * writes them again over the contents of the previous full pack as the new full one. WriteList
 * then measures the finished packs on disk, so it has to run after both are closed. Old full packs
 * go last, once the new list no longer names them. Failures are thrown as exceptions.
 */
#include "tools/patch/PatchPacker.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Files.h"
#include "engine/base/Xml.h"

#include <fmt/format.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <deque>
#include <map>

namespace tools {
namespace {

namespace fs = std::filesystem;

// Name in the pack to the file that holds its bytes.
using Contents = std::map<std::string, fs::path>;

// A folder that does not exist counts as empty, so with no `from` folder every file in `to` is
// new. Names use "/" on every platform, and the map keeps them sorted. The built-in file is left
// out only at the top of the folder, because the whole relative name is compared.
Contents ListFiles(const fs::path& folder)
{
    Contents files;
    if (!fs::exists(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_regular_file() && name != engine::AssetLibrary::BuiltInName)
            files[name] = entry.path();
    }
    return files;
}

std::string Read(const fs::path& file)
{
    std::optional<std::string> bytes = engine::ReadFile(file);
    if (!bytes)
        throw std::runtime_error("cannot read " + file.string());
    // The move is spelled out because returning `*bytes` alone would copy the string out of the
    // optional.
    return std::move(*bytes);
}

// Owns an open archive until Close succeeds. If an exception comes first, the destructor discards
// it and no pack is written.
struct Writer {
    zip_t* zip;
    fs::path path;

    explicit Writer(fs::path file) : path(std::move(file))
    {
        int code = 0;
        // Truncating makes a pack of the same name start out empty instead of being added to.
        zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        if (!zip)
            throw std::runtime_error("cannot make " + path.string());
    }
    ~Writer()
    {
        if (zip)
            zip_discard(zip);
    }

    void Add(const std::string& name, std::string bytes)
    {
        // The source below only points at these bytes and does not copy them. A deque leaves its
        // elements in place as it grows; a vector would move them, and a short string's bytes move
        // with the string.
        m_kept.push_back(std::move(bytes));
        const std::string& data = m_kept.back();
        zip_source_t* source = zip_source_buffer(zip, data.data(), data.size(), 0);
        const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive owns the source only once it has been added, so after a failure it has
            // to be freed here.
            if (source)
                zip_source_free(source);
            throw std::runtime_error("cannot add " + name + " to " + path.string() + ": " +
                                     zip_strerror(zip));
        }
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    }

    void Close()
    {
        if (zip_close(zip) != 0)
            throw std::runtime_error("cannot write " + path.string() + ": " + zip_strerror(zip));
        // Cleared only on success: a failed zip_close leaves the archive open, and the destructor
        // still has to discard it.
        zip = nullptr;
    }

private:
    // A deque, since the archive reads the bytes only when it is closed.
    std::deque<std::string> m_kept;
};

// Every entry of an archive with its bytes.
std::map<std::string, std::string> ReadArchive(const fs::path& file)
{
    int code = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip)
        throw std::runtime_error("cannot read " + file.string());
    std::map<std::string, std::string> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(zip, index, 0, &stat);
        std::string bytes(stat.size, '\0');
        zip_file_t* entry = zip_fopen_index(zip, index, 0);
        // A short read counts as a failure. An empty entry asks for 0 bytes, gets 0 and passes.
        const bool read =
            entry && zip_fread(entry, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size());
        if (entry)
            zip_fclose(entry);
        if (!read) {
            zip_discard(zip);
            throw std::runtime_error(fmt::format("cannot read {} in {}", stat.name, file.string()));
        }
        entries[stat.name] = std::move(bytes);
    }
    // Nothing was changed, so discarding is enough to close the archive; names and bytes have been
    // copied into the map.
    zip_discard(zip);
    return entries;
}

// The checksum is written in decimal, not in hexadecimal.
std::string Crc(const std::string& bytes)
{
    return std::to_string(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                                static_cast<uInt>(bytes.size())));
}

void WriteList(const PatchOptions& options, const std::vector<std::string>& names)
{
    const fs::path listFile = options.publish / "Patches.xml";
    std::vector<engine::XmlNode> packs;
    // The first patch finds no list and starts from an empty document.
    const engine::XmlNode document =
        fs::exists(listFile) ? engine::ParseXml(Read(listFile)) : engine::XmlNode{};
    if (!document.children.empty())
        for (const engine::XmlNode& child : document.Root().children) {
            const std::string name = child.AttributeOr("name");
            // Full packs are replaced by the new one; a step is replaced when it is made again.
            if (child.IsElement() && !name.starts_with("0-") && std::ranges::find(names, name) == names.end())
                packs.push_back(child);
        }
    std::string text = fmt::format(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<patches appVersion=\"{}\" maxVersion=\"{}\">\n",
        engine::EscapeXml(options.appVersion), options.pack);
    const auto add = [&text](const std::string& name, const std::string& crc, const std::string& size) {
        text += fmt::format("  <patch name=\"{}\" crc=\"{}\" size=\"{}\"/>\n", engine::EscapeXml(name), crc,
                            size);
    };
    // Kept packs retain the checksum and size they were listed with; only the new ones are read
    // again.
    for (const engine::XmlNode& pack : packs)
        add(pack.AttributeOr("name"), pack.AttributeOr("crc"), pack.AttributeOr("size"));
    for (const std::string& name : names) {
        const std::string bytes = Read(options.publish / name);
        add(name, Crc(bytes), std::to_string(bytes.size()));
    }
    text += "</patches>\n";
    // Replacing the list in one step means that a reader gets either the old list or the new one,
    // never half of one.
    engine::WriteFileAtomically(listFile, text, engine::Durability::Flushed);
}

} // namespace

PatchReport MakePatch(const PatchOptions& options)
{
    // Number 0 is taken by the content before any pack, as in the name "0-3.zip".
    if (options.pack < 1)
        throw std::runtime_error("packs are numbered from 1");
    PatchReport report;
    const Contents before = ListFiles(options.from), after = ListFiles(options.to);
    if (after.empty())
        throw std::runtime_error(options.to.string() + " holds no content");
    std::map<std::string, std::string> changed;
    for (const auto& [name, file] : after) {
        std::string bytes = Read(file);
        const auto old = before.find(name);
        // Only names in `after` are visited, so a file that is gone from it leaves no trace in the
        // pack.
        if (old == before.end() || Read(old->second) != bytes) {
            report.changed.push_back(name);
            changed[name] = std::move(bytes);
        }
    }
    // Checked before the publish folder is touched, so a run without changes leaves it as it was.
    if (changed.empty())
        throw std::runtime_error("nothing changed from " + options.from.string() + " to " +
                                 options.to.string());

    fs::create_directories(options.publish);
    // The full pack: everything since pack 0, the newest copy of each file.
    std::map<std::string, std::string> full;
    if (const fs::path last = options.publish / fmt::format("0-{}.zip", options.pack - 1);
        options.pack > 1 && fs::exists(last))
        full = ReadArchive(last);
    // The new bytes replace an older copy of the same name, while files changed only in earlier
    // packs stay in.
    for (const auto& [name, bytes] : changed)
        full[name] = bytes;

    const std::string step = fmt::format("{}.zip", options.pack),
                      whole = fmt::format("0-{}.zip", options.pack);
    for (const auto& [name, contents] : {std::pair{step, &changed}, std::pair{whole, &full}}) {
        Writer writer(options.publish / name);
        for (const auto& [entry, bytes] : *contents)
            writer.Add(entry, bytes);
        writer.Close();
        report.written.push_back(name);
    }
    // Until this call the old list still stands and the packs it names have not been removed, so a
    // failure while packing leaves them available.
    WriteList(options, report.written);
    for (const auto& entry : fs::directory_iterator(options.publish)) {
        const std::string name = entry.path().filename().string();
        // After pack 3 this removes 0-2.zip but keeps 0-3.zip and steps such as 1.zip or 10.zip,
        // which do not start with "0-".
        if (name.starts_with("0-") && name.ends_with(".zip") && name != whole)
            fs::remove(entry.path());
    }
    return report;
}

} // namespace tools
