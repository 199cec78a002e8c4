/*
 * Builds the contents of the free cash dialog: three reward offers, the button that folds them
 * out, the free gift panel and the lucky wheel panel. The components that run them are created
 * first on the rewards object and collected in RewardsParts. The helpers then create widgets, bind
 * them to those components and store in the components the widgets they must control. The
 * components have to exist before the widgets, because the button callbacks refer to them.
 */
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/tween/alpha_tween.h"
#include "platform/tween/position_tween.h"
#include "platform/tween/rotation_tween.h"
#include "scenes/menu_rewards.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

constexpr UiRect kFoldOutButton{40, 100, 620, 90};
constexpr Vec2 kOfferSize{200, 230};
// Closed, the offers wait faded out under the fold-out button; open, they stand in a row.
constexpr Vec2 kOfferClosed{250, 110};
constexpr float kOfferTop = 205;
// Offers are 200 wide with gaps of 30, so the last ends at 680. The middle one has the same left
// edge as the closed position and slides straight down, while the others also move sideways.
constexpr float kOfferLefts[] = {20, 250, 480};
constexpr float kOpenSeconds = 0.35f;
constexpr float kArrowTurn = 180;
constexpr Color kOfferCard{0.20f, 0.23f, 0.31f, 1};

// The handler is the callback's name as "Class.Method", and call is what the button runs. The two
// have to name the same action.
struct Offer {
  std::string name;
  std::string title;
  std::string text;
  std::string caption;
  std::string handler;
  std::function<void()> call;
};

// Works for a component with a duration field. One shared duration makes the fade, the slide and
// the arrow's turn finish together.
template <class T>
T* tween(GameObject* object) {
  T* added = object->addComponent<T>();
  added->duration = kOpenSeconds;
  return added;
}

// An offer sprite that fades and slides with the fold-out; returns its button.
Button* offerSprite(GameObject* card, const Offer& offer, float left, Widget*& sprite) {
  Image* image = makeImage(card, offer.name, {kOfferClosed.x, kOfferClosed.y, kOfferSize.x, kOfferSize.y}, kOfferCard);
  image->cornerRadius = 16;
  // Position and alpha start in the closed state, which matches the start of the slide and keeps
  // the offers unseen before the first fold-out.
  image->alpha = 0;
  // The reference writes straight into a FreeCash field, so the fold-out can reach the sprite
  // while the caller gets the button.
  sprite = image;
  GameObject* object = &image->gameObject();
  tween<AlphaTween>(object);
  auto* slide = tween<PositionTween>(object);
  slide->from = kOfferClosed;
  slide->to = {left, kOfferTop};
  makeLabel(object, "Title", {0, 18, kOfferSize.x, 40}, offer.title, kSmallSize, kAccent)->bold = true;
  makeLabel(object, "Text", {10, 66, kOfferSize.x - 20, 70}, offer.text, kSmallSize, kMutedText);
  // Drops the class part: "SpinningWheel.ViewVideoAd" gives "ViewVideoAd". Without a dot, find
  // returns npos, adding 1 wraps to 0 and the whole name is kept.
  std::string name = offer.handler.substr(offer.handler.find('.') + 1);
  return makeButton(object, name, {20, 146, kOfferSize.x - 40, 70}, offer.caption, offer.handler, offer.call);
}

void buildFoldOutButton(FreeCash& foldOut, GameObject* card) {
  Button* button = makeButton(
      card, "FreeCashButton", kFoldOutButton, "REWARD OFFERS", "FreeCash.FreeCashButton",
      [&foldOut] { foldOut.FreeCashButton(); }, kSecondary, kText);
  // Placed from the button's right edge: 620 - 70 puts it at 550, and 25 + 40 + 25 centres it in
  // the height of 90.
  Image* arrow = makeImage(&button->gameObject(), "Arrow", {kFoldOutButton.w - 70, 25, 40, 40}, kText);
  arrow->sprite = "pointer";
  auto* turn = tween<RotationTween>(&arrow->gameObject());
  // Half a turn leaves the arrow pointing the opposite way when the offers are open.
  turn->to = kArrowTurn;
  foldOut.arrow = arrow;
}

void buildOffers(RewardsParts& parts, GameObject* card) {
  // The callbacks capture these components and not parts, so they stay valid after parts is gone,
  // as long as the rewards object lives.
  SpinningWheel& wheel = *parts.wheel;
  LuckyWheelPanel& panel = *parts.wheelPanel;
  const Offer gift{
      "FreeGift", "FREE GIFT", "Spin the lucky wheel", "OPEN", "LuckyWheelPanel.OpenFreeGiftButton", [&panel] {
        panel.OpenFreeGiftButton();
      }};
  const Offer bonus{"StaticAD", "BONUS CASH", "$ 50 every time", "COLLECT", "SpinningWheel.ViewStaticAD", [&wheel] {
                      wheel.ViewStaticAD();
                    }};
  const Offer video{"VideoAD",
                    "WATCH VIDEO",
                    "A video for cash",
                    "WATCH",
                    "SpinningWheel.ViewVideoAd",
                    [&wheel] { wheel.ViewVideoAd(); }};
  FreeCash& foldOut = *parts.foldOut;
  offerSprite(card, gift, kOfferLefts[0], foldOut.freeGift);
  offerSprite(card, bonus, kOfferLefts[1], foldOut.staticAD);
  // This is the one offer button the wheel keeps. It starts disabled, and code holding this field
  // has to enable it before a video can be requested.
  wheel.videoButton = offerSprite(card, video, kOfferLefts[2], foldOut.videoAD);
  wheel.videoButton->interactable = false;
}

void buildFreeGiftPanel(RewardsParts& parts, GameObject* layer) {
  // Nested in the free cash layer, not the canvas, so it belongs to that dialog and covers its
  // card when shown.
  GameObject* giftLayer = menuScreen(layer, "FreeGiftPanel", false, {0, 0, 0, 0.6f});
  parts.wheel->freeGiftPanel = giftLayer;
  UiRect rect{340, 180, 600, 360};
  GameObject* card = makePanel(giftLayer, "Card", rect, kCard);
  makeLabel(card, "Title", {0, 20, rect.w, 60}, "FREE GIFT", kTitleSize, kAccent)->bold = true;
  makeLabel(card, "Text", {30, 90, rect.w - 60, 80}, "One free spin of the lucky wheel every 12 hours", kBodySize,
            kMutedText);
  SpinningWheel& wheel = *parts.wheel;
  LuckyWheelPanel& panel = *parts.wheelPanel;
  wheel.freeGiftButton = makeButton(card, "FreeGiftButton", {40, 220, 300, 96}, "SPIN THE WHEEL",
                                    "SpinningWheel.FreeGiftButton", [&wheel] { wheel.FreeGiftButton(); });
  // Disabled from the start, so no spin can be claimed before the wheel enables it.
  wheel.freeGiftButton->interactable = false;
  answering(makeButton(
                card, "CloseFreeGiftButton", {360, 220, 200, 96}, "CLOSE", "LuckyWheelPanel.CloseFreeGiftButton",
                [&panel] { panel.CloseFreeGiftButton(); }, kSecondary, kText),
            Shortcut::Back);
}

}  // namespace

RewardsParts buildFreeCashOffers(GameObject* rewards, GameObject* layer, GameObject* card) {
  RewardsParts parts;
  parts.wheel = rewards->addComponent<SpinningWheel>();
  parts.wheelPanel = rewards->addComponent<LuckyWheelPanel>();
  // The panel's open and close handlers work with this wheel, so the link is made before a button
  // can call them.
  parts.wheelPanel->spinningWheel = parts.wheel;
  parts.foldOut = rewards->addComponent<FreeCash>();
  buildOffers(parts, card);
  buildFoldOutButton(*parts.foldOut, card);
  buildFreeGiftPanel(parts, layer);
  GameObject* wheelLayer = menuScreen(layer, "SpinWheelPanel", false, {0, 0, 0, 0.7f});
  parts.wheel->spinWheelPanel = wheelLayer;
  buildLuckyWheel(*parts.wheel, wheelLayer);
  return parts;
}

}  // namespace ot
