#pragma once
// Templates of the studio's earlier level game that ships beside the cafe: its question popup
// (pooled, 40105), its widgets, its road piece, scenery and character. Nothing of the cafe loads
// them; they are registered so that a template screen, the content checks and tests can.
#include <string_view>

namespace cafe::content {

inline constexpr std::string_view kTemplateSpeedUpButton = "Prefabs/Template/UI/VQPfUIButtonSpeedUp";
inline constexpr std::string_view kTemplateHandSimulator = "Prefabs/Template/UI/VQPfUIHandSimulator";
inline constexpr std::string_view kTemplateLayoutVertical = "Prefabs/Template/UI/VQUILayoutVertical";
inline constexpr std::string_view kTemplateProgressBar = "Prefabs/Template/UI/VQPfUIProgressBar";
inline constexpr std::string_view kTemplateProgressBarSlider = "Prefabs/Template/UI/VQPfUIProgressBarExSlider";
inline constexpr std::string_view kTemplateChooseMultiplier = "Prefabs/Template/UI/VQPfUIChooseMultiplierHorizontal";
inline constexpr std::string_view kTemplateRoadPiece = "Prefabs/Template/Map/VQPfRoadBase";
inline constexpr std::string_view kTemplateEnvironmentTree = "Prefabs/Template/Map/VQPfEnvironmentTree";
inline constexpr std::string_view kTemplateEnvironmentRock = "Prefabs/Template/Map/VQPfEnvironmentRock";
inline constexpr std::string_view kTemplatePlayerCharacter = "Prefabs/Template/Map/VQPfPlayerCharacter";

// Every template above, the popup first (it replaces the pool's placeholder of 40105).
void RegisterTemplateContent();

void RegisterConfirmDialogBoxTemplate();
void RegisterSpeedUpButtonTemplate();
void RegisterHandSimulatorTemplate();
void RegisterLayoutVerticalTemplate();
void RegisterProgressBarTemplate();
void RegisterProgressBarExSliderTemplate();
void RegisterChooseMultiplierTemplate();
void RegisterRoadPieceTemplate();
void RegisterEnvironmentTemplates();
void RegisterPlayerCharacterTemplate();

}  // namespace cafe::content
