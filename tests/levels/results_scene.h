#pragma once
#include <string>
#include <vector>

#include "platform/engine/audio_source.h"
#include "platform/engine/text.h"
#include "platform/racing/player_tracker.h"
#include "race/scoreboard.h"
#include "support/engine_fixture.h"

namespace ot::test {

// Records the messages the results screen broadcasts to its children.
class MessageLog : public Component {
 public:
  std::string_view className() const override { return "MessageLog"; }
  void onMessage(const std::string& message) override { received.push_back(message); }
  std::vector<std::string> received;
};

// A race scene reduced to what the results screen touches: the "Menu" sound, a player car
// whose tracker holds still (disabled, so only the test sets its statistics) and a
// Scoreboard with its labels and badge.
struct ResultsScene {
  PlayerTracker* tracker = nullptr;
  Scoreboard* board = nullptr;
  AudioSource* ding = nullptr;
  MessageLog* messages = nullptr;

  // The statistics of the worked example: shown total 1725, 3316 credited.
  void driveWorkedExample() {
    tracker->distance = 12.345f;
    tracker->nearMisses = 7;
    tracker->highSpeed = 3.7f;
    tracker->opposite = 2.25f;
  }

  BuildEntry entry(bool withTracker = true) {
    return {"race", [this, withTracker](Scene& s) { build(s, withTracker); }};
  }

 private:
  void build(Scene& s, bool withTracker) {
    GameObject* sound = s.createObject("MenuSound");
    sound->tag = "Menu";
    ding = sound->addComponent<AudioSource>();
    if (withTracker) {
      tracker = s.createObject("PlayerCar")->addComponent<PlayerTracker>();
      tracker->setEnabled(false);
    }
    GameObject* screen = s.createObject("Results");
    board = screen->addComponent<Scoreboard>();
    messages = screen->createChild("Animations")->addComponent<MessageLog>();
    board->doubleScoreLabel = screen->createChild("DoubleScore");
    board->doubleScoreLabel->setActive(false);
    board->doubleMoneyButton = screen->createChild("DoubleMoney");
    for (Text** label : {&board->totalScore, &board->subTotalMoney, &board->totalMoney, &board->totalDistance,
                         &board->totalNearMiss, &board->totalOverspeed, &board->totalOppositeDirection,
                         &board->totalDistanceMoney, &board->totalNearMissMoney, &board->totalOverspeedMoney,
                         &board->totalOppositeDirectionMoney, &board->cashAddedLabel})
      *label = screen->createChild("Label")->addComponent<Text>();
  }
};

}  // namespace ot::test
