/*
 * Builds the lucky wheel's card: the wheel with its sectors, the pointer, the reward label and the
 * SPIN and CLAIM buttons. The sectors are children of the wheel image, so turning that one widget
 * carries them all round. SPIN calls the SpinningWheel, while CLAIM goes to the LuckyWheelPanel on
 * the same object. A WheelTicks component on the card is given the wheel and an audio source
 * holding the tick clip.
 */
#include <cmath>
#include <string>
#include "save/cash.h"

#include "platform/engine/audio_source.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "rewards/wheel_ticks.h"
#include "scenes/menu_rewards.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

constexpr UiRect kWheelCard{340, 30, 600, 660};
constexpr float kWheelSide = 360;
constexpr float kRim = 10;
constexpr float kSectorRadius = kWheelSide / 2 - kRim;
constexpr Color kWheelRim{0.96f, 0.97f, 1.0f, 1};
constexpr Color kHub{0.13f, 0.15f, 0.21f, 1};

// What a sector's art says: its prize, or that it has none.
std::string sectorCaption(const WheelSector& sector) { return sector.prize > 0 ? cashText(sector.prize) : "NONE"; }

// The wheel turns counter-clockwise as its angle grows, so the sector read at angle a sits
// a degrees clockwise from the pointer at the top: each slice is turned back by its middle.
void addSector(GameObject* wheel, size_t index) {
  const WheelSector& sector = kWheelSectors[index];
  float half = (sector.upperAngle - sector.lowerAngle) / 2;
  // The chord across the sector at the rim, which is the slice's widest point. A 45-degree sector
  // would give 2 * 170 * sin(22.5 degrees), about 130. std::sin wants radians, whereas the
  // rotation below is set in degrees.
  float width = 2 * kSectorRadius * std::sin(half * kDegToRad);
  UiRect rect{kWheelSide / 2 - width / 2, kWheelSide / 2 - kSectorRadius, width, kSectorRadius};
  Image* slice = makeImage(wheel, "Sector" + std::to_string(index), rect, kWheelSectorColors[index]);
  slice->sprite = "wedge";
  // The slice is laid out upright with its bottom edge at the wheel's centre, so this pivot puts
  // the turning point on the hub. With another pivot the slices would drift off the wheel when
  // turned.
  slice->pivot = {0.5f, 1.0f};
  // A sector from 0 to 45 is turned by -22.5, which puts its middle 22.5 degrees clockwise of the
  // top.
  slice->transform().setLocalEulerAngles({0, 0, -(sector.lowerAngle + half)});
  makeLabel(&slice->gameObject(), "Prize", {0, 48, width, 34}, sectorCaption(sector), kSmallSize, kAccentText)->bold =
      true;
}

Widget* buildWheel(GameObject* card) {
  UiRect rect{(kWheelCard.w - kWheelSide) / 2, 100, kWheelSide, kWheelSide};
  Image* wheel = makeImage(card, "Wheel", rect, kWheelRim);
  wheel->cornerRadius = kWheelSide / 2;
  for (size_t i = 0; i < kWheelSectors.size(); ++i) addSector(&wheel->gameObject(), i);
  // Added after the sectors so that it covers the point where their tips meet.
  makeImage(&wheel->gameObject(), "Hub", {kWheelSide / 2 - 30, kWheelSide / 2 - 30, 60, 60}, kHub)->cornerRadius = 30;
  // The pointer is drawn above the wheel at its top, where the angle is read.
  Image* pointer = makeImage(card, "Pointer", {kWheelCard.w / 2 - 24, rect.y - 26, 48, 56}, kDanger);
  pointer->sprite = "pointer";
  return wheel;
}

Button* wheelButton(GameObject* card, std::string handler, UiRect rect, std::string caption, std::function<void()> call,
                    Color color = kAccent) {
  // The object is named by the part after the dot: "SpinningWheel.SpinButton" gives "SpinButton".
  // A handler without a dot is used whole, since npos + 1 wraps to 0. The name must be cut out
  // before the handler is moved away below.
  std::string name = handler.substr(handler.find('.') + 1);
  return makeButton(card, std::move(name), rect, std::move(caption), std::move(handler), std::move(call), color);
}

}  // namespace

void buildLuckyWheel(SpinningWheel& wheel, GameObject* layer) {
  GameObject* card = makePanel(layer, "Card", kWheelCard, kCard);
  makeLabel(card, "Title", {0, 16, kWheelCard.w, 60}, "LUCKY WHEEL", kTitleSize, kAccent)->bold = true;
  wheel.wheel = buildWheel(card);
  wheel.rewardLabel = makeLabel(card, "RewardLabel", {0, 478, kWheelCard.w, 50},
                                std::string(SpinningWheel::kReadyLabel), kBodySize, kText);
  wheel.rewardLabel->bold = true;
  wheel.spinButton = wheelButton(
      card, "SpinningWheel.SpinButton", {40, 550, 250, 86}, "SPIN", [&wheel] { wheel.SpinButton(); }, kSecondary);
  // Looked up once, here, so the LuckyWheelPanel has to be on the wheel's object before this
  // function is called.
  auto* panel = wheel.gameObject().getComponent<LuckyWheelPanel>();
  wheel.claimRewardButton = wheelButton(card, "LuckyWheelPanel.CloseWheelButton", {310, 550, 250, 86}, "CLAIM",
                                        [panel] { panel->CloseWheelButton(); });
  // There is nothing to claim before a spin, so the button starts disabled.
  wheel.claimRewardButton->interactable = false;
  auto* ticks = card->addComponent<WheelTicks>();
  ticks->wheel = &wheel;
  ticks->source = card->createChild("TickSound")->addComponent<AudioSource>();
  ticks->source->clip = "tick";
}

}  // namespace ot
