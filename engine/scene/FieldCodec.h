#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Bytes.h"
#include "engine/base/Color.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"

#include <unordered_map>

// How the value of a registered field is written in an asset, and how it is copied with its object.
namespace engine {

// What a field's text can refer to while its template is being instantiated.
class FieldLinks : public AssetResolver {
public:
    // "@id" or "@id/path/below"; throws DataError when there is no such object.
    virtual Object& ResolveObject(std::string_view reference) = 0;
};

// From the objects and components of a tree to those of its copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

// Specialise to give a field a type of your own. Parse throws DataError. A type that holds handles also
// has `static void Remap(T&, const CopyMap&)`.
template <class T>
struct FieldCodec;

template <class T>
T ParseField(std::string_view text, FieldLinks& links)
{
    return FieldCodec<T>::Parse(text, links);
}

template <class T>
void RemapField(T& value, const CopyMap& copies)
{
    if constexpr (requires { FieldCodec<T>::Remap(value, copies); })
        FieldCodec<T>::Remap(value, copies);
}

[[noreturn]] void ThrowBadField(std::string_view text, std::string_view expected);

template <class T>
    requires std::is_arithmetic_v<T>
struct FieldCodec<T> {
    static T Parse(std::string_view text, FieldLinks&)
    {
        if constexpr (std::is_same_v<T, bool>) {
            if (text != "true" && text != "false")
                ThrowBadField(text, "true or false");
            return text == "true";
        } else {
            const std::optional<T> number = ParseNumber<T>(text);
            if (!number)
                ThrowBadField(text, "a number");
            return *number;
        }
    }
};

// An enumeration is written by name. Declare `constexpr std::string_view EnumNames(E)` beside it, giving
// the names of the values 0, 1, 2... separated by blanks.
template <class T>
    requires std::is_enum_v<T>
struct FieldCodec<T> {
    static T Parse(std::string_view text, FieldLinks&)
    {
        const std::vector<std::string> names = Words(EnumNames(T{}));
        const auto found = std::ranges::find(names, text);
        if (found == names.end())
            ThrowBadField(text, "one of: " + std::string(EnumNames(T{})));
        return static_cast<T>(found - names.begin());
    }
};

template <>
struct FieldCodec<std::string> {
    static std::string Parse(std::string_view text, FieldLinks&) { return std::string(text); }
};

// "x y z", or one number for all.
template <glm::length_t N, class T>
struct FieldCodec<glm::vec<N, T>> {
    static glm::vec<N, T> Parse(std::string_view text, FieldLinks& links)
    {
        const std::vector<std::string> words = Words(text);
        if (words.size() != 1 && words.size() != N)
            ThrowBadField(text, std::to_string(N) + " numbers");
        glm::vec<N, T> vector;
        for (glm::length_t i = 0; i < N; ++i)
            vector[i] = ParseField<T>(words[i % words.size()], links);
        return vector;
    }
};

// Three Euler angles, or the four numbers "x y z w".
template <>
struct FieldCodec<Quat> {
    static Quat Parse(std::string_view text, FieldLinks& links);
};

template <>
struct FieldCodec<Color> {
    static Color Parse(std::string_view text, FieldLinks& links);
};

// Layer names separated by blanks; "*" is all of them and "-Name" takes one away.
template <>
struct FieldCodec<LayerMask> {
    static LayerMask Parse(std::string_view text, FieldLinks& links);
};

// "@id": that object, or its component of the field's type. The empty text is none.
template <class T>
struct FieldCodec<Handle<T>> {
    static Handle<T> Parse(std::string_view text, FieldLinks& links)
    {
        if (text.empty())
            return {};
        Object& object = links.ResolveObject(text);
        if constexpr (std::is_same_v<T, Object>) {
            return &object;
        } else {
            const Handle<T> component = object.GetComponent<T>();
            if (!component)
                ThrowBadField(text, "an object with the field's kind of component");
            return component;
        }
    }

    static void Remap(Handle<T>& handle, const CopyMap& copies)
    {
        if (const auto copy = copies.find(handle.Get()); copy != copies.end())
            handle = static_cast<T*>(copy->second);
    }
};

// "bundle:name", or "name" within the same bundle. An asset that is not there reads as none.
template <std::derived_from<Asset> T>
struct FieldCodec<std::shared_ptr<T>> {
    static std::shared_ptr<T> Parse(std::string_view text, FieldLinks& links)
    {
        return text.empty() ? nullptr : links.Resolve<std::remove_const_t<T>>(text);
    }
};

// Items separated by semicolons.
template <class T>
struct FieldCodec<std::vector<T>> {
    static std::vector<T> Parse(std::string_view text, FieldLinks& links)
    {
        std::vector<T> items;
        if (!Trim(text).empty())
            for (const std::string& item : Split(text, ';'))
                items.push_back(ParseField<T>(Trim(item), links));
        return items;
    }

    static void Remap(std::vector<T>& items, const CopyMap& copies)
    {
        for (T& item : items)
            RemapField(item, copies);
    }
};

} // namespace engine
