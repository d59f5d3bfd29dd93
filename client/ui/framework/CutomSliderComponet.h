#pragma once

#include "client/core/Client.h"
#include "engine/ui/controls/Scrollbar.h"

namespace client {

// Makes the scroll bar on its object a yes/no switch, which starts at yes.
class CutomSliderComponet final : public Component {
public:
    static void Describe(TypeBuilder<CutomSliderComponet>& type)
    {
        type.Method("YesClick", &CutomSliderComponet::YesClick)
            .Method("NoClick", &CutomSliderComponet::NoClick);
    }

    bool IsYes() const { return GetComponent<Scrollbar>()->Value() == 0; }
    void SetScrollValue(float value) { GetComponent<Scrollbar>()->SetValue(value); }
    void YesClick() { SetScrollValue(0); }
    void NoClick() { SetScrollValue(1); }

private:
    void OnFirstFrame() override { YesClick(); }
};

} // namespace client
