#pragma once

#include "engine/ui/DisplayList.h"
#include "engine/ui/draw/CanvasPainter.h"
#include "engine/ui/input/KeyFocus.h"
#include "engine/ui/input/PointerRouter.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {

class TypeRegistry;

// Owns the UI's services and runs their share of the frame.
class UiSystem {
public:
    static void RegisterTypes(TypeRegistry& types);

    void RouteInput();
    // After the late updates.
    void RunLayout();

private:
    FontLibrary m_fonts;
    GlyphAtlas m_glyphs;
    Layout m_layout;
    DisplayList m_displayList;
    KeyFocus m_keyFocus;
    PointerRouter m_pointerRouter;
    CanvasPainter m_painter;
};

} // namespace engine
