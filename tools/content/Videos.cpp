/*
 * A slide show is compiled one slide at a time: shared pieces are expanded first, then each slide
 * becomes SVG, a PNG and finally a bitmap held with its duration. The encoder runs once, after the
 * last slide, on all the stills together. They share the size given on the root element.
 */
#include "tools/content/Videos.h"

#include "engine/base/Bytes.h"
#include "engine/video/VideoFile.h"
#include "tools/content/Pieces.h"
#include "tools/content/Svg.h"

#include <fmt/format.h>

namespace tools {

void CompileVideo(Job& job)
{
    const Palette palette(job);
    Element root = Pieces(job, "pictures/shared").Expand(Element::Read(job, job.Source()));
    const std::vector<float> size = root.Numbers(root.Require("size"));
    if (size.size() != 2)
        root.Fail("size is \"width height\"");
    const std::optional<std::string> defaultSeconds = root.Find("seconds");
    std::vector<Still> stills;
    for (Element& slide : root.children) {
        if (slide.name != "slide")
            slide.Fail(fmt::format("<{}> is not a slide", slide.name));
        const std::optional<std::string> seconds = slide.Take("seconds");
        // The slide's own time wins, then the root's, then 3 seconds. Parsing it as a list lets "2
        // 3" be refused by its count.
        const std::vector<float> held = slide.Numbers(seconds.value_or(defaultSeconds.value_or("3")));
        if (held.size() != 1 || held[0] <= 0)
            slide.Fail("seconds is one positive number");
        // Errors from drawing, rasterizing or decoding are reported against the slide that caused
        // them, those from encoding against the root.
        try {
            const std::string png =
                RasterizeSvg(SvgDocument(Vec2(size[0], size[1]), WriteSvg(slide, palette)));
            stills.push_back({Bitmap::Decode(png), held[0]});
        } catch (const DataError& error) {
            slide.Fail(error.what());
        }
    }
    if (stills.empty())
        root.Fail("a video has at least one <slide>");
    try {
        job.EmitFile(job.Stem() + ".mp4", EncodeSlides(stills));
    } catch (const DataError& error) {
        root.Fail(error.what());
    }
}

} // namespace tools
