#include "scenes/content/showroom_cars.h"

#include "scenes/content/car_models.h"

namespace ot {

GameObject* buildShowroomCar(Scene& scene, GameObject* parent, int carIndex) {
  return buildCarModel(scene, parent, carIndex).root;
}

}  // namespace ot
