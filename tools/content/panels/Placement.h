#pragma once

#include "tools/content/Element.h"

namespace tools {

// How an object arranges its children.
enum class Flow { Free, Row, Column, Grid };

// Takes the box's attributes at, size, margin, pivot, rotation and scale, and gives the object its
// RectTransform and what its parent's layout needs.
void Place(Element& box, Flow parentFlow, ObjectData& object);

// Takes the box's attributes layout, gap, pad, align, cell, columns and rows.
Flow Arrange(Element& box, ObjectData& object);

// "TopLeft" for "top-left".
std::string AlignmentName(std::string_view written);

} // namespace tools
