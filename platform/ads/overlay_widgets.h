#pragma once
#include <functional>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/canvas.h"
#include "platform/engine/game_object.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"

namespace ot::overlay {

// The SDK's own screens (full-screen ads, the consent form, the banner) are canvases above
// every canvas of the game, drawn and hit-tested like the game's widgets.
inline constexpr int kBannerOrder = 900;
inline constexpr int kAdOrder = 1000;
inline constexpr int kConsentOrder = 1100;

inline constexpr Color kShade{0.02f, 0.02f, 0.03f, 0.96f};
inline constexpr Color kSheet{0.95f, 0.95f, 0.97f, 1};
inline constexpr Color kInk{0.10f, 0.11f, 0.14f, 1};
inline constexpr Color kFaintInk{0.42f, 0.44f, 0.50f, 1};
inline constexpr Color kLight{0.97f, 0.97f, 1, 1};
inline constexpr Color kAction{0.10f, 0.45f, 0.95f, 1};

// Holds every widget of the object to a point of the screen (see Anchors).
void anchor(GameObject& object, Anchors anchors);

GameObject* makeCanvas(GameObject& parent, std::string name, int sortOrder);
// A rectangle; `blocksTouches` makes it swallow every finger that lands on it.
Image* makeRect(GameObject& parent, std::string name, UiRect rect, Color color, bool blocksTouches = false);
Text* makeText(GameObject& parent, std::string name, UiRect rect, std::string text, float size, Color color);
Button* makeButton(GameObject& parent, std::string name, UiRect rect, std::string caption, std::string handlerName,
                   std::function<void()> handler);

}  // namespace ot::overlay
