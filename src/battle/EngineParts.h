#pragma once
#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "core/Refs.h"
#include "core/Values.h"
#include "localization/LanguageManager.h"
#include "managers/GenericButtonBehaviour.h"

// What the source files of the controller share among themselves, and nothing else includes.
namespace engine_parts {

using refs::setActive;
using refs::setButtonActive;
using refs::setPicture;
using refs::setText;

inline constexpr const char* kTabMedal = "ButtonTabMedal";
inline constexpr const char* kTabAchievement = "ButtonTabAchievement";
inline constexpr const char* kTabGuardian = "ButtonTabGuardian";
inline constexpr const char* kTabEquipment = "ButtonTabEquipment";
inline constexpr const char* kTabJob = "ButtonTabJob";
inline constexpr const char* kTabShop = "ButtonTabShop";

// The background of every location, in the order of PlayerDatabase::enumLocation.
inline constexpr std::array<const char*, 5> kBackgrounds = {"background/forest", "background/old_temple",
                                                            "background/plains", "background/cold_land",
                                                            "background/city"};

using values::addSaturated;

inline std::string text(const std::string& key) {
    return LanguageManager::GetStringUI(key);
}

} // namespace engine_parts
