/*
 * Gathers drawings from an album's XML and image files from the folder of the same name into one
 * bundle. ReadAlbum collects both for CompilePictures and for ListPictures, so the two agree on
 * names and bundles. A drawing becomes SVG text, then an image, then a sprite; an atlas puts its
 * faces on one texture and adds a text index. CompilePictureFile serves folders without drawings,
 * one file at a time.
 */
#include "tools/content/Pictures.h"

#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteData.h"
#include "tools/content/Pieces.h"
#include "tools/content/Svg.h"

#include <fmt/format.h>

#include <cmath>

namespace tools {

namespace {

namespace fs = std::filesystem;

constexpr const char* PictureFolder = "pictures";
constexpr const char* SharedFolder = "pictures/shared";
constexpr float AtlasCell = 64;
// Kept free on each side of a face, which leaves 60 of the cell's 64 for the face itself.
constexpr float AtlasMargin = 2;

// The pictures of one bundle, drawn and dropped in.
struct Album {
    std::string bundle;
    std::vector<Element> pictures;
    std::vector<Element> atlases;
    // The dropped-in files by picture name. One takes the place of a drawing of the same name.
    std::map<std::string, std::string> files;
};

// "items" for both "pictures/items.xml" and "pictures/items/bomb.png".
std::string AlbumOf(const std::string& path)
{
    // The second part of the path names the album, so the path needs at least two parts.
    return std::next(fs::path(path).begin())->stem().string();
}

std::string DrawingsOf(const std::string& album)
{
    return fmt::format("{}/{}.xml", PictureFolder, album);
}

std::string BundleOf(const std::string& album)
{
    return fmt::format("ui/texture/{}.bundle", album);
}

void AddDrawings(Album& album, const Element& parent)
{
    for (const Element& element : parent.children) {
        if (element.name == "picture") {
            album.pictures.push_back(element);
        } else if (element.name == "atlas") {
            album.atlases.push_back(element);
            // The faces of an atlas are also added as pictures, so each gets a sprite of its own
            // besides its place in the atlas.
            AddDrawings(album, element);
        } else {
            element.Fail(fmt::format("<{}> is neither a picture nor a piece", element.name));
        }
    }
}

Album ReadAlbum(Job& job, const std::string& name)
{
    Album album{BundleOf(name), {}, {}, {}};
    // Listing the folder makes it an input, so dropping in another file runs the job again.
    for (const std::string& file : job.List(fmt::format("{}/{}", PictureFolder, name)))
        album.files[fs::path(file).stem().string()] = file;
    if (job.Exists(DrawingsOf(name))) {
        const Element root = Pieces(job, SharedFolder).Expand(Element::Read(job, DrawingsOf(name)));
        // A bundle written on the root applies to the dropped-in files as well.
        album.bundle = root.Find("bundle").value_or(album.bundle);
        AddDrawings(album, root);
    }
    return album;
}

Vec2 SizeOf(const Element& picture)
{
    const std::vector<float> size = picture.Numbers(picture.Require("size"));
    if (size.empty() || size.size() > 2)
        picture.Fail("a size is one number or two");
    // A single number is both front and back, so "48" means 48 by 48.
    return {size.front(), size.back()};
}

std::string Rasterize(const std::string& document, std::string_view file, int line)
{
    // The rasterizer's error says nothing about where the drawing came from, so the place is added
    // here.
    try {
        return RasterizeSvg(document);
    } catch (const DataError& error) {
        Job::FailIn(file, line, error.what());
    }
}

std::string ReadPng(Job& job, const std::string& file)
{
    // An SVG is drawn first; any other file is passed on byte for byte.
    return file.ends_with(".svg") ? Rasterize(job.Read(file), file, 1) : job.Read(file);
}

void EmitSprite(Job& job, const std::string& bundle, Element picture, std::string png)
{
    std::string name = picture.Require("name");
    // What is known is taken off the element, so that the check below sees just the mistakes. The
    // element is a copy, and the caller's keeps its attributes.
    const Vec4 border = picture.Sides(picture.Take("border").value_or("0"));
    picture.Take("name");
    picture.Take("size");
    picture.ExpectNoAttributes();
    const SpriteData sprite{std::move(png), {border.x, border.y, border.z, border.w}};
    job.Emit(bundle, std::move(name), SpriteData::Format, sprite.Serialize());
}

// One texture of all the faces, and the index that tells a rich text where each token's face is.
void EmitAtlas(Job& job, const Element& atlas, const Palette& palette)
{
    // The smallest square grid that holds the faces: five need 3 columns, and so a side of 192.
    const int columns = static_cast<int>(std::ceil(std::sqrt(atlas.children.size())));
    const float side = AtlasCell * static_cast<float>(columns);
    std::string body;
    std::string index = "Name\tKey\tFrames\tX\tY\tSize\n";
    int number = 0;
    for (const Element& face : atlas.children) {
        // Fills the grid row by row. In 3 columns, face 4 is at column 1 and row 1, with its
        // corner at 64, 64.
        const Vec2 corner = Vec2(number % columns, number / columns) * AtlasCell;
        // Fits the width alone, and the height follows by the same factor: a face 120 wide is
        // scaled by 0.5.
        const float scale = (AtlasCell - 2 * AtlasMargin) / SizeOf(face).x;
        // SVG counts y downwards and the index counts it upwards, so the rows are flipped. With a
        // side of 192, the first face is drawn at y 130, in the bottom row, and indexed at 0.
        body += fmt::format(R"~(<g transform="translate({} {}) scale({})">{}</g>)~", corner.x + AtlasMargin,
                            side - AtlasCell - corner.y + AtlasMargin, scale, WriteSvg(face, palette));
        // Keys count from .01. although cells count from 0. Position and size are fractions of the
        // side, so they do not depend on the texture's resolution.
        index += fmt::format("{}\t.{:02}.\t1\t{}\t{}\t{}\n", face.Require("name"), ++number, corner.x / side,
                             corner.y / side, AtlasCell / side);
    }
    const std::string bundle = atlas.Require("bundle");
    job.Emit(bundle, atlas.Require("name"), Texture::Format,
             Rasterize(SvgDocument(Vec2(side), body), atlas.file, atlas.line));
    job.Emit(bundle, atlas.Require("index"), "text", std::move(index));
}

} // namespace

std::map<std::string, std::string> ListPictures(Job& job)
{
    // An album with both an XML file and a folder turns up several times in the listing; the set
    // visits it once.
    std::set<std::string> albums;
    for (const std::string& file : job.List(PictureFolder))
        if (!file.starts_with(std::string(SharedFolder) + "/"))
            albums.insert(AlbumOf(file));

    std::map<std::string, std::string> bundles;
    for (const std::string& name : albums) {
        const Album album = ReadAlbum(job, name);
        const auto add = [&](const std::string& picture, std::string_view file, int line) {
            // emplace keeps the first bundle seen for a name. The same bundle again is fine, as
            // when a file stands in for a drawing, but a second bundle would leave it open which
            // one a name means.
            if (const std::string& first = bundles.emplace(picture, album.bundle).first->second;
                first != album.bundle)
                Job::FailIn(file, line,
                            fmt::format("there is already a picture \"{}\" in {}", picture, first));
        };
        for (const Element& picture : album.pictures)
            add(picture.Require("name"), picture.file, picture.line);
        for (const auto& [picture, file] : album.files)
            add(picture, file, 1);
    }
    return bundles;
}

void EmitPicture(Job& job, const std::string& bundle, Element picture, const Palette& palette)
{
    // The image has to be made before the next statement moves the picture away.
    std::string png =
        Rasterize(SvgDocument(SizeOf(picture), WriteSvg(picture, palette)), picture.file, picture.line);
    EmitSprite(job, bundle, std::move(picture), std::move(png));
}

void CompilePictures(Job& job)
{
    const Palette palette(job);
    Album album = ReadAlbum(job, job.Stem());
    for (const Element& picture : album.pictures) {
        // A dropped-in file replaces the drawing but keeps the element's name and border.
        // Extracting it takes it off the list, so the loop below does not emit it again.
        if (const auto file = album.files.extract(picture.Require("name")))
            EmitSprite(job, album.bundle, picture, ReadPng(job, file.mapped()));
        else
            EmitPicture(job, album.bundle, picture, palette);
    }
    // These files have no element to give a border, so they become plain textures instead of
    // sprites.
    for (const auto& [name, file] : album.files)
        job.Emit(album.bundle, name, Texture::Format, ReadPng(job, file));
    for (const Element& atlas : album.atlases)
        EmitAtlas(job, atlas, palette);
}

// A folder that has drawings beside it is compiled with them.
void CompilePictureFile(Job& job)
{
    const std::string album = AlbumOf(job.Source());
    // With drawings present, the album's own job emits this file. The check also records that they
    // are missing, so adding them later runs this job again and it then makes nothing.
    if (!job.Exists(DrawingsOf(album)))
        job.Emit(BundleOf(album), fs::path(job.Source()).stem().string(), Texture::Format,
                 ReadPng(job, job.Source()));
}

} // namespace tools
