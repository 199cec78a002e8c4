/*
 * Builds the results card inside the game-over canvas and gives a Scoreboard pointers to the
 * labels, badge and button it will work with. buildResultsScreen adds the Scoreboard first, so the
 * score, total, cash and button builders can fill in its fields as they go. Category rows return
 * their two labels instead, and these are matched to fields by index. No result is computed here:
 * number labels start at "0" or empty.
 */
#include "scenes/results_screen.h"

#include <array>

#include "platform/engine/audio_source.h"
#include "platform/racing/canvas_animations.h"
#include "race/scoreboard.h"
#include "scenes/ui/ui_kit.h"

namespace ot {

namespace {

constexpr UiRect kCard{200, 100, 880, 470};
// Category rows start at 80, 136, 192 and 248 inside the card, 6 pixels apart, and the last ends
// at 298. The total row ends at 382 and the bottom line starts at 384, so a fifth category would
// not fit unless the card grows taller.
constexpr float kRowTop = 80;
constexpr float kRowPitch = 56;
constexpr float kRowHeight = 50;
// Delays are multiples of this step: 0 for the score, 0.08 to 0.32 for the categories, 0.40 for
// the total, and 0.48 for both the cash line and the button.
constexpr float kSlideStagger = 0.08f;

// One category of the results: what it is called and the unit its statistic is counted in.
struct Category {
  // Prefix for object names, as in "DistanceRow" and "DistanceCash"; the player reads the title
  // instead.
  const char* name;
  const char* title;
  const char* unit;
};
// buildResultsScreen binds these entries by position, so their order must match its rows[0] to
// rows[3]. A fifth entry would also need a larger rows array there, or its loop would write past
// the end.
constexpr std::array<Category, 4> kCategories{{
    {"Distance", "DISTANCE", "km"},
    {"NearMiss", "NEAR MISSES", ""},
    {"Overspeed", "HIGH SPEED", "s"},
    {"OppositeDirection", "ONCOMING LANE", "s"},
}};

void slideIn(GameObject* object, Vec2 from, float delay) {
  auto* slide = object->addComponent<SlidingElement>();
  slide->offset = from;
  slide->delay = delay;
}

// The CountingLabel sits on the same object as the text. buildTotalRow fetches it from there
// without a null check, so it must stay on that object.
Text* countingLabel(GameObject* parent, std::string name, UiRect rect, float size, Color color) {
  Text* label = ui::makeLabel(parent, std::move(name), rect, "0", size, color, TextAlign::Right);
  label->bold = true;
  label->gameObject().addComponent<CountingLabel>();
  return label;
}

struct CategoryLabels {
  Text* statistic;
  Text* money;
};

CategoryLabels buildCategoryRow(GameObject* card, const Category& c, size_t row) {
  const float y = kRowTop + kRowPitch * static_cast<float>(row);
  GameObject* line =
      ui::makePanel(card, std::string(c.name) + "Row", {24, y, kCard.w - 48, kRowHeight}, Color{1, 1, 1, 0.04f});
  slideIn(line, {-900, 0}, kSlideStagger * static_cast<float>(row + 1));
  ui::makeLabel(line, "Title", {20, 0, 300, kRowHeight}, c.title, ui::kBodySize, ui::kMutedText, TextAlign::Left);
  Text* statistic =
      ui::makeLabel(line, "Statistic", {320, 0, 190, kRowHeight}, "0", ui::kBodySize, ui::kText, TextAlign::Right);
  ui::makeLabel(line, "Unit", {516, 0, 50, kRowHeight}, c.unit, ui::kSmallSize, ui::kMutedText, TextAlign::Left);
  Text* money =
      countingLabel(line, std::string(c.name) + "Cash", {590, 0, 210, kRowHeight}, ui::kBodySize, ui::kAccent);
  return {statistic, money};
}

void buildScoreRow(GameObject* card, Scoreboard& board) {
  // Zero alpha makes makePanel add a plain Panel, so the row groups and slides its children
  // without drawing a background.
  GameObject* line = ui::makePanel(card, "ScoreRow", {24, 16, kCard.w - 48, 60}, Color{0, 0, 0, 0});
  slideIn(line, {-900, 0}, 0);
  ui::makeLabel(line, "Title", {20, 0, 300, 60}, "SCORE", ui::kBodySize, ui::kMutedText, TextAlign::Left);
  board.totalScore = countingLabel(line, "Score", {420, 0, 380, 60}, ui::kTitleSize, ui::kText);
}

// The total slides in last; its name holds "Money", so its arrival stops the ding.
void buildTotalRow(GameObject* card, Scoreboard& board) {
  // 80 + 56 * 4 + 14 = 318, which leaves the divider at 310, between the last category row and
  // this one.
  const float y = kRowTop + kRowPitch * kCategories.size() + 14;
  ui::makeImage(card, "Divider", {24, y - 8, kCard.w - 48, 2}, ui::kBarTrack);
  GameObject* line = ui::makePanel(card, "TotalMoneyRow", {24, y, kCard.w - 48, 64}, Color{0, 0, 0, 0});
  slideIn(line, {-900, 0}, kSlideStagger * (kCategories.size() + 1));
  ui::makeLabel(line, "Title", {20, 0, 300, 64}, "TOTAL", ui::kBodySize, ui::kText, TextAlign::Left);
  board.totalMoney = countingLabel(line, "TotalMoney", {420, 0, 380, 64}, ui::kTitleSize, ui::kAccent);
  // The cash ticks as it counts up, like a till.
  auto* till = board.totalMoney->gameObject().createChild("TillTick")->addComponent<AudioSource>();
  till->clip = "tick";
  board.totalMoney->gameObject().getComponent<CountingLabel>()->tick = till;
  board.subTotalMoney =
      ui::makeLabel(line, "SubTotalMoney", {240, 0, 170, 64}, "", ui::kSmallSize, ui::kMutedText, TextAlign::Right);
  Image* badge = ui::makeImage(line, "DoubleScore", {180, 12, 120, 40}, ui::kSuccess);
  badge->cornerRadius = 20;
  ui::makeLabel(&badge->gameObject(), "Text", {0, 0, 120, 40}, "x2 CASH", ui::kSmallSize, ui::kAccentText)->bold = true;
  // The Scoreboard gets the badge's object rather than its image, so switching it on or off takes
  // the caption along.
  board.doubleScoreLabel = &badge->gameObject();
  board.doubleScoreLabel->setActive(false);
}

// Beside the double-reward button: the cash this race has really put on the balance.
void buildCashAddedLine(GameObject* card, Scoreboard& board) {
  // The left edge of 44 lines up with the row titles (24 + 20), and the right edge of 504 stops
  // short of the button, which starts at 526.
  board.cashAddedLabel =
      ui::makeLabel(card, "CashAdded", {44, kCard.h - 86, 460, 80}, "", ui::kBodySize, ui::kSuccess, TextAlign::Left);
  board.cashAddedLabel->bold = true;
  slideIn(&board.cashAddedLabel->gameObject(), {-900, 0}, kSlideStagger * (kCategories.size() + 2));
}

void buildDoubleRewardButton(GameObject* card, Scoreboard& board) {
  // The lambda keeps a reference to the Scoreboard component itself, not to this function's
  // parameter, so it stays valid after the return for as long as that component lives.
  Button* button = ui::makeButton(
      card, "DoubleMoneyButton", {kCard.w - 24 - 330, kCard.h - 86, 330, 80}, "WATCH AD: DOUBLE CASH",
      "Scoreboard.ViewVideoAd", [&board] { board.ViewVideoAd(); }, ui::kSecondary, ui::kText);
  slideIn(&button->gameObject(), {0, 320}, kSlideStagger * (kCategories.size() + 2));
  board.doubleMoneyButton = &button->gameObject();
}

}  // namespace

Scoreboard* buildResultsScreen(Scene&, GameObject& gameOverCanvas) {
  auto* board = gameOverCanvas.addComponent<Scoreboard>();
  GameObject* card = ui::makePanel(&gameOverCanvas, "Results", kCard, ui::kCard);
  buildScoreRow(card, *board);
  std::array<CategoryLabels, 4> rows{};
  for (size_t i = 0; i < kCategories.size(); ++i) rows[i] = buildCategoryRow(card, kCategories[i], i);
  board->totalDistance = rows[0].statistic;
  board->totalDistanceMoney = rows[0].money;
  board->totalNearMiss = rows[1].statistic;
  board->totalNearMissMoney = rows[1].money;
  board->totalOverspeed = rows[2].statistic;
  board->totalOverspeedMoney = rows[2].money;
  board->totalOppositeDirection = rows[3].statistic;
  board->totalOppositeDirectionMoney = rows[3].money;
  buildTotalRow(card, *board);
  buildCashAddedLine(card, *board);
  buildDoubleRewardButton(card, *board);
  return board;
}

}  // namespace ot
