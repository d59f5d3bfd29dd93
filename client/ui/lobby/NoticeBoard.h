#pragma once

#include "client/ui/framework/Target.h"

#include <string>
#include <string_view>

// What the notice boards of the login screen and the lobby share. A board carries a SimpleTween.
namespace client::NoticeBoard {

// The text of a document's first section, in the player's language. Empty when there is none.
std::string GetDocumentInfo(std::string_view name);

// Shows the board, growing from nothing.
void Open(Target board);
// Shrinks the board, and then hides it together with the marker, if there is one.
void Close(Target board, Handle<Transform> marker = {});

} // namespace client::NoticeBoard
