/*
 * Opens and closes a notice board by playing its SimpleTween between scale 0 and 1, and fetches
 * the text for a board from a configured document. The tween's finish action links the two: Close
 * sets it to hide the board, and Open clears it. A board without a tween is shown or hidden at
 * once.
 */
#include "client/ui/lobby/NoticeBoard.h"

#include "client/config/ConfigManager.h"
#include "client/core/GameItemUtil.h"
#include "client/ui/framework/SimpleTween.h"
#include "client/ui/framework/WidgetHelpers.h"
#include "engine/base/Log.h"

namespace client::NoticeBoard {

namespace {

// The first child of the document's first element, which a comment does not count as.
const XmlNode* FirstSection(const XmlNode& document)
{
    const auto isElement = [](const XmlNode& node) { return node.IsElement(); };
    const auto top = std::ranges::find_if(document.children, isElement);
    if (top == document.children.end())
        return nullptr;
    const auto first = std::ranges::find_if(top->children, isElement);
    return first == top->children.end() ? nullptr : &*first;
}

} // namespace

std::string GetDocumentInfo(std::string_view name)
{
    const std::optional<XmlNode> document = ConfigManager::GetDocument(name);
    if (!document) {
        Log::Error("asset is null");
        return {};
    }
    // Points into document, so the document has to live until the text has been read.
    const XmlNode* section = FirstSection(*document);
    return section ? GameItemUtil::Translate(section->InnerText()) : std::string();
}

void Open(Target board)
{
    if (!board)
        return;
    board->SetActive(true);
    if (const Handle<SimpleTween> tween = board.Get<SimpleTween>()) {
        // Drops the hide action that an earlier Close left on the tween; otherwise the board would
        // vanish as soon as it had grown.
        tween->SetFinishAction({});
        tween->SetTweenScale({Vec2(0), Vec2(1)});
        tween->Play();
    }
}

void Close(Target board, Handle<Transform> marker)
{
    if (!board)
        return;
    const Handle<Object> object(board.operator->());
    // Tests both handles when it runs, not when it is made, because the board or the marker may be
    // gone by the time the tween ends.
    const auto hide = [object, marker] {
        if (object)
            object->SetActive(false);
        if (marker)
            marker->Owner().SetActive(false);
    };
    const Handle<SimpleTween> tween = board.Get<SimpleTween>();
    if (!tween)
        return hide();
    tween->SetTweenScale({Vec2(1), Vec2(0)});
    tween->SetFinishAction({&*tween, hide});
    tween->Play();
}

} // namespace client::NoticeBoard
