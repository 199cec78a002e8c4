#pragma once
#include "menu/upgrade_categories.h"
#include "platform/engine/component.h"

namespace ot {

class Image;
class Text;

// The garage's level slots: for each category and each level 2..5 a price text shown while
// the level is still to buy (PL) and an image shown once it is bought (SP). Refreshed every
// frame from the level keys of the car on show.
class UpgradesDisplay : public Component {
 public:
  static constexpr int kFirstSlotLevel = 2;
  static constexpr int kSlotCount = 4;

  std::string_view className() const override { return "UpgradesDisplay"; }
  void inspect(Inspector& in) override;
  void update() override;

  Text* engineLV2PL = nullptr;
  Text* engineLV3PL = nullptr;
  Text* engineLV4PL = nullptr;
  Text* engineLV5PL = nullptr;
  Image* engineLV2SP = nullptr;
  Image* engineLV3SP = nullptr;
  Image* engineLV4SP = nullptr;
  Image* engineLV5SP = nullptr;
  Text* suspensionLV2PL = nullptr;
  Text* suspensionLV3PL = nullptr;
  Text* suspensionLV4PL = nullptr;
  Text* suspensionLV5PL = nullptr;
  Image* suspensionLV2SP = nullptr;
  Image* suspensionLV3SP = nullptr;
  Image* suspensionLV4SP = nullptr;
  Image* suspensionLV5SP = nullptr;
  Text* brakesLV2PL = nullptr;
  Text* brakesLV3PL = nullptr;
  Text* brakesLV4PL = nullptr;
  Text* brakesLV5PL = nullptr;
  Image* brakesLV2SP = nullptr;
  Image* brakesLV3SP = nullptr;
  Image* brakesLV4SP = nullptr;
  Image* brakesLV5SP = nullptr;

  // The slot fields of one category, level 2 first; the scene builder fills them through these.
  struct Slots {
    Text** toBuy[kSlotCount];
    Image** bought[kSlotCount];
  };
  Slots slots(UpgradeCategory category);

 private:
  void showLevel(UpgradeCategory category, int level);
};

}  // namespace ot
