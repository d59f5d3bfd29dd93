/*
 * Sets up on top of WorldTest the surroundings of one local player: the constructor creates the
 * input, scene, audio and effect singletons and makes a tagged camera the main one. MakeMe names
 * the main player ID first and then goes through MakePlayer, so the entity is already the local
 * one while it is built and loaded. The player with that ID also gets its controls, and m_input is
 * empty until such a player has been made.
 */
#pragma once

#include "client/core/InputManager.h"
#include "client/fx/AudioManager.h"
#include "client/fx/EffectManager.h"
#include "client/world/PlayerEntity.h"
#include "client/world/SceneManager.h"
#include "client/world/controls/PlayerInputCompoment.h"
#include "engine/render/Camera.h"
#include "tests/client/world/WorldTest.h"

namespace tests {

// The local player, as a match sets it up, under the scene's main camera.
class LocalPlayerTest : public WorldTest {
protected:
    static constexpr std::int64_t Me = 5;

    LocalPlayerTest()
    {
        InputManager::CreateInstance();
        SceneManager::CreateInstance();
        AudioManager::CreateInstance();
        EffectManager::CreateInstance();
        Object& camera = Object::Create("camera");
        camera.SetTag(std::string(Camera::MainTag));
        m_camera = &camera.AddComponent<Camera>();
        SceneManager::SetMainCamera(m_camera);
    }

    Handle<PlayerEntity> MakeMe(int camp, const char* model,
                                std::initializer_list<std::pair<const char*, Param>> more = {})
    {
        KzNetObjectManager::SetMainPlayerID(Me);
        return MakePlayer(Me, camp, model, more);
    }

    // Registered, as the server's players are.
    Handle<PlayerEntity> MakePlayer(std::int64_t id, int camp, const char* model,
                                    std::initializer_list<std::pair<const char*, Param>> more = {})
    {
        auto object = MakeObject(id, 0, {{"RoomCamp", Param(camp)}, {"ModelName", Param(model)}});
        // The extra properties go in before the entity is created, so it is built with them
        // already present.
        for (const auto& [name, value] : more)
            object->SetProperty(name, value);
        KzNetObjectManager::AddSceneObject(object);
        const Handle<PlayerEntity> player =
            EntityManager::CreateEntityFromNetObject(object).As<PlayerEntity>();
        EntityManager::AddEntity(*player);
        RunUntilReady(player);
        if (id == Me) {
            // The controls are enabled only after the wait, so they start on an entity that has
            // finished loading.
            player->EnableCompoment<PlayerInputCompoment>();
            m_input = player->GetCompoment<PlayerInputCompoment>();
        }
        return player;
    }

    Transform& Cam() const { return m_camera->GetTransform(); }

    Handle<Camera> m_camera;
    Handle<PlayerInputCompoment> m_input;
};

} // namespace tests
