#pragma once

#include "tools/content/Element.h"
#include "tools/content/Palette.h"

// content/pictures/NAME.xml and the PNG and SVG files in content/pictures/NAME/ make up the bundle
// "ui/texture/NAME.bundle". docs/pictures.md describes them.
namespace tools {

// From the name of each picture in the content to its bundle.
std::map<std::string, std::string> ListPictures(Job& job);

// Draws a <picture> into the bundle.
void EmitPicture(Job& job, const std::string& bundle, Element picture, const Palette& palette);

void CompilePictures(Job& job);
void CompilePictureFile(Job& job);

} // namespace tools
