/*
 * Plays two on-screen effects that a message sets off: a text label that runs up from zero to the
 * number it holds, and a widget that slides from an offset to its place. Each message handler sets
 * only the starting state. The component's update() then moves it on by unscaled time until it is
 * done, with `counting` or a non-negative elapsed_ marking a run in progress.
 */
#include "platform/racing/canvas_animations.h"

#include <charconv>
#include <cstdio>

#include "platform/engine/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/inspector.h"
#include "platform/engine/text.h"
#include "platform/racing/race_hooks.h"

namespace ot {

namespace {
const std::string kCountFrom = "0";

// The number a label's text holds ("1234", "12.35"); false when it holds none.
bool parseNumber(const std::string& text, double& value, int& decimals) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number: "12.35" passes, while "12 km", "+5" and an empty text are
  // refused.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  size_t dot = text.find('.');
  // "12.35" has 5 characters and its dot at 2, so 5 - 2 - 1 = 2 decimals.
  decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
  return true;
}

std::string formatFixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Eases out: quick at first, settling gently on the end.
float easeOut(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

void CountingLabel::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("target", target);
  in.field("counting", counting);
}

void CountingLabel::onMessage(const std::string& message) {
  if (message == "GetNumber") startCounting();
}

void CountingLabel::startCounting() {
  Text* label = getComponent<Text>();
  if (!label || !parseNumber(label->text, target, decimals_)) return;
  finalText_ = label->text;
  label->text = kCountFrom;
  // update() takes any difference from shownText_ as another writer's text, so without this line
  // the count would stop on its first frame.
  shownText_ = label->text;
  elapsed_ = 0;
  sinceTick_ = 0;
  counting = true;
}

void CountingLabel::update() {
  Text* label = getComponent<Text>();
  if (!counting || !label) return;
  // Someone else wrote the label while it counted (a doubled total): their text stands.
  if (label->text != shownText_) {
    counting = false;
    return;
  }
  // The results count up while the game may be paused, so unscaled time drives them.
  elapsed_ += engine().time().unscaledDeltaTime();
  if (elapsed_ >= duration) {
    // Formatting the target again could lose the writing: "007" would end as "7".
    label->text = finalText_;
    counting = false;
    return;
  }
  // With target 1234 and 0.6 of 1.5 seconds gone, this shows 1234 * 0.4 = 493.6 as "494". A zero
  // duration has already returned above, so the division is sound.
  label->text = formatFixed(target * (elapsed_ / duration), decimals_);
  shownText_ = label->text;
  sinceTick_ += engine().time().unscaledDeltaTime();
  if (tick && sinceTick_ >= tickEvery) {
    sinceTick_ = 0;
    tick->play();
  }
}

void SlidingElement::inspect(Inspector& in) {
  Component::inspect(in);
  in.field("arrived", arrived);
}

void SlidingElement::awake() {
  // Every slide is measured from home_, so it must be read before an "Animate" moves the widget.
  if (auto* widget = getComponent<Widget>()) home_ = widget->position;
}

void SlidingElement::onMessage(const std::string& message) {
  if (message != "Animate") return;
  auto* widget = getComponent<Widget>();
  if (!widget) return;
  widget->position = home_ + offset;
  elapsed_ = 0;
  arrived = false;
}

void SlidingElement::update() {
  auto* widget = getComponent<Widget>();
  if (elapsed_ < 0 || !widget) return;
  elapsed_ += engine().time().unscaledDeltaTime();
  // Until the delay is over t clamps to 0 and the widget waits at the full offset. The floor of 1
  // ms keeps a zero duration from dividing by zero.
  float t = clamp01(static_cast<float>((elapsed_ - delay) / std::max(duration, 1e-3f)));
  // Halfway through, easeOut(0.5) is 0.75, so an offset of -900 has -225 left.
  widget->position = home_ + offset * (1 - easeOut(t));
  if (t >= 1) arrive();
}

void SlidingElement::arrive() {
  // A negative time makes update() return early until the next "Animate".
  elapsed_ = -1;
  arrived = true;
  if (gameObject().name.find("Money") != std::string::npos) RaceHooks::call(RaceHooks::of(engine()).stopDing);
}

}  // namespace ot
