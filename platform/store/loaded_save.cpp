/*
 * Opens a save and reads its rows into memory, stopping early when the probe has already ruled the
 * file out.
 */
#include "platform/store/loaded_save.h"

namespace ot {

LoadedSave LoadedSave::of(const std::string& path, const SaveFileProbe& probe) {
  using State = SaveDatabase::State;
  if (probe.kind == SaveFileProbe::Kind::NotASave) {
    return {State::NotASave, probe.detail, nullptr, {}};
  }
  if (probe.kind == SaveFileProbe::Kind::Unreadable) {
    return {State::Failed, probe.detail, nullptr, {}};
  }
  LoadedSave loaded;
  loaded.database = std::make_unique<SaveDatabase>(path);
  loaded.state = loaded.database->state();
  if (loaded.state == State::Ready) {
    // Opening may succeed and the rows still fail, so the load's state replaces the first.
    loaded.state = loaded.database->loadInto(loaded.prefs);
  }
  // The error is copied out first, because the reset below destroys the database it comes from.
  loaded.error = loaded.database->error();
  if (loaded.state != State::Ready) {
    loaded.database.reset();
  }
  return loaded;
}

LoadedSave LoadedSave::of(const std::string& path) {
  return of(path, SaveFileProbe::of(path, SaveDatabase::kApplicationId));
}

}  // namespace ot
