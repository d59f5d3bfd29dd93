/*
 * Runs one copy of an effect on a widget, and waits for the effect to load first. Get has to come
 * before Play, which does nothing without the effect object that Get fetches. If there is no copy
 * yet, Play only sets m_play; OnFrame makes the copy once loading is done, and shows it if m_play
 * is still set. Stop hides the copy without destroying it, so the next Play can reuse it.
 */
#include "client/ui/framework/UIEffectBehaviour.h"

#include "client/fx/UIEffectManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Time.h"
#include "engine/ui/RectTransform.h"

namespace client {

UIEffectBehaviour& UIEffectBehaviour::Get(Object& target, int id, SortTypeEnum sortType)
{
    auto& behaviour = target.GetOrAddComponent<UIEffectBehaviour>();
    // A copy of another effect is destroyed here, and OnFrame then makes the new one. The same id
    // keeps its copy.
    if (std::exchange(behaviour.m_effectId, id) != id && behaviour.m_effectInstance)
        std::exchange(behaviour.m_effectInstance, nullptr)->Destroy();
    behaviour.m_cacheSortingOrder = &target.GetOrAddComponent<UIEffectSortingOrder>();
    behaviour.m_sortType = sortType;
    behaviour.m_effectObject = UIEffectManager::GetUIEffectObject(id);
    return behaviour;
}

void UIEffectBehaviour::Play(bool replay)
{
    if (!m_effectObject || (m_play && !replay))
        return;
    Stop();
    m_play = true;
    m_startTime = 0;
    // Whole-number division drops the fraction: a Lifetime of 2500 plays for 2 seconds.
    const int wholeSeconds = m_effectObject->Config().Lifetime / 1000;
    m_lifetime = static_cast<float>(wholeSeconds);
    if (m_effectInstance)
        ShowCopy();
}

void UIEffectBehaviour::Stop()
{
    m_play = false;
    if (m_effectInstance)
        m_effectInstance->SetActive(false);
}

bool UIEffectBehaviour::IsLoop() const
{
    return m_effectObject && m_effectObject->Config().Lifetime <= 0;
}

void UIEffectBehaviour::OnFirstFrame()
{
    if (m_cacheSortingOrder)
        m_cacheSortingOrder->StartUpSort(m_sortType);
}

void UIEffectBehaviour::OnFrame()
{
    if (!m_effectInstance) {
        if (m_effectObject && m_effectObject->IsDone())
            MakeCopy();
    } else if (m_play && !IsLoop()) {
        // Time counts only while a copy exists, so loading uses up none of the lifetime.
        if (m_startTime > m_lifetime)
            Stop();
        m_startTime += Time::Delta();
    }
}

void UIEffectBehaviour::MakeCopy()
{
    m_effectInstance = &m_effectObject->EffectInstance()->Instantiate(&Owner());
    if (RectTransform* rect = RectTransform::Of(m_effectInstance.Get())) {
        constexpr Vec2 Middle(0.5f);
        rect->SetAnchors(Middle, Middle);
        rect->SetPivot(Middle);
        rect->SetAnchoredPosition(Vec2(0));
    } else if (const RectTransform* widget = RectTransform::Of(&Owner())) {
        // A copy without a rectangle goes to the centre of the widget's rectangle, since the
        // widget's origin may lie elsewhere.
        m_effectInstance->GetTransform().SetLocalPosition({widget->LocalRect().Center(), 0});
    }
    if (m_play)
        ShowCopy();
}

void UIEffectBehaviour::ShowCopy()
{
    // The sorter skips renderers while the panel's order is unchanged, so it would miss those of a
    // new copy.
    m_cacheSortingOrder->Reset();
    m_effectInstance->SetActive(true);
    const Handle<Animator> animator = m_effectInstance->GetComponentInChildren<Animator>();
    if (animator && animator->Controller())
        animator->Play(animator->Controller()->Name(), 0);
}

} // namespace client
