#pragma once
#include <algorithm>
#include <climits>
#include <string>

#include "core/Refs.h"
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

// Counts that only grow stop at the largest int instead of wrapping.
inline int addSaturated(int a, long long b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

inline std::string text(const std::string& key) {
    return LanguageManager::GetStringUI(key);
}

} // namespace engine_parts
