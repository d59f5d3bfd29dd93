#pragma once

#include "client/ui/framework/LoopScrollView.h"

namespace client {

// The list of the in-match chat: at most LimintNum entries, the newest pulled into view.
class LoopScrollComponent final : public LoopVerticalScrollView {
public:
    // One more entry at the end. At the cap, the caller's history has dropped its oldest.
    void Add(bool isstart = false);
};

} // namespace client
