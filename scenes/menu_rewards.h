#pragma once
#include <array>

#include "platform/engine/math.h"
#include "rewards/free_cash.h"
#include "rewards/lucky_wheel_panel.h"
#include "rewards/spinning_wheel.h"
#include "rewards/wheel_sectors.h"

namespace ot {

class GameObject;

// The reward content of the free-cash panel: the fold-out with its three offers, the
// free-gift panel and the lucky wheel. `layer` is the free-cash panel, `card` its card.
struct RewardsParts {
  SpinningWheel* wheel = nullptr;
  FreeCash* foldOut = nullptr;
  LuckyWheelPanel* wheelPanel = nullptr;
};

RewardsParts buildFreeCashOffers(GameObject* rewards, GameObject* layer, GameObject* card);
void buildLuckyWheel(SpinningWheel& wheel, GameObject* layer);

// The colour of each sector's art, in the order of kWheelSectors.
inline constexpr std::array<Color, kWheelSectors.size()> kWheelSectorColors{{
    {0.95f, 0.30f, 0.25f, 1},
    {0.98f, 0.62f, 0.15f, 1},
    {0.95f, 0.85f, 0.20f, 1},
    {0.40f, 0.42f, 0.48f, 1},
    {0.30f, 0.78f, 0.38f, 1},
    {0.20f, 0.70f, 0.85f, 1},
    {0.35f, 0.40f, 0.92f, 1},
    {0.62f, 0.35f, 0.85f, 1},
}};

}  // namespace ot
