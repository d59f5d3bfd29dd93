#pragma once

#include "tools/content/Job.h"

// Objects spelled out in XML, component by component:
//
//     <template bundle="rt/renderroot.bundle" name="RenderRoot">
//       <object name="lamp" id="lamp" position="0 2 0" rotation="0 90 0" layer="Default" active="false">
//         <Light color="#ffe0b0" target="@table"/>
//         <object name="shade" from="models/mdl_shade.bundle:Shade"/>
//       </object>
//     </template>
//
// A <template> is itself the one root object; the objects of a <scene> are its roots. An element that
// begins with a capital is a component, and its attributes are fields (engine/scene/FieldCodec.h).
namespace tools {

// Appends the element and those below it, and gives its index.
int AppendObject(Job& job, const XmlNode& element, int parent, TemplateData& data);
void AppendComponent(Job& job, const XmlNode& element, ObjectData& object);

void CompileObjects(Job& job);

} // namespace tools
