#pragma once

#include "client/core/ConfigField.h"
#include "engine/base/Handle.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine {
struct BundleFile;
struct XmlNode;
} // namespace engine

namespace client {

class Param;

inline constexpr const char* ConfigBundle = "configbin.bundle";

// Where a reader puts records, whatever their type: it sets the fields, then calls Emit, which hands the
// record over and begins the next.
struct RowSink {
    std::vector<ConfigField> fields;
    std::function<void()> Emit;

    template <class Record, class Handler>
    static RowSink To(Handler rowHandler)
    {
        auto row = std::make_shared<Record>();
        return {FieldsOf(*row), [row, rowHandler] { rowHandler(std::exchange(*row, Record())); }};
    }
};

// The base of every table's loader. OnLoad reads assets, on the main thread, and queues parse steps. Those
// may run on a worker, so they own what they parse and touch nothing but their loader.
class ConfigLoaderBase : public Tracked {
public:
    void Load() { OnLoad(); }
    // Nothing marks a table as loaded, so only force empties it.
    void Unload(bool force);
    // Runs the queued parse steps, and those that they queue. One that throws is logged.
    void DoUnpacker();
    // Reads and parses at once, with every asset taken from the file, so no engine need be running.
    void LoadFrom(const BundleFile& bundle);

    // True when the parse steps read further assets, and so must run on the main thread.
    virtual bool ParsesOnMainThread() const { return false; }

protected:
    using RecordHandler = std::function<void(const std::string& id, std::vector<std::vector<Param>> rows)>;

    virtual void OnLoad() = 0;
    virtual void OnUnload() = 0;

    // Each of these reads its asset now and queues the parse. A missing asset gives no rows, silently.
    void ReadBinary(std::string_view path, RowSink rows, const std::string& bundleName = ConfigBundle);
    // <Table><Row field="value"/></Table>
    void ReadConfig(std::string_view path, RowSink rows, const std::string& bundleName = ConfigBundle,
                    bool immediately = false);
    // <Root><scene-name><any field="value"/></scene-name></Root>
    void ReadSceneInfoConfig(std::string_view path, RowSink rows,
                             const std::string& bundleName = ConfigBundle);
    // <Scene Name="scene id"><rarity><any field="value"/></rarity></Scene>
    void ReadWareHouseConfig(std::string_view path, RowSink rows,
                             const std::string& bundleName = ConfigBundle);
    // <Table><Row ID="name" R0="a,b" R1="c,d"/></Table>
    void ReadRecConfig(std::string_view path, RecordHandler handler,
                       const std::string& bundleName = ConfigBundle);
    // As ReadConfig, at once; false without a <Table>.
    static bool ReadNewActivityRowFromDoc(const XmlNode& doc, const RowSink& rows);

    // The asset names in a ';'-separated list of file names.
    static std::vector<std::string> DocumentNames(std::string_view list);

private:
    std::optional<std::string> ReadAsset(std::string_view path, const std::string& bundleName) const;
    std::optional<XmlNode> ReadDocument(std::string_view path, const std::string& bundleName) const;
    void QueueDocument(std::string_view path, const std::string& bundleName,
                       std::function<void(const XmlNode&)> parse);

    std::vector<std::function<void()>> m_actionList;
    // Only during LoadFrom.
    const BundleFile* m_source = nullptr;
};

// Nothing, and an error that names the path, for a text that is not well-formed.
std::optional<XmlNode> ParseConfigDocument(std::string_view path, std::string_view text);

} // namespace client
