// A line that a player wrote, on the whole way to the screen: set into a composed line with markup, shaped,
// ordered, broken, cut between characters, edited and drawn into a box.
#include "engine/base/Utf8.h"
#include "engine/ui/Quads.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/LineEditor.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextPainter.h"

#include <cstdlib>

using namespace engine;

namespace {

// As the decoder reads the text.
bool StartsCharacter(std::string_view text, std::size_t place)
{
    std::size_t next = 0;
    while (next < place)
        Utf8::Next(text, next);
    return next == place;
}

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

void SetIntoBox(const std::string& line, const TextFormat& format, Vec2 box)
{
    const ShapedText shaped(StyledText::FromMarkup(line), FontWeight::Regular, format.size);
    // Where the text starts, where the characters, as decoded, begin and where the text ends. A text of tags
    // alone has no character, and its caret stands at the start.
    std::vector<std::size_t> places{0};
    for (const StyledText::Style& style : shaped.styled.styles)
        places.push_back(style.source);
    places.push_back(line.size());
    const auto between = [&](std::size_t place) { return std::ranges::binary_search(places, place); };

    const TextLayout layout(shaped, format, box);
    for (const TextLayout::Glyph& glyph : layout.glyphs)
        Require(glyph.source <= glyph.sourceEnd && between(glyph.source) && between(glyph.sourceEnd));
    const std::size_t caret = layout.CaretNearest(box / 2.0f);
    Require(between(caret));
    [[maybe_unused]] const Rect place = layout.CaretAt(caret);
    Require(MeasureText(shaped, format, box.x).x >= 0);

    Quads quads;
    TextPainter{.pixelsPerUnit = 0.5f + static_cast<float>(line.size() % 3), .effects = {.outline = 2}}.Paint(
        layout, quads);
}

void Edit(std::string_view text, std::uint8_t moves)
{
    LineEditor editor;
    editor.SetText(std::string(text));
    editor.MoveTo(moves * 7 % (text.size() + 1));
    for (int i = 0; i < moves % 8; ++i) {
        const std::size_t before = editor.Caret();
        const bool forward = i % 2 == 0;
        editor.Move(forward ? LineEditor::Direction::Forward : LineEditor::Direction::Back, i % 3 == 0);
        Require(StartsCharacter(editor.Text(), editor.Caret()));
        // A step never sticks, short of an end.
        Require(editor.Caret() != before || before == (forward ? text.size() : 0) || i % 3 != 0);
    }
    editor.Erase(moves % 2 ? LineEditor::Direction::Back : LineEditor::Direction::Forward);
    Require(StartsCharacter(editor.Text(), editor.Caret()) &&
            Utf8::Decode(editor.Text()).size() <= text.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static FontLibrary fonts;
    static GlyphAtlas atlas(512);
    return 0;
}

// The first two bytes choose the box and the format; a zero byte divides a name from the message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t divide = input.find('\0');
    const std::string_view name = input.substr(0, divide);
    const std::string_view message = divide == std::string_view::npos ? "" : input.substr(divide + 1);

    const TextFormat format{.size = 12.0f + data[1] % 40,
                            .minSize = data[1] & 0x40 ? 10.0f : 0,
                            .align = static_cast<TextAlign>(data[1] % 9),
                            .wrap = (data[1] & 0x80) != 0,
                            .ellipsis = (data[1] & 0x20) != 0};
    const Vec2 box(static_cast<float>(data[0]) * 4, 20.0f + data[0] % 7 * 30);
    SetIntoBox("<color=#EFE714>" + IsolatedText(name) + "</color>:" + std::string(message), format, box);
    SetIntoBox(std::string(Utf8::Truncate16(input, data[0] % 31)), format, box);
    Edit(input, data[0]);
    return 0;
}
