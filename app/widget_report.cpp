/*
 * Describes the shown texts and buttons as JSON by walking the object tree under each canvas.
 * Every entry is appended to one shared stream, so the order of the walk is the order of the
 * array. Texts are rendered through the font library to measure their ink, and buttons are probed
 * with the event system's hit test.
 */
#include "app/widget_report.h"

#include <array>
#include <cstdio>
#include <sstream>

#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/engine.h"
#include "platform/engine/event_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text.h"
#include "platform/render/font_library.h"

namespace ot {

namespace {

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // An escape is six characters and a terminator, so eight bytes hold it.
      std::array<char, 8> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\u%04x", static_cast<unsigned>(c));
      out += escaped.data();
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string rectJson(const UiRect& r) {
  std::ostringstream out;
  out << "[" << r.x << "," << r.y << "," << r.w << "," << r.h << "]";
  return out.str();
}

std::string colorJson(const Color& c) {
  std::ostringstream out;
  out << "[" << c.r << "," << c.g << "," << c.b << "," << c.a << "]";
  return out.str();
}

bool shown(const Widget& widget) { return widget.enabled() && widget.gameObject().activeInHierarchy(); }

class Report {
 public:
  Report(const Engine& engine, FontLibrary& fonts) : engine_(engine), fonts_(fonts) {}

  // An inactive or destroyed object ends the walk for its whole subtree. An object is written
  // before its children, and one that carries both a text and a button yields an entry for each.
  void add(const GameObject& object) {
    if (!object.activeSelf() || object.destroyed()) return;
    for (const auto& component : object.components()) {
      if (const auto* text = dynamic_cast<const Text*>(component.get()); text && shown(*text) && !text->text.empty())
        addText(*text);
      if (const auto* button = dynamic_cast<const Button*>(component.get()); button && shown(*button))
        addButton(*button);
    }
    for (const auto& child : object.children()) add(*child);
  }

  std::string json() const { return "[" + entries_.str() + "]"; }

 private:
  void addText(const Text& text) {
    const UiRect rect = text.screenRect();
    // The mask is laid out with the font size and width cut to whole numbers, while the entry
    // prints the size uncut.
    const TextMask ink =
        fonts_.render(text.text, static_cast<int>(text.fontSize), text.bold, static_cast<int>(rect.w), text.align);
    // Only the direct parent is looked at, so a label nested deeper in a button is reported
    // without one.
    const Button* button = text.gameObject().parent() ? text.gameObject().parent()->getComponent<Button>() : nullptr;
    next() << "{\"kind\":\"text\",\"path\":" << quoted(text.gameObject().path()) << ",\"text\":" << quoted(text.text)
           << ",\"rect\":" << rectJson(rect) << ",\"size\":" << text.fontSize << ",\"ink\":[" << ink.width << ","
           << ink.height << "],\"color\":" << colorJson(text.color) << ",\"plate\":" << colorJson(text.plate);
    // The entry is still open here, so these fields are appended to the same object until the
    // closing brace.
    if (button && shown(*button)) {
      next(false) << ",\"button\":" << rectJson(button->screenRect());
      if (button->targetGraphic) next(false) << ",\"background\":" << colorJson(button->targetGraphic->color);
    }
    next(false) << "}";
  }

  void addButton(const Button& button) {
    const UiRect rect = button.screenRect();
    const Vec2 middle{rect.x + rect.w / 2, rect.y + rect.h / 2};
    const Widget* hit = EventSystem::hitTest(engine_, middle);
    // A button counts as reachable when the widget hit at its middle belongs to the same object; a
    // widget of another object in front makes it false.
    const bool reachable = hit && (&hit->gameObject() == &button.gameObject());
    next() << "{\"kind\":\"button\",\"path\":" << quoted(button.gameObject().path()) << ",\"rect\":" << rectJson(rect)
           << ",\"reachable\":" << (reachable ? "true" : "false") << "}";
  }

  // Pass false to continue an open entry: the short circuit then skips both the comma and the
  // count. The first entry finds a count of 0 and gets no comma.
  std::ostringstream& next(bool separate = true) {
    if (separate && count_++ > 0) entries_ << ",";
    return entries_;
  }

  const Engine& engine_;
  FontLibrary& fonts_;
  std::ostringstream entries_;
  int count_ = 0;
};

}  // namespace

std::string widgetReport(const Engine& engine, FontLibrary& fonts) {
  Report report(engine, fonts);
  // One report spans all canvases, so commas stay right from one canvas to the next.
  for (const Canvas* canvas : canvasesInDrawOrder(engine)) report.add(canvas->gameObject());
  return report.json();
}

}  // namespace ot
