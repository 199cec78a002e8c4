/*
 * Drives the menu's export and import of progress codes through a fake clipboard, and the notice
 * shown when a save was restored or started over. An import goes in two steps:
 * ImportProgressButton reads the clipboard and either opens the question or shows a message, and
 * only ImportProgressYesButton replaces the save. Tests compare the store's full entry list before
 * and after, so any stray key counts as a change. Save keys and restore marks are set before
 * loadMenu where the menu has to see them as it starts.
 */
#include <gtest/gtest.h>

#include "platform/engine/focus_navigator.h"
#include "platform/engine/snapshot_moment.h"
#include "platform/engine/text.h"
#include "platform/store/progress_code.h"
#include "tests/menu/menu_fixture.h"

namespace ot::test {
namespace {

// The window's clipboard, as a string the test can read and fill.
struct FakeClipboard {
  // The callbacks capture this object's address, so it must not be copied or moved once connected.
  // Reads are answered at once, and an empty held stands for an empty clipboard.
  explicit FakeClipboard(Engine& engine) {
    engine.application().clipboard().connect([this] { return held; },
                                             [this](const std::string& text) {
                                               held = text;
                                               return true;
                                             });
  }
  std::optional<std::string> held;
};

// Three CAR keys but two cars owned, and three lvl keys but four levels open: the import question
// has to interpret the entries, not count them.
const std::vector<SaveEntry> kOtherDevice{
    {"CAR0", int32_t{1}},
    {"CAR2", int32_t{1}},
    {"CAR5", int32_t{2}},
    {"Currency", int32_t{7777}},
    {"PlayDate", std::string("12/1/2026 1:00:00 PM")},
    {"lvl2", int32_t{1}},
    {"lvl3", int32_t{1}},
    {"lvl4", int32_t{1}},
};  // in key order, as a save lists its keys

TEST(MenuProgressCode, ExportCopiesTheWholeSaveToTheClipboard) {
  MenuFixture game;
  FakeClipboard clipboard(game.engine());
  game.loadMenu();
  // Set after the menu has loaded, so the export must read the store as it is now.
  game.store().setInt("Currency", 1234);
  game.menu().ExportProgressButton();
  // Stops the test here if nothing was copied, since the next line dereferences the value.
  ASSERT_TRUE(clipboard.held);
  const ProgressCode::Read read = ProgressCode::read(*clipboard.held);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.entries, game.store().entries());
  EXPECT_EQ(game.menu().progressCodeMessage->text,
            "Progress code copied. Paste it into Overtake on your other device.");
}

TEST(MenuProgressCode, ImportSaysWhatTheCodeHoldsAndReplacesOnlyWhenConfirmed) {
  MenuFixture game;
  FakeClipboard clipboard(game.engine());
  game.store().setInt("FIRSTTIME", 1);
  game.loadMenu();
  game.menu().SettingsButton();
  game.frames(1);
  // Taken once the menu is running, so whatever its start writes is not mistaken for a change made
  // by the import.
  const std::vector<SaveEntry> mine = game.store().entries();
  clipboard.held = ProgressCode::write(kOtherDevice);

  game.menu().ImportProgressButton();
  EXPECT_TRUE(game.menu().importProgressPanel->activeSelf());
  EXPECT_EQ(game.menu().importProgressQuestion->text,
            "This code holds $ 7777, 2 cars owned and 4 levels open. Replace your progress with it?");
  // Back (Esc, the pad's B) keeps the player's progress and leaves Settings open beneath.
  game.frames(1);
  game.engine().input().pressKey("escape");
  // The navigator is run by hand while the key is down, so that this press is the one it handles.
  FocusNavigator::of(game.engine()).process(game.engine());
  game.frames(1);
  game.engine().input().releaseKey("escape");
  EXPECT_FALSE(game.menu().importProgressPanel->activeSelf());
  EXPECT_TRUE(game.menu().settingsSprite->activeSelf());
  EXPECT_EQ(game.store().entries(), mine);

  game.menu().ImportProgressButton();
  game.menu().ImportProgressYesButton();
  // Exact equality shows a replacement, not a merge: FIRSTTIME, set above, is gone. It is checked
  // before the next frames, in which the menu is built again.
  EXPECT_EQ(game.store().entries(), kOtherDevice);
  game.frames(2);
  // menu() looks the script up on each call; a reference kept from before the import would point
  // into the old scene.
  EXPECT_EQ(game.menu().currencyLabel->text, "$ 7777") << "the menu is built again on the new save";
}

TEST(MenuProgressCode, ADamagedCodeOrNoClipboardIsToldAndChangesNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> pasted;
    const char* message;
  };
  std::string damaged = ProgressCode::write(kOtherDevice);
  // Swaps one character in the middle, choosing B if it is already A, so the code is certain to
  // differ.
  damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
  const Case cases[] = {
      {"damaged", damaged, "That progress code is damaged. Copy it again."},
      {"foreign", std::string("https://example.com/"), "That is not an Overtake progress code."},
      {"empty clipboard", std::nullopt, "Copy a progress code first."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFixture game;
    FakeClipboard clipboard(game.engine());
    game.loadMenu();
    const std::vector<SaveEntry> mine = game.store().entries();
    clipboard.held = c.pasted;
    game.menu().ImportProgressButton();
    EXPECT_EQ(game.menu().progressCodeMessage->text, c.message);
    EXPECT_FALSE(game.menu().importProgressPanel->activeSelf());
    // Yes is pressed although the question never opened: with no accepted code waiting, it must
    // leave the save alone.
    game.menu().ImportProgressYesButton();
    EXPECT_EQ(game.store().entries(), mine);
  }
  // No clipboard is connected here at all, unlike the empty one above, and the export has its own
  // message for that.
  MenuFixture headless;
  headless.loadMenu();
  headless.menu().ExportProgressButton();
  EXPECT_EQ(headless.menu().progressCodeMessage->text, "There is no clipboard here.");
}

// A browser's clipboard answers a read later; by then the player may have left the menu.
TEST(MenuProgressCode, AClipboardThatAnswersLaterImportsThenAndNotAfterTheMenuIsGone) {
  MenuFixture game;
  int asked = 0;
  Clipboard& clipboard = game.engine().application().clipboard();
  // The first callback only notes that a read was requested; the text arrives later, when the test
  // calls answerPaste.
  clipboard.connectAsking([&asked] { ++asked; }, [](const std::string&) { return true; });
  game.store().setInt("FIRSTTIME", 1);
  game.loadMenu();
  game.menu().ImportProgressButton();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(game.menu().importProgressPanel->activeSelf()) << "nothing is shown before the answer";
  clipboard.answerPaste(ProgressCode::write(kOtherDevice));
  EXPECT_TRUE(game.menu().importProgressPanel->activeSelf());
  game.menu().ImportProgressNoButton();

  game.menu().ImportProgressButton();
  // The menu that asked is replaced while its read is still open, so the answer below must not
  // reach the save through the new one.
  game.engine().scenes().loadScene(0);
  game.frames(2);
  const std::vector<SaveEntry> mine = game.store().entries();
  clipboard.answerPaste(ProgressCode::write(kOtherDevice));
  EXPECT_EQ(game.store().entries(), mine);
  // An answer with no text, and no menu waiting for it, only has to return without failing.
  clipboard.answerPaste(std::nullopt);
}

TEST(MenuProgressCode, TheGarageSaysOnceWhenProgressWasRestored) {
  struct Case {
    Culture culture;
    const char* line;
  };
  for (const Case& c : {Case{Culture::EnUS, "Your progress was restored from 12/23/2026 9:00 AM"},
                        Case{Culture::DeDE, "Your progress was restored from 23.12.2026 09:00"}}) {
    MenuFixture game(c.culture);
    // The 41 seconds are there to be dropped: both cultures show the time to the minute, each in
    // its own date order and clock.
    game.store().markRestoredFrom(snapshotTimeOf({2026, 12, 23, 9, 0, 41}));
    game.loadMenu();
    EXPECT_TRUE(game.menu().progressRestored->enabled());
    EXPECT_EQ(game.menu().progressRestored->text, c.line);
    // A second load of the same scene must find the mark used up, or the notice would return on
    // every visit.
    game.engine().scenes().loadScene(0);
    game.frames(2);
    EXPECT_FALSE(game.menu().progressRestored->enabled());
  }
}

TEST(MenuProgressCode, TheGarageSaysOnceWhenADamagedSaveGaveWayToANewGame) {
  MenuFixture game;
  // Uses the same label as a restore, so the text is what tells the two events apart.
  game.store().markStartedOver();
  game.loadMenu();
  EXPECT_TRUE(game.menu().progressRestored->enabled());
  EXPECT_EQ(game.menu().progressRestored->text, "Your progress could not be read, so a new game was started");
  game.engine().scenes().loadScene(0);
  game.frames(2);
  EXPECT_FALSE(game.menu().progressRestored->enabled());
}

}  // namespace
}  // namespace ot::test
