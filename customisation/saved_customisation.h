#pragma once
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/material.h"

namespace ot {

class Inspector;
class Log;
class SaveStore;

// The dressable parts of one car, as both the showroom car and the race car hold them: the
// body that takes the paint, the paint materials, the parents of the seven item groups and
// the item lists built from them. Components that dress a car inherit it, so the members
// keep the names scenes and scripts use (`spoilers`, `colors`, `tyreFL`, ...).
struct CarParts {
  GameObject* body = nullptr;
  std::vector<Material*> colors;
  GameObject* spoiler = nullptr;
  GameObject* hood = nullptr;
  GameObject* neon = nullptr;
  GameObject* tyreFL = nullptr;
  GameObject* tyreFR = nullptr;
  GameObject* tyreRL = nullptr;
  GameObject* tyreRR = nullptr;
  int carIndex = 0;
  std::vector<GameObject*> spoilers;
  std::vector<GameObject*> hoods;
  std::vector<GameObject*> neons;
  std::vector<GameObject*> tyresFL;
  std::vector<GameObject*> tyresFR;
  std::vector<GameObject*> tyresRL;
  std::vector<GameObject*> tyresRR;
};

namespace customisation {

inline constexpr int kItemCount = 10;

// Finds the group parents of a car laid out for the race director: the last direct child
// whose name contains "Chassis" holds the hood, spoiler and neon groups as children 0, 1, 2;
// the last whose name contains "Transforms" holds the four wheels FL, FR, RL, RR. Parents
// that are missing stay null.
void findGroupParents(CarParts& parts, const GameObject& car);

// Item i of each list is child i of its parent; a missing parent gives an empty list.
void buildItemLists(CarParts& parts);

// Whether `index` names an item of `list`: 0..9 and inside the list.
bool isItem(const std::vector<GameObject*>& list, int index);

void hideAllItems(const CarParts& parts);
void hideItems(const std::vector<GameObject*>& list);
// Shows one item; an index that names no item shows nothing.
void showItem(const std::vector<GameObject*>& list, int index);
// Hides the group, then shows one item of it.
void showOnlyItem(const std::vector<GameObject*>& list, int index);
// Hides the rims of every wheel, then shows rim `index` on all four.
void showOnlyRim(const CarParts& parts, int index);
// Gives the body entry `index` of `colors`; false (body unchanged) when there is none.
bool paintBody(const CarParts& parts, int index);

// The saved look of car `parts.carIndex`: every item hidden, then the fitted spoiler, hood,
// neon kit and rim shown (rim 0 without a saved rim) and the saved paint put on the body.
// A stored index that names no item counts as no saved value. With `raceLog`, writes the
// race car's diagnostic lines about the paint.
void applySavedCustomisation(const CarParts& parts, const SaveStore& store, Log* raceLog = nullptr);

// Registers the parts with the console: the objects by name, the lists as their lengths.
void inspectParts(Inspector& in, CarParts& parts);

// The saved index under a key, or -1 when the key is absent.
int savedIndex(const SaveStore& store, const std::string& key);

}  // namespace customisation
}  // namespace ot
