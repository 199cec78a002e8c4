/*
 * Turns the player tracker's figures into the results screen and pays the race into the saved
 * balance. DisplayResults works out the earnings, fills the labels and credits the race;
 * ViewVideoAd can then show a rewarded ad whose callback leads to HandleShowResult, which pays
 * from the tempGold that DisplayResults left. Both pay through credit, which also adds up
 * cashAdded, so showCashAdded has to come after the payments. The ding's handle is cross-scene
 * state, set in awake.
 */
#include "race/scoreboard.h"

#include <cmath>

#include "ads/ads_manager.h"
#include "ads/reward_hand_over.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/racing/kit_settings.h"
#include "platform/racing/player_tracker.h"
#include "platform/store/save_store.h"
#include "race/scoreboard_earnings.h"
#include "race/scoreboard_text.h"
#include "save/cash.h"
#include "save/cross_scene_state.h"

namespace ot {

namespace {

Handle<AudioSource>& dingSound() { return crossScene().singletons.dingSound; }

RaceStatistics statisticsOf(const PlayerTracker& t) {
  // Filled by position, as in multipliers below, so the order must match the struct's fields;
  // swapping two of the same type would still compile.
  return {t.score, t.distance, t.nearMisses, t.highSpeed, t.opposite};
}

MoneyMultipliers multipliers(Engine& engine) {
  const KitSettings& kit = KitSettings::of(engine);
  return {kit.distanceMoney, kit.nearMissMoney, kit.overspeedMoney, kit.oppositeMoney};
}

}  // namespace

void Scoreboard::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("doubleMoneyButton", doubleMoneyButton);
  in.field("doubleScoreLabel", doubleScoreLabel);
  in.field("totalScore", totalScore);
  in.field("subTotalMoney", subTotalMoney);
  in.field("totalMoney", totalMoney);
  in.field("totalDistance", totalDistance);
  in.field("totalNearMiss", totalNearMiss);
  in.field("totalOverspeed", totalOverspeed);
  in.field("totalOppositeDirection", totalOppositeDirection);
  in.field("totalDistanceMoney", totalDistanceMoney);
  in.field("totalNearMissMoney", totalNearMissMoney);
  in.field("totalOverspeedMoney", totalOverspeedMoney);
  in.field("totalOppositeDirectionMoney", totalOppositeDirectionMoney);
  in.field("scoretemp", scoretemp);
  in.field("tempGold", tempGold);
  in.field("isVideoWatched", isVideoWatched);
  in.field("cashAddedLabel", cashAddedLabel);
  in.value("cashAdded", [this] { return InspectValue{cashAdded}; });
  in.field("DingSound", dingSound());
  in.value("totalDistanceMoneyMP", [this] { return InspectValue{int64_t{totalDistanceMoneyMP()}}; });
  in.value("totalNearMissMoneyMP", [this] { return InspectValue{int64_t{totalNearMissMoneyMP()}}; });
  in.value("totalOverspeedMoneyMP", [this] { return InspectValue{int64_t{totalOverspeedMoneyMP()}}; });
  in.value("totalOppositeDirectionMP", [this] { return InspectValue{int64_t{totalOppositeDirectionMP()}}; });
  in.handler("DisplayResults", [this] { DisplayResults(); });
  in.handler("ViewVideoAd", [this] { ViewVideoAd(); });
  in.handler("HandleShowResult", [this] { HandleShowResult(); });
  in.handler("endAudio", [this] { endAudio(); });
  in.handlerWithArgs("ShowAD", {Inspector::Arg::Text},
                     [this](const std::vector<std::string>& args) { ShowAD(args[0]); });
}

void Scoreboard::awake() {
  GameObject* menuSound = engine().findWithTag("Menu");
  // Without a tagged object the shared handle is cleared rather than left on an earlier sound; the
  // code that plays and stops it checks for null.
  dingSound().reset(menuSound ? menuSound->getComponent<AudioSource>() : nullptr);
}

int Scoreboard::totalDistanceMoneyMP() const { return KitSettings::of(engine()).distanceMoney; }
int Scoreboard::totalNearMissMoneyMP() const { return KitSettings::of(engine()).nearMissMoney; }
int Scoreboard::totalOverspeedMoneyMP() const { return KitSettings::of(engine()).overspeedMoney; }
int Scoreboard::totalOppositeDirectionMP() const { return KitSettings::of(engine()).oppositeMoney; }

void Scoreboard::DisplayResults() {
  if (AudioSource* ding = dingSound().get()) ding->play();
  PlayerTracker* tracker = engine().findObjectOfType<PlayerTracker>();
  // With no tracker the labels stay as they were and nothing is paid, though the ding has already
  // played.
  if (!tracker) return;
  const Earnings earnings = earningsOf(statisticsOf(*tracker), multipliers(engine()));
  showStatistics(*tracker, earnings);
  // tempGold comes from the shown total, while credit leaves out the opposite-direction cash. With
  // parts of 100, 50, 30 and 20, tempGold is 200 and credit 180: the two credits below ask for
  // 360, and a rewarded ad for 400 more.
  tempGold = earnings.tempGold;
  totalMoney->text = fixedText(earnings.shownTotal, 0);
  credit(earnings.credit);
  scoretemp = earnings.credit;
  // The double-score badge: every race pays its credit twice.
  credit(earnings.credit);
  doubleScoreLabel->setActive(true);
  showCashAdded();
  // This is one credit, not the sum of the two paid. It is written before the snapshot is
  // requested, as the payments are.
  engine().prefs().setInt(keys::kTempScore, scoretemp);
  // Every race's results are kept in a snapshot, so a damaged save loses at most a race.
  engine().prefs().requestSnapshot();
  // Sent once the labels hold their final text, so a receiver that reads them finds this race's
  // figures.
  gameObject().broadcastMessage("Animate");
  gameObject().broadcastMessage("GetNumber");
  tracker->gameObject().setActive(false);
}

void Scoreboard::showStatistics(const PlayerTracker& tracker, const Earnings& earnings) {
  // Floored first because fixedText rounds: 1234.7 must read 1234, not 1235.
  totalScore->text = fixedText(std::floor(tracker.score), 0);
  totalDistance->text = fixedText(tracker.distance, 2);
  totalNearMiss->text = fixedText(tracker.nearMisses, 0);
  totalOverspeed->text = fixedText(tracker.highSpeed, 1);
  totalOppositeDirection->text = fixedText(tracker.opposite, 1);
  totalDistanceMoney->text = fixedText(earnings.distance, 0);
  totalNearMissMoney->text = fixedText(earnings.nearMisses, 0);
  totalOverspeedMoney->text = fixedText(earnings.overspeed, 0);
  totalOppositeDirectionMoney->text = fixedText(earnings.opposite, 0);
}

void Scoreboard::credit(int64_t amount) {
  SaveStore& prefs = engine().prefs();
  const int32_t before = prefs.getInt(keys::kCurrency);
  // Counts the change in the balance, not the amount asked for, since the balance is held inside
  // the 32-bit range. With room for only 30, a credit of 100 adds 30 to cashAdded. The old balance
  // is widened so that the subtraction runs in 64 bits.
  cashAdded += creditCash(prefs, amount) - int64_t{before};
}

void Scoreboard::showCashAdded() {
  if (cashAddedLabel) cashAddedLabel->text = "+ " + cashText(cashAdded) + " added";
}

void Scoreboard::ViewVideoAd() {
  AdsManager* ads = AdsManager::registered(engine());
  // Null covers three cases: no ad manager, a reward already paid, or no ad held. The shared
  // pointer keeps the ad alive while show runs.
  std::shared_ptr<RewardedInterstitialAd> ad = ads && !isVideoWatched ? ads->rewardedInterstitialAd() : nullptr;
  if (!ad) return;
  ad->show(rewardCallback());
}

RewardCallback Scoreboard::rewardCallback() {
  return rewardOnMainThread(*this, "double cash", [this] { HandleShowResult(); });
}

void Scoreboard::HandleShowResult() {
  // Widened before multiplying, because twice a large tempGold passes the int limit: 1,500,000,000
  // becomes 3,000,000,000.
  const int64_t doubled = int64_t{2} * tempGold;
  // Unlike the fixedText total of DisplayResults, this one switches to an exponent from ten
  // million up: 12,345,678 reads "1.234568E+07".
  totalMoney->text = generalText(static_cast<float>(doubled));
  credit(doubled);
  showCashAdded();
  isVideoWatched = true;
  tempGold = addCash(0, doubled);  // held inside the 32-bit range, as the balance is
}

void Scoreboard::endAudio() {
  if (AudioSource* ding = dingSound().get()) ding->stop();
}

void Scoreboard::ShowAD(const std::string&) {}

}  // namespace ot
