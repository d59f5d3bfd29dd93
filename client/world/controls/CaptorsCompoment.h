#pragma once

#include "client/world/controls/PlayerInputCompoment.h"
#include "client/world/controls/TeamWatch.h"

#include <string_view>

namespace client {

// Carries out what the local seeker asks for. An attack is judged at the tap, and sent when the swing ends.
class CaptorsCompoment final : public Compoment {
public:
    static constexpr std::string_view SeekerObjRec = "SeekerObjRec";
    static constexpr int BombItem = 21904001;

    void OnCreate(BaseEntity& entity) override;
    void OnUpdate() override;

private:
    static constexpr int StateColumn = 6;

    void UseBomb();
    void UseHit(Vec2 pixel);
    void OnAttackEnd();

    Handle<PlayerInputCompoment> m_input;
    // Of the last attack that was in reach.
    Vec3 m_hitPoint{0};
    Handle<BaseEntity> m_hitEntity;
    TeamWatch m_watch{SeekerObjRec, StateColumn};
};

} // namespace client
