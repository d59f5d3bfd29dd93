#pragma once

#include "client/core/Client.h"
#include "engine/scene/TypeRegistry.h"

#include <string>
#include <vector>

// Declares one widget of a manifest: a Handle<Type> that the widget map binds by its name.
#define HIDESEEK_WIDGET(Type, name) HIDESEEK_MANIFEST_FIELD(::engine::Handle<Type>, name)
// The same for a row of widgets, as a vector of handles.
#define HIDESEEK_WIDGETS(Type, name) HIDESEEK_MANIFEST_FIELD(std::vector<::engine::Handle<Type>>, name)
#define HIDESEEK_MANIFEST_FIELD(Value, name)                                                                 \
    Value name = Declare(#name, &std::remove_pointer_t<decltype(this)>::name)

namespace client {

// The base of the classes that name the widgets of a panel or cell:
//
//     struct JoinRoomPanelManifest : Manifest {
//         HIDESEEK_WIDGET(Transform, nametra);
//     };
class Manifest : public Tracked {
public:
    const TypeInfo& Type() const { return *m_type; }
    // The names of the fields that have no widget.
    std::vector<std::string> Unbound() const;

protected:
    // A class's table of fields is filled while its first instance is made.
    template <class Value, class Class>
    Value Declare(std::string_view name, Value Class::*member)
    {
        TypeInfo& type = s_typeOf<Class>;
        if (!type.FindField(name))
            TypeBuilder<Class>(type).Field(name, member);
        m_type = &type;
        return {};
    }

private:
    template <class Class>
    static inline TypeInfo s_typeOf;

    const TypeInfo* m_type = &s_typeOf<Manifest>;
};

} // namespace client
