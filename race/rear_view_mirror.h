#pragma once
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/math.h"

namespace ot {

class Camera;
class RaceDirector;
class RawImage;

// The hood view's rear-view mirror: while the car's mirrors are shown, a small camera at the
// back of the car looks behind it and its picture fills the mirror's image. The camera is
// off in every other view, so it costs nothing there.
class RearViewMirror : public Component {
 public:
  std::string_view className() const override { return "RearViewMirror"; }
  void inspect(Inspector& in) override;
  void lateUpdate() override;

  RaceDirector* director = nullptr;
  Camera* camera = nullptr;
  GameObject* frame = nullptr;  // the mirror on screen: its frame with the image inside
  RawImage* image = nullptr;
  Vec3 eye{0, 1.3f, -2.3f};  // where the camera sits on the car, looking back

  bool shown() const;

 private:
  mutable Handle<GameObject> mirrors_;  // the car's own, found once
};

}  // namespace ot
