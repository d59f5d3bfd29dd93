#pragma once

#include "client/ui/framework/LoopScrollView.h"

namespace client {

// A list that grows at its end, by single entries or by pages. While the player is at the end, it follows
// the newest entry. With LimitCount it holds at most LimintNum entries.
class ChatScrollView final : public LoopVerticalScrollView {
public:
    static constexpr int MaxChatNum = 15;

    // One more entry at the end. At the cap, the caller's history has dropped its oldest.
    void Add(bool value = false, bool isDrag = false);
    void LastToFrontRefresh(int count);
    // A page of entries has arrived.
    void AddNum(int num);
    void RequestAdd(int num) { m_totalCount += num; }
    // The last entry has a cell: time to ask for the next page.
    bool IsBottom() const { return IsFull(); }

    // The list does not move between these two.
    void StartRequest() { m_isRequestData = true; }
    void OverRequest() { m_isRequestData = false; }
    static bool IsRequest() { return false; }

    // For a few seconds, drops the first cell in every frame in which more entries wait below.
    void StartScroll() { m_timer = TrimmingTime; }
    bool IsYBottom(float y) const;
    bool IsYTop(float y) const;
    void LookBounds() { CaculateNum(); }

    void NewItemStart();
    // These two act only while there are more than MaxChatNum cells.
    void DeleteItemEnd();
    void DeleteItemStart();

private:
    static constexpr float TrimmingTime = 3;

    void OnFrame() override;
    float NewItemAtEnd() override;
    bool IsFollowingEnd() const override;
    void SetContentAnchoredPosition(Vec2 position) override;

    void CaculateNum();
    void DeleteStartCell(float newsize);

    // How many cells fill the view; while it is 0, following drops no cells.
    int m_containNum = 0;
    bool m_isRequestData = false;
    // Follow mode.
    bool m_autoUp = false;
    float m_timer = 0;
    // Set and never read.
    float m_delta = 10;
};

} // namespace client
