#pragma once

#include "client/net/KzNetView.h"
#include "client/world/controls/PlayerInputCompoment.h"
#include "client/world/controls/TeamWatch.h"

#include <memory>
#include <optional>
#include <string_view>

namespace client {

// Carries out what the local seeker asks for. An attack is judged at the tap, and sent when the swing ends.
class CaptorsCompoment final : public Compoment {
public:
    static constexpr std::string_view SeekerObjRec = "SeekerObjRec";
    static constexpr int BombItem = 21904001;

    void OnCreate(BaseEntity& entity) override;
    void OnUpdate() override;

    // In world units, from the player's properties.
    float HitDis() const { return m_hitDis; }

private:
    static constexpr int StateColumn = 6;

    struct Swing {
        Vec3 point{0};
        // Unbound when the attack hit no player.
        Handle<BaseEntity> target;
        std::int64_t targetID = 0;
    };

    void UseBomb();
    void UseHit(Vec2 pixel);
    void OnAttackEnd();
    void OnPropertyChange(KzNetObject& object, std::string_view name, const Param& oldValue,
                          const Param& newValue);
    void RefreshReach();

    Handle<PlayerInputCompoment> m_input;
    std::shared_ptr<KzNetView> m_netView;
    std::shared_ptr<KzNetObject> m_player;
    float m_hitDis = 0;
    // The last attack that was in reach, until its swing ends.
    std::optional<Swing> m_swing;
    TeamWatch m_watch{SeekerObjRec, StateColumn};
    // Set and never read.
    bool m_isFirstInit = true;
};

} // namespace client
