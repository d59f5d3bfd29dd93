/*
 * Compiles a panel's markup into a template of objects and components. CompilePanel expands the
 * pieces and settles the root's name, class and bundle. AddBox then walks the boxes depth first,
 * adding objects and collecting bindings for the nearest enclosing host, while components are put
 * aside. Once the walk is done, their fields are translated by name and each host receives its
 * finished widget map.
 */
#include "tools/content/panels/PanelCompiler.h"

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "tools/content/Pictures.h"
#include "tools/content/Pieces.h"
#include "tools/content/panels/PanelTree.h"
#include "tools/content/panels/Placement.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <deque>

namespace tools {

namespace {

constexpr const char* ThemeFolder = "theme";
constexpr std::string_view GlyphPrefix = "glyph:";
// Thickens and rounds the icon font's strokes, to go with the bold texts.
constexpr float GlyphWeight = 0.03f;

// A field's name says what its value is. Hence the compiler need not know the client's components.
bool IsNamedLike(std::string_view field, std::string_view kind)
{
    // Only the field is lowered, so the kind must be given in small letters. "outlineColor"
    // matches "color".
    return ToLower(field).ends_with(kind);
}

bool IsEvent(std::string_view field)
{
    // Any field beginning with these two letters is read by FieldValue as a list of links.
    return ToLower(field).starts_with("on");
}

class PanelCompiler {
public:
    PanelCompiler(Job& job, std::string bundle)
        : m_job(job), m_bundle(std::move(bundle)), m_palette(job), m_pictures(ListPictures(job))
    {}

    // The result refers to the tree inside this object, so it must be used while the compiler is
    // alive.
    const TemplateData& Compile(Element root)
    {
        // The root has no host, so it cannot be bound itself; its class makes it the host for what
        // is below.
        AddBox(std::move(root), -1, Flow::Free, nullptr);
        for (const auto& [object, component] : m_components)
            AddComponent(object, component);
        for (const Host& host : m_hosts)
            m_tree[host.object].GetComponent(host.type).Set("paneldata", host.widgets.Dump());
        return m_tree.Data();
    }

private:
    // A panel or a cell: what has a widget map.
    struct Host {
        int object = 0;
        std::string type;
        Json widgets = Json::Members();
    };

    void AddBox(Element box, int parent, Flow parentFlow, Host* host)
    {
        // Pieces are already expanded here, so any name left other than a box's belongs to no
        // piece.
        if (box.name != "box")
            box.Fail(fmt::format("there is no piece <{}>", box.name));
        const std::vector<std::string> bindings = Words(box.Take("bind").value_or(""));
        const std::optional<std::string> field = box.Take("field");
        std::optional<std::string> name = box.Take("name");
        // "title:Text" names the object "title". A binding takes precedence over a field, and an
        // explicit name over both.
        if (!name)
            name = bindings.empty() ? field : bindings.front().substr(0, bindings.front().find(':'));

        const int index = m_tree.Add(parent, name, box.writtenAs);
        ObjectData& object = m_tree[index];
        object.active = !box.TakeFlag("hidden");
        object.tag = box.Take("tag").value_or("");
        Place(box, parentFlow, object);
        const Flow flow = Arrange(box, object);

        // Also guards the uses of host below, which rely on Fail not returning.
        if (!host && (field || !bindings.empty()))
            box.Fail("only what is inside a panel or a cell can be bound");
        for (const std::string& binding : bindings)
            Bind(*host, binding, index, box);
        if (field)
            m_tree[host->object].GetComponent(host->type).Set(*field, m_tree.Reference(index));
        // Comes after the bindings and the field, because a cell's own links belong to the host
        // around it and only its children's to the cell. The parameter changes for this box alone,
        // so its siblings keep the outer host.
        if (std::optional<std::string> type = box.Take("class"))
            host = &m_hosts.emplace_back(Host{.object = index, .type = std::move(*type)});
        // The steps above take out the attributes they read, so whatever is left is unknown. A new
        // attribute must be taken before this line.
        box.ExpectNoAttributes();

        for (Element& child : box.children) {
            if (child.IsComponent())
                m_components.emplace_back(index, std::move(child));
            else
                AddBox(std::move(child), index, flow, host);
        }
    }

    // "field", "field:Type" to name the component, or "field:Type[]" to add to a list.
    void Bind(Host& host, std::string_view binding, int index, const Element& box)
    {
        const bool isList = binding.ends_with("[]");
        // "rows:Row[]" splits into "rows" and "Row". Without the brackets rfind finds nothing and
        // the whole binding is kept.
        const std::vector<std::string> parts = Split(binding.substr(0, binding.rfind("[]")), ':');
        const std::string& field = parts.front();
        // The path is relative to the host's object. The name "*" stands for a binding that gives
        // no type.
        const Json place = Json::Members{{"path", m_tree.PathBelow(host.object, index, box)},
                                         {"name", parts.size() > 1 ? parts.back() : "*"}};
        const Json* earlier = host.widgets.Find(field);
        // A field may come up again only if both the earlier and the new binding are lists.
        if (earlier && !(isList && earlier->IsArray()))
            box.Fail(fmt::format("\"{}\" is bound twice", field));
        // A copy, extended and then set in place of the old value. A list with one entry is still
        // stored as an array, which is how the check above recognises it next time.
        Json::Array places = earlier ? earlier->AsArray() : Json::Array();
        places.push_back(place);
        host.widgets.Set(field, isList ? Json(std::move(places)) : place);
    }

    // Runs once the tree is whole, since a field may refer to a later object.
    void AddComponent(int index, Element component)
    {
        // For a type that a piece's parameter names, or whose name begins with a small letter.
        if (component.name == "Component") {
            // The type is read and then removed, so that the loop below does not set it as a
            // field.
            component.name = component.Require("type");
            component.Take("type");
        }
        if (!component.children.empty())
            component.Fail(fmt::format("the component <{}> holds no elements", component.name));
        // Called for its effect, so that a component without attributes exists too.
        m_tree[index].GetComponent(component.name);
        for (const auto& [field, value] : component.attributes)
            m_tree[index].GetComponent(component.name).Set(field, FieldValue(index, field, value, component));
    }

    std::string FieldValue(int index, const std::string& field, const std::string& value,
                           const Element& where)
    {
        // The order of these tests matters. Texts are passed on first, so a label may begin with
        // "@" without becoming a link, and "true" or "false" is never looked up as a colour or
        // picture.
        if (value.empty() || value == "true" || value == "false" || field == "text")
            return value;
        if (value.starts_with('@') || IsEvent(field))
            return Links(index, value, where);
        if (IsNamedLike(field, "color") || IsNamedLike(field, "tint"))
            return ColorValue(value, where);
        if (IsNamedLike(field, "sprite") || IsNamedLike(field, "texture"))
            return value.starts_with(GlyphPrefix) ? GlyphSprite(value, where) : PictureSprite(value, where);
        return field == "align" ? AlignmentName(value) : value;
    }

    // "@object; @object Method; Method", the last being a method of the panel.
    std::string Links(int index, const std::string& value, const Element& where)
    {
        std::vector<std::string> items;
        for (const std::string& item : Split(value, ';')) {
            std::vector<std::string> words = Words(item);
            if (words.empty())
                continue;
            // "Close; @list Clear" is treated as "@panel Close; @list Clear"; each first word is
            // then replaced by a reference to the object found from this one. Empty items, as
            // after a final semicolon, are skipped.
            if (!words.front().starts_with('@'))
                words.insert(words.begin(), "@panel");
            words.front() = m_tree.Reference(m_tree.Find(index, words.front(), where));
            items.push_back(fmt::to_string(fmt::join(words, " ")));
        }
        return fmt::to_string(fmt::join(items, "; "));
    }

    std::string ColorValue(const std::string& value, const Element& where) const
    {
        const std::optional<Color> color = m_palette.Find(value);
        if (!color)
            where.Fail(fmt::format("\"{}\" is not a colour", value));
        // Named and directly written colours that the palette knows all leave in one format.
        return Palette::Format(*color);
    }

    std::string PictureSprite(const std::string& name, const Element& where) const
    {
        const auto picture = m_pictures.find(name);
        if (picture == m_pictures.end())
            where.Fail(fmt::format("there is no picture \"{}\"", name));
        // The listed prefix goes in front of the name, while GlyphSprite returns a bare name for a
        // picture in the panel's own bundle.
        return picture->second + ":" + name;
    }

    // "glyph:name:size" is drawn in white into the panel's own bundle.
    std::string GlyphSprite(const std::string& value, const Element& where)
    {
        const std::vector<std::string> parts = Split(value, ':');
        const std::vector<float> size = where.Numbers(parts.size() == 3 ? parts.back() : "");
        if (size.size() != 1)
            where.Fail("an icon's size is one number");
        // In a panel "Shop", "glyph:heart:24" becomes "Shop_heart_24". The size is used as
        // written, so "24" and "24.0" are two pictures.
        const std::string name = fmt::format("{}_{}_{}", m_job.Stem(), parts[1], parts[2]);
        // Each name is drawn once per panel, and later uses just return it. At size 24 the glyph
        // is centred on 12 and its stroke is 0.72 wide.
        if (m_glyphs.insert(name).second) {
            const std::string middle = fmt::to_string(size.front() / 2);
            const Element glyph =
                where.Make("glyph", {{"name", parts[1]},
                                     {"x", middle},
                                     {"y", middle},
                                     {"size", parts[2]},
                                     {"fill", "white"},
                                     {"stroke", "white"},
                                     {"stroke-width", fmt::to_string(size.front() * GlyphWeight)}});
            Element picture = where.Make("picture", {{"name", name}, {"size", parts[2]}});
            picture.children.push_back(glyph);
            EmitPicture(m_job, m_bundle, std::move(picture), m_palette);
        }
        return name;
    }

    Job& m_job;
    std::string m_bundle;
    Palette m_palette;
    std::map<std::string, std::string> m_pictures;
    std::set<std::string> m_glyphs;
    PanelTree m_tree;
    // AddBox hands down pointers to hosts while adding more. A deque keeps them valid when it
    // grows at the end; a vector would not.
    std::deque<Host> m_hosts;
    std::vector<std::pair<int, Element>> m_components;
};

} // namespace

void CompilePanel(Job& job)
{
    const std::string name = job.Stem();
    Element root = Pieces(job, ThemeFolder).Expand(Element::Read(job, job.Source()));
    // AddBox accepts only boxes, so the panel becomes one whose class defaults to the source's
    // stem.
    if (root.name == "panel") {
        root.name = "box";
        root.Set("class", root.Find("class").value_or(name));
    }
    root.Set("name", name);
    // Taken before compiling, since AddBox rejects attributes it does not know. "Shop" goes to
    // "ui/shop.bundle" by default.
    const std::string bundle = root.Take("bundle").value_or(fmt::format("ui/{}.bundle", ToLower(name)));
    // The temporary compiler lives until Emit returns, which keeps the data it refers to valid.
    job.Emit(bundle, name, PanelCompiler(job, bundle).Compile(std::move(root)));
}

} // namespace tools
