#pragma once

#include <string_view>

/// The game's scenes, and the way from one to the next.
namespace SceneFlow {

inline constexpr std::string_view LOADING = "LoadingScene";
inline constexpr std::string_view START_SCREEN = "StartScreenScene";
inline constexpr std::string_view DUNGEON = "MainDungeonScene";
inline constexpr std::string_view ARENA = "ArenaScene";
inline constexpr std::string_view TOWN = "StoneHallScene";
inline constexpr std::string_view END_SCREEN = "EndScreenScene";
inline constexpr std::string_view DEVELOPER = "DeveloperScene";

/// Leaves at the end of this frame, by way of the loading scene.
void GoTo(std::string_view scene);

} // namespace SceneFlow
