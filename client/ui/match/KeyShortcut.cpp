/*
 * Lets a key press the button that its cap sits in. The first frame resolves the key and the
 * button, or hides the cap. After that each frame turns a key press into pointer events on the
 * button, and Release ends the press.
 */
#include "client/ui/match/KeyShortcut.h"

#include "client/ui/framework/TriggerListener.h"
#include "engine/host/Device.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/input/PointerRouter.h"

#include <utility>

namespace client {
namespace {

// "C" is at index 2 and gives Key::A + 2; "1" is at 26, so Key must list the digits from 1
// straight after Z.
std::optional<Key> KeyNamed(std::string_view name)
{
    // In the order of their codes.
    constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
    if (name == "Tab")
        return Key::Tab;
    if (name == "Esc")
        return Key::Escape;
    const std::size_t index = Characters.find(name);
    // The length test is needed because find also accepts an empty name, at 0, and runs such as
    // "AB".
    if (name.size() != 1 || index == std::string_view::npos)
        return std::nullopt;
    return static_cast<Key>(static_cast<std::size_t>(Key::A) + index);
}

bool HasKeyboard()
{
    return Device::Info().platform != Platform::Android && Device::Info().platform != Platform::IPhone;
}

} // namespace

void KeyShortcut::Describe(TypeBuilder<KeyShortcut>& type)
{
    type.Field("key", &KeyShortcut::m_name);
}

void KeyShortcut::OnFirstFrame()
{
    m_key = KeyNamed(m_name);
    m_button = Owner().GetComponentInParents<TriggerListener>();
    if (!m_key || !m_button || !HasKeyboard())
        Owner().SetActive(false);
}

void KeyShortcut::OnFrame()
{
    if (!m_key || !m_button)
        return;
    if (Input::WentDown(*m_key) && IsReachable()) {
        // A key acts as it goes down, where a pointer waits for its release.
        m_isDown = true;
        m_button->OnPointerDown({});
        m_button->OnPointerClick({});
    }
    if (!Input::IsHeld(*m_key))
        Release();
}

bool KeyShortcut::IsReachable() const
{
    const Object& button = m_button->Owner();
    // Tests the button's centre: if something else is hit there, the key does nothing.
    const Handle<Object> hit = PointerRouter::HitTest(RectTransform::Of(&button)->ScreenRect().Center());
    return hit && hit->IsWithin(button);
}

void KeyShortcut::Release()
{
    // The exchange lets each press send one release, though OnFrame calls this on every frame with
    // the key up.
    if (std::exchange(m_isDown, false) && m_button)
        m_button->OnPointerUp({});
}

} // namespace client
