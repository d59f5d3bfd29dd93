#include "client/config/ConfigLoaderBase.h"

#include "client/assets/AssetLoadManager.h"
#include "client/config/BinaryTable.h"
#include "client/core/GameTools.h"
#include "client/core/Param.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/base/Xml.h"

namespace client {

namespace {

void Set(const RowSink& rows, std::string_view name, std::string_view text)
{
    if (const ConfigField* field = FindField(rows.fields, name))
        GameTools::SetField(*field, text);
}

void SetAttributes(const RowSink& rows, const XmlNode& element)
{
    for (const XmlNode::Attribute& attribute : element.attributes)
        Set(rows, attribute.name, attribute.value);
}

// False without a <Table>.
bool ForEachRow(const XmlNode& document, const std::function<void(const XmlNode&)>& visit)
{
    const XmlNode* table = document.Child("Table");
    if (!table)
        return false;
    for (const XmlNode& row : table->children)
        if (row.IsElement() && row.name == "Row")
            visit(row);
    return true;
}

void ParseSceneInfo(const XmlNode& document, const RowSink& rows)
{
    const XmlNode* root = document.Child("Root");
    if (!root)
        throw DataError("the scene info has no <Root>");
    if (!FindField(rows.fields, "Scene"))
        return;
    for (const XmlNode& scene : root->children) {
        for (const XmlNode& model : scene.children) {
            if (!model.IsElement())
                throw DataError(fmt::format("the scene info's <{}> may hold only elements", scene.name));
            Set(rows, "Scene", scene.name);
            SetAttributes(rows, model);
            Set(rows, "bounds", ReplaceAll(ReplaceAll(model.AttributeOr("bounds"), "(", ""), ")", ""));
            rows.Emit();
        }
    }
}

// An item's ID is made of its places among all the nodes, comments included.
void ParseWareHouse(const XmlNode& document, const RowSink& rows)
{
    const XmlNode* scene = document.Child("Scene");
    if (!scene)
        return;
    const std::string sceneId = scene->AttributeOr("Name");
    for (std::size_t i = 0; i < scene->children.size(); ++i) {
        const XmlNode& type = scene->children[i];
        for (std::size_t j = 0; j < type.children.size(); ++j) {
            if (!type.children[j].IsElement())
                continue;
            SetAttributes(rows, type.children[j]);
            Set(rows, "ItemType", type.name);
            Set(rows, "ID", fmt::format("{}_{}_{}", sceneId, i, j));
            Set(rows, "SceneID", sceneId);
            rows.Emit();
        }
    }
}

std::vector<std::vector<Param>> RecordRows(const XmlNode& element)
{
    std::vector<std::vector<Param>> rows;
    while (true) {
        const std::string text = element.AttributeOr(fmt::format("R{}", rows.size()));
        if (text.empty())
            return rows;
        rows.emplace_back();
        for (const std::string& cell : Split(text, ','))
            rows.back().emplace_back(cell);
    }
}

} // namespace

std::optional<XmlNode> ParseConfigDocument(std::string_view path, std::string_view text)
{
    try {
        return ParseXml(text);
    } catch (const XmlError& error) {
        Log::Error("Failed to read xml from {}. ({})", path, error.what());
        return std::nullopt;
    }
}

void ConfigLoaderBase::Unload(bool force)
{
    if (force)
        OnUnload();
}

void ConfigLoaderBase::DoUnpacker()
{
    // A step may add to the list, so each is taken out before it runs.
    for (std::size_t i = 0; i < m_actionList.size(); ++i)
        Guarded("parsing a table", std::exchange(m_actionList[i], nullptr));
    m_actionList.clear();
}

void ConfigLoaderBase::LoadFrom(const BundleFile& bundle)
{
    m_source = &bundle;
    Guarded("reading a table", [this] { OnLoad(); });
    DoUnpacker();
    m_source = nullptr;
}

void ConfigLoaderBase::ReadBinary(std::string_view path, RowSink rows, const std::string& bundleName)
{
    if (auto asset = ReadAsset(path, bundleName))
        m_actionList.emplace_back([name = std::string(path), bytes = std::move(*asset),
                                   rows = std::move(rows)] { ParseBinaryTable(name, bytes, rows); });
}

void ConfigLoaderBase::ReadConfig(std::string_view path, RowSink rows, const std::string& bundleName,
                                  bool immediately)
{
    if (!immediately)
        QueueDocument(path, bundleName, [rows](const XmlNode& doc) { ReadNewActivityRowFromDoc(doc, rows); });
    else if (const auto doc = ReadDocument(path, bundleName))
        ReadNewActivityRowFromDoc(*doc, rows);
}

void ConfigLoaderBase::ReadSceneInfoConfig(std::string_view path, RowSink rows, const std::string& bundleName)
{
    QueueDocument(path, bundleName, [rows](const XmlNode& doc) { ParseSceneInfo(doc, rows); });
}

void ConfigLoaderBase::ReadWareHouseConfig(std::string_view path, RowSink rows, const std::string& bundleName)
{
    QueueDocument(path, bundleName, [rows](const XmlNode& doc) { ParseWareHouse(doc, rows); });
}

void ConfigLoaderBase::ReadRecConfig(std::string_view path, RecordHandler handler,
                                     const std::string& bundleName)
{
    QueueDocument(path, bundleName, [handler](const XmlNode& doc) {
        ForEachRow(doc, [&](const XmlNode& row) {
            if (const std::string id = row.AttributeOr("ID"); !id.empty())
                handler(id, RecordRows(row));
        });
    });
}

bool ConfigLoaderBase::ReadNewActivityRowFromDoc(const XmlNode& doc, const RowSink& rows)
{
    return ForEachRow(doc, [&](const XmlNode& row) {
        SetAttributes(rows, row);
        rows.Emit();
    });
}

std::vector<std::string> ConfigLoaderBase::DocumentNames(std::string_view list)
{
    std::vector<std::string> names;
    for (const std::string& part : Split(list, ';')) {
        if (part.empty())
            continue;
        const std::string_view file = std::string_view(part).substr(part.find_last_of("/\\") + 1);
        names.emplace_back(file.substr(0, file.rfind('.')));
    }
    return names;
}

std::optional<std::string> ConfigLoaderBase::ReadAsset(std::string_view path,
                                                       const std::string& bundleName) const
{
    if (m_source) {
        for (const BundleFile::Entry& entry : m_source->entries)
            if (entry.name == path)
                return entry.bytes;
    } else if (const auto asset = AssetLoadManager::LoadAsset<TextAsset>(bundleName, path)) {
        return asset->Text();
    }
    return std::nullopt;
}

std::optional<XmlNode> ConfigLoaderBase::ReadDocument(std::string_view path,
                                                      const std::string& bundleName) const
{
    const std::optional<std::string> text = ReadAsset(path, bundleName);
    return text ? ParseConfigDocument(path, *text) : std::nullopt;
}

void ConfigLoaderBase::QueueDocument(std::string_view path, const std::string& bundleName,
                                     std::function<void(const XmlNode&)> parse)
{
    if (auto document = ReadDocument(path, bundleName))
        m_actionList.emplace_back(
            [document = std::move(*document), parse = std::move(parse)] { parse(document); });
}

} // namespace client
