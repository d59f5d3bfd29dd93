#pragma once

// The values of SceneListCfg::SceneType that the game tells apart.
namespace client::SceneTypes {

inline constexpr int Lobby = 1;
inline constexpr int Combat = 2;
inline constexpr int Guide = 16;

} // namespace client::SceneTypes
