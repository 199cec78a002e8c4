/*
 * Checks how the player's name and id are read from a save store that may hold anything. An unfit
 * kept name gives way to PLAYER, an unfit id is replaced by a new one, and a name from elsewhere
 * is shown with its odd characters masked instead of being refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "daily/player_identity.h"
#include "platform/definitions/save_keys.h"
#include "platform/store/save_store.h"

namespace ot {
namespace {

TEST(PlayerIdentity, TheNameIsTheKeptOneOnlyWhenTheBoardWouldTakeIt) {
  struct Case {
    const char* kept;
    const char* used;
  };
  // "sixteen letters!" is exactly 16 characters long, so it fails for its exclamation mark; the 16
  // and 17 character names below it test the length alone.
  const Case cases[] = {
      {"Ann", "Ann"},
      {"j.d_2-x y", "j.d_2-x y"},
      {"sixteen letters!", "PLAYER"},
      {"SixteenLetters16", "SixteenLetters16"},
      {"SeventeenLetters7", "PLAYER"},
      {" Ann", "PLAYER"},
      {"Ann ", "PLAYER"},
      {"", "PLAYER"},
      {"<b>", "PLAYER"},
      {"Zo\xc3\xab", "PLAYER"},
  };
  auto prefs = SaveStore::openInMemory();
  for (const Case& c : cases) {
    prefs->setString(keys::kPlayerName, c.kept);
    EXPECT_EQ(daily::playerName(*prefs), c.used) << c.kept;
  }
}

TEST(PlayerIdentity, TheIdIsMadeOnceAndKept) {
  auto prefs = SaveStore::openInMemory();
  std::string id = daily::playerId(*prefs);
  EXPECT_EQ(id.size(), 24u);
  EXPECT_EQ(prefs->getString(keys::kPlayerId), id);
  EXPECT_EQ(daily::playerId(*prefs), id);
  prefs->setString(keys::kPlayerId, "not an id");
  EXPECT_NE(daily::playerId(*prefs), "not an id") << "a damaged id is made again";
}

TEST(PlayerIdentity, ANameFromOutsideShowsOnlyTheFontsCharacters) {
  EXPECT_EQ(daily::shownName("Ann"), "Ann");
  EXPECT_EQ(daily::shownName("<script>\n"), "?script??");
  // The last letter is two bytes in UTF-8, and each byte becomes its own question mark.
  EXPECT_EQ(daily::shownName("Zo\xc3\xab"), "Zo??");
  EXPECT_EQ(daily::shownName(std::string(40, 'a')), std::string(16, 'a'));
}

}  // namespace
}  // namespace ot
