/*
 * Declares a panel of five text widgets with one bound handler, ExitClick, whose body is empty, so
 * that calling it changes nothing and closes no panel.
 */
#pragma once

#include "client/ui/framework/Panel.h"

namespace client {

struct SingleExitPanelManifest : Manifest {
    HIDESEEK_WIDGET(Text, title);
    HIDESEEK_WIDGET(Text, prop1);
    HIDESEEK_WIDGET(Text, prop2);
    HIDESEEK_WIDGET(Text, prop3);
    HIDESEEK_WIDGET(Text, prop1title);
};

// An exit screen that nothing opens or fills.
class SingleExitPanel final : public Panel<SingleExitPanelManifest> {
public:
    static void Describe(TypeBuilder<SingleExitPanel>& type) { HIDESEEK_HANDLERS(type, ExitClick); }

private:
    void ExitClick() {}
};

} // namespace client
