#pragma once

// What the code of a panel and its cells needs of the framework. See docs/panels.md.
#include "client/ui/framework/ChatScrollView.h"
#include "client/ui/framework/Handlers.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/framework/SImage.h"
#include "client/ui/framework/TriggerListener.h"
#include "engine/ui/text/Text.h"
