/*
 * A selectable whose pointer click and submission both go through OnSubmit, so that one check of
 * interactability covers them.
 */
#pragma once

#include "engine/ui/UiEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    static void Describe(TypeBuilder<Button>& type);

    UiEvent<>& Clicked() { return m_clicked; }

    void OnPointerClick(const PointerEventData& /*event*/) override { OnSubmit(); }

protected:
    void OnSubmit() override;

private:
    UiEvent<> m_clicked;
};

} // namespace engine
