/*
 * Announces a click on submission, provided the button is interactable at that moment.
 */
#include "engine/ui/controls/Button.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type)
{
    type.Field("onClick", &Button::m_clicked);
}

void Button::OnSubmit()
{
    if (IsInteractable())
        m_clicked();
}

} // namespace engine
