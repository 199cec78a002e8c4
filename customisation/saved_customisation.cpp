/*
 * Dresses a car from its saved choices by switching child objects on and off and swapping the
 * body's material. The group parents must be set first, then buildItemLists turns their children
 * into index lists, and the show, hide and paint functions work on those lists.
 * applySavedCustomisation joins the steps: it hides everything, then reads one index per group
 * from the store and shows that item. An absent key travels through as -1, which the index checks
 * turn away.
 */
#include "customisation/saved_customisation.h"

#include <utility>

#include "platform/definitions/car_prefab.h"
#include "platform/definitions/save_keys.h"
#include "platform/engine/inspector.h"
#include "platform/engine/log.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/store/save_store.h"

namespace ot::customisation {
namespace {

// Copies the child pointers in child order, so a position in the list is the item's index.
// Children added later are missing until the list is built again.
std::vector<GameObject*> childrenOf(const GameObject* parent) {
  std::vector<GameObject*> items;
  if (!parent) return items;
  for (size_t i = 0; i < parent->childCount(); ++i) items.push_back(parent->child(i));
  return items;
}

// Only switches an item on, so the group must already be hidden or two items could show together.
void showSavedItem(const std::vector<GameObject*>& list, const SaveStore& store, int car, std::string_view suffix) {
  showItem(list, savedIndex(store, keys::carKey(car, suffix)));
}

void showSavedRim(const CarParts& parts, const SaveStore& store) {
  int rim = savedIndex(store, keys::carKey(parts.carIndex, keys::kRimSuffix));
  // The front left list decides for all four wheels. With ten rims there, a saved 12 or an absent
  // key (-1) becomes 0, so the car isn't left without rims.
  if (!isItem(parts.tyresFL, rim)) rim = 0;
  for (const auto* wheel : {&parts.tyresFL, &parts.tyresFR, &parts.tyresRL, &parts.tyresRR}) showItem(*wheel, rim);
}

void applySavedPaint(const CarParts& parts, const SaveStore& store, Log* raceLog) {
  const std::string key = keys::carKey(parts.carIndex, keys::kPaintSuffix);
  // Logged before the range check, so the key and its value appear even when the paint is then
  // refused. The material's name follows only for a paint that passes.
  if (raceLog) {
    raceLog->info(key);
    raceLog->info(std::to_string(store.getInt(key)));
  }
  const int paint = savedIndex(store, key);
  // Stricter than paintBody, which knows no limit but the length of colors. With 12 colours, a
  // saved 11 is refused here although paintBody would accept it.
  if (paint < 0 || paint >= kItemCount || paint >= static_cast<int>(parts.colors.size())) return;
  if (raceLog && parts.colors[paint]) raceLog->info(parts.colors[paint]->name);
  paintBody(parts, paint);
}

}  // namespace

// Every parent is assigned, so pointers from an earlier car are replaced, by null if need be. The
// item lists stay as they were until buildItemLists runs.
void findGroupParents(CarParts& parts, const GameObject& car) {
  const GameObject* chassis = prefab::chassisOf(car);
  const GameObject* transforms = prefab::wheelsOf(car);
  parts.hood = chassis ? chassis->child(prefab::kHoodGroup) : nullptr;
  parts.spoiler = chassis ? chassis->child(prefab::kSpoilerGroup) : nullptr;
  parts.neon = chassis ? chassis->child(prefab::kNeonGroup) : nullptr;
  parts.tyreFL = transforms ? transforms->child(prefab::kFrontLeftWheel) : nullptr;
  parts.tyreFR = transforms ? transforms->child(prefab::kFrontRightWheel) : nullptr;
  parts.tyreRL = transforms ? transforms->child(prefab::kRearLeftWheel) : nullptr;
  parts.tyreRR = transforms ? transforms->child(prefab::kRearRightWheel) : nullptr;
}

void buildItemLists(CarParts& parts) {
  parts.spoilers = childrenOf(parts.spoiler);
  parts.hoods = childrenOf(parts.hood);
  parts.neons = childrenOf(parts.neon);
  parts.tyresFL = childrenOf(parts.tyreFL);
  parts.tyresFR = childrenOf(parts.tyreFR);
  parts.tyresRL = childrenOf(parts.tyreRL);
  parts.tyresRR = childrenOf(parts.tyreRR);
}

// The bounds are tested before the element is read. A list of four accepts 0 to 3, and an empty
// slot within the bounds is refused too.
bool isItem(const std::vector<GameObject*>& list, int index) {
  return index >= 0 && index < kItemCount && index < static_cast<int>(list.size()) && list[index];
}

// Covers the whole list, including entries beyond kItemCount that showItem would never switch on.
void hideItems(const std::vector<GameObject*>& list) {
  for (GameObject* item : list)
    if (item) item->setActive(false);
}

void hideAllItems(const CarParts& parts) {
  for (const auto* list :
       {&parts.spoilers, &parts.hoods, &parts.neons, &parts.tyresFL, &parts.tyresFR, &parts.tyresRL, &parts.tyresRR})
    hideItems(*list);
}

void showItem(const std::vector<GameObject*>& list, int index) {
  if (isItem(list, index)) list[index]->setActive(true);
}

// An index that names no item, such as -1, leaves the whole group hidden.
void showOnlyItem(const std::vector<GameObject*>& list, int index) {
  hideItems(list);
  showItem(list, index);
}

// Each wheel checks the index against its own list, and there is no fall back to rim 0 as there is
// for a saved rim.
void showOnlyRim(const CarParts& parts, int index) {
  for (const auto* wheel : {&parts.tyresFL, &parts.tyresFR, &parts.tyresRL, &parts.tyresRR})
    showOnlyItem(*wheel, index);
}

bool paintBody(const CarParts& parts, int index) {
  if (index < 0 || index >= static_cast<int>(parts.colors.size()) || !parts.colors[index] || !parts.body) return false;
  auto* renderer = parts.body->getComponent<MeshRenderer>();
  if (!renderer) return false;
  renderer->material = parts.colors[index];
  return true;
}

// The key is tested first so that a stored 0, which is a real item, stays distinct from no choice
// at all. Stored values aren't range checked here.
int savedIndex(const SaveStore& store, const std::string& key) { return store.hasKey(key) ? store.getInt(key) : -1; }

void applySavedCustomisation(const CarParts& parts, const SaveStore& store, Log* raceLog) {
  // Must come first, since the calls for the four item groups below only switch things on.
  hideAllItems(parts);
  showSavedItem(parts.spoilers, store, parts.carIndex, keys::kSpoilerSuffix);
  showSavedItem(parts.hoods, store, parts.carIndex, keys::kHoodSuffix);
  showSavedItem(parts.neons, store, parts.carIndex, keys::kNeonSuffix);
  showSavedRim(parts, store);
  applySavedPaint(parts, store, raceLog);
}

void inspectParts(Inspector& in, CarParts& parts) {
  in.field("body", parts.body);
  // The length is read when the callback runs, not now. It refers to parts, which must therefore
  // outlive the registration.
  in.value("colors", [&parts] { return InspectValue{static_cast<int64_t>(parts.colors.size())}; });
  in.field("spoiler", parts.spoiler);
  in.field("hood", parts.hood);
  in.field("neon", parts.neon);
  in.field("tyreFL", parts.tyreFL);
  in.field("tyreFR", parts.tyreFR);
  in.field("tyreRL", parts.tyreRL);
  in.field("tyreRR", parts.tyreRR);
  in.field("carIndex", parts.carIndex);
  const std::pair<const char*, const std::vector<GameObject*>*> lists[] = {
      {"spoilers", &parts.spoilers}, {"hoods", &parts.hoods},     {"neons", &parts.neons},
      {"tyresFL", &parts.tyresFL},   {"tyresFR", &parts.tyresFR}, {"tyresRL", &parts.tyresRL},
      {"tyresRR", &parts.tyresRR}};
  // Captures the pointer by value, so the callback stays valid after the local lists array is
  // gone.
  for (const auto& [name, list] : lists)
    in.value(name, [list = list] { return InspectValue{static_cast<int64_t>(list->size())}; });
}

}  // namespace ot::customisation
