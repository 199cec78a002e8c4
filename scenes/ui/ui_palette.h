#pragma once
#include "platform/engine/math.h"

namespace ot::ui {

// One palette for every screen, so the garage, the race HUD and the results read as one game.
inline constexpr Color kBackdrop{0.06f, 0.07f, 0.10f, 0.86f};  // panels over the 3D view
inline constexpr Color kCard{0.13f, 0.15f, 0.21f, 0.95f};
inline constexpr Color kAccent{1.00f, 0.78f, 0.10f, 1};      // primary buttons, cash
inline constexpr Color kAccentText{0.08f, 0.08f, 0.10f, 1};  // text on accent buttons
inline constexpr Color kSecondary{0.22f, 0.52f, 0.95f, 1};   // secondary buttons
inline constexpr Color kDanger{0.90f, 0.25f, 0.22f, 1};
inline constexpr Color kSuccess{0.25f, 0.78f, 0.40f, 1};
inline constexpr Color kText{0.96f, 0.97f, 1.00f, 1};
inline constexpr Color kMutedText{0.66f, 0.70f, 0.78f, 1};
inline constexpr Color kBarTrack{0.25f, 0.27f, 0.33f, 1};
inline constexpr Color kLocked{0.35f, 0.36f, 0.40f, 1};

inline constexpr float kTitleSize = 44;
inline constexpr float kBodySize = 28;
inline constexpr float kSmallSize = 22;
inline constexpr float kMinTouch = 64;  // smallest side of anything a finger must hit

}  // namespace ot::ui
