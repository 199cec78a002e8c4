/*
 * Builds the garage's customise card: a row of category tabs, one panel of numbered item buttons
 * per category, and the BUY and DONE buttons. One table drives the tabs, naming for each the
 * MenuScript field that receives its panel and the method its tab calls. The card and its item
 * panels start hidden, and MenuScript shows them through the fields filled here. Item taps go to
 * MenuScript::selectItem with the category and item number.
 */
#include "menu/customisation_categories.h"
#include "menu/item_badges.h"
#include "scenes/content/paint_colors.h"
#include "scenes/menu_layout.h"
#include "scenes/menu_widgets.h"

namespace ot {

using namespace ui;

namespace {

// Tabs, items and their captions stay finger-sized and readable down to a 412-pixel-tall
// phone screen (0.57 of the reference size).
constexpr float kCardWidth = 560;
constexpr float kInner = 540;
constexpr float kItemSize = 80;
constexpr float kItemGap = 10;
constexpr float kTabHeight = 80;
constexpr float kTabCaptionSize = 21;
constexpr float kBadgeHeight = 26;
constexpr float kBadgeTextSize = 21;
constexpr float kDoneWidth = 120;

struct CategoryTab {
  ItemCategory id;
  const char* caption;
  GameObject* MenuScript::*panel;
  void (MenuScript::*selector)();
};

// Table order is the order of the tabs from left to right. Tab width is worked out for five tabs,
// so a sixth row here would run past the card's edge.
constexpr CategoryTab kTabs[] = {
    {ItemCategory::Paint, "PAINT", &MenuScript::colorsSprite, &MenuScript::SelectColors},
    {ItemCategory::Rim, "RIMS", &MenuScript::rimsSprite, &MenuScript::SelectRims},
    {ItemCategory::Spoiler, "SPOILER", &MenuScript::spoilersSprite, &MenuScript::SelectSpoliers},
    {ItemCategory::Hood, "HOOD", &MenuScript::hoodsSprite, &MenuScript::SelectHoods},
    {ItemCategory::Neon, "NEON", &MenuScript::neonsSprite, &MenuScript::SelectNeons},
};

// Item numbers start at 1, so paint 1 reads index 0; passing 0 would wrap round to a huge index.
// The paint list needs a colour for each number buildItems counts through.
Color itemColor(ItemCategory id, int item) {
  if (id == ItemCategory::Paint) return paintColors()[static_cast<size_t>(item - 1)];
  return kCard;
}

// Dark text on light swatches, light text on dark ones and on the plain item cards.
Color captionColor(ItemCategory id, int item) {
  Color swatch = itemColor(id, item);
  // Weighted brightness, with green counting most. A pure green swatch gives 0.59 and gets the
  // dark text, a pure red one gives 0.3 and gets the light text.
  float luminance = 0.3f * swatch.r + 0.59f * swatch.g + 0.11f * swatch.b;
  return luminance > 0.45f ? kAccentText : kText;
}

// The item number fills the top of the button; the badge below it shows a tick or the price.
void buildItems(MenuScript& menu, GameObject* panel, const CustomisationCategory& category) {
  auto* badges = panel->addComponent<ItemBadges>();
  badges->category = category.id;
  // A category without a price entry yields null, and the badges then keep their default price.
  if (const ItemPrice* price = menu.prices.item(category.id)) badges->price = price->price;
  for (int item = 1; item <= kItemsPerCategory; ++item) {
    // Five items to a row: item 7 lands in column 1, row 1, at x 90, y 90. The panel's height is
    // made for two such rows.
    int column = (item - 1) % 5;
    int row = (item - 1) / 5;
    UiRect rect{column * (kItemSize + kItemGap), row * (kItemSize + kItemGap), kItemSize, kItemSize};
    // The handler takes the category and item by value, since both belong to this loop, but holds
    // the menu by reference, so the menu must outlive the buttons.
    Button* button = menuButtonCalling(
        panel, itemHandlerName(category, item), rect, std::to_string(item),
        [&menu, id = category.id, item] { menu.selectItem(id, item); }, itemColor(category.id, item),
        captionColor(category.id, item));
    // The caption is cut to the upper 54 units so the number centres above the badge, which covers
    // 52 to 78.
    captionOf(*button)->size.y = kItemSize - kBadgeHeight;
    // Badges are appended in item order, so the badge of item n is at index n - 1.
    badges->badges.push_back(makeLabel(&button->gameObject(), "Badge",
                                       {0, kItemSize - kBadgeHeight - 2, kItemSize, kBadgeHeight}, "", kBadgeTextSize,
                                       captionColor(category.id, item)));
  }
}

void buildCategory(MenuScript& menu, GameObject* card, const CategoryTab& tab, int index) {
  const CustomisationCategory& category = customisationCategory(tab.id);
  // Five tabs with four gaps of 5 share 540, which makes each 104 wide. The last starts at 10 + 4
  // * 109 = 446 and ends at 550, level with the inner edge.
  float tabWidth = (kInner - 4 * 5) / 5;
  Button* selector =
      menuButton(menu, card, std::string(category.selectorHandler),
                 {10 + index * (tabWidth + 5), 10, tabWidth, kTabHeight}, tab.caption, tab.selector, kSecondary, kText);
  captionOf(*selector)->fontSize = kTabCaptionSize;
  GameObject* panel = makePanel(card, std::string(tab.caption) + "Items",
                                {10 + 4, 104, kInner, 2 * kItemSize + kItemGap}, {0, 0, 0, 0});
  panel->setActive(false);
  // Stores the panel in whichever MenuScript field the table row points to, so the tabs need no
  // branch per category.
  menu.*tab.panel = panel;
  buildItems(menu, panel, category);
}

}  // namespace

void buildMenuCustomisePanel(MenuScript& menu, GameObject* garage) {
  GameObject* card = anchor(makePanel(garage, "CustomizeSprite", {20, 100, kCardWidth, 490}, kCard), kLeft);
  card->setActive(false);
  menu.customizeSprite = card;
  makeLabel(card, "Hint", {10, 290, kInner, 40}, "Tap an item to try it on", kSmallSize, kMutedText);
  int index = 0;
  for (const CategoryTab& tab : kTabs) buildCategory(menu, card, tab, index++);
  // DONE closes the panel (CUSTOMIZE toggles it), and is what Esc and the pad's B press
  // here, rather than the garage's BACK.
  Button* buy = menuButton(menu, card, "CustomizeBuyButton", {10, 390, kInner - kDoneWidth - 10, 90}, "BUY",
                           &MenuScript::CustomizeBuyButton, kSuccess, kText);
  answering(menuButton(menu, card, "CustomizeDoneButton", {10 + kInner - kDoneWidth, 390, kDoneWidth, 90}, "DONE",
                       &MenuScript::CustomizeCarButton, kSecondary, kText),
            Shortcut::Back);
  // BUY stays hidden until there is something to pay for; its caption is also the price label, so
  // MenuScript writes the price on the button itself.
  buy->gameObject().setActive(false);
  menu.buyCustomizeButton = &buy->gameObject();
  menu.customizePriceLabel = captionOf(*buy);
}

}  // namespace ot
