/*
 * Works out where a save's lock file lives and whether a candidate path would land on the save or
 * on a file kept beside it. The ownership test compares names first, with both folders resolved,
 * which also works for a candidate that does not exist yet. Only when the names say no does it
 * walk the save's folder and compare device and inode, which finds links under unrelated names.
 */
#include "platform/store/save_file_names.h"

#include <sys/stat.h>

#include <filesystem>
#include <string_view>

namespace ot {
namespace {

// Suffixes must match the whole rest of the name, and the empty one stands for the save itself.
// Infixes need only start it, since a stamp follows: for save.db, "save.db-wal" and
// "save.db.corrupt-2" match, "save.db2" does not.
constexpr std::string_view kCompanionSuffixes[] = {"", "-wal", "-shm", "-journal", ".lock", ".restoring"};
constexpr std::string_view kCompanionInfixes[] = {".snapshot-", ".corrupt-"};

// The folder's links resolved, so two spellings of one path compare equal; the last part
// stays as written, since a symlink there is what lstat should see.
std::filesystem::path resolvedFolder(const std::string& path) {
  const std::filesystem::path written(path);
  std::error_code error;
  // An empty parent becomes ".", so a bare "save.db" compares equal to its full path in the
  // working folder. weakly_canonical accepts folders that do not exist yet.
  std::filesystem::path folder = std::filesystem::weakly_canonical(
      written.parent_path().empty() ? std::filesystem::path(".") : written.parent_path(), error);
  return (error ? written.parent_path() : folder) / written.filename();
}

bool isCompanionName(const std::string& saveName, const std::string& name) {
  if (!name.starts_with(saveName)) return false;
  const std::string_view rest = std::string_view(name).substr(saveName.size());
  for (std::string_view suffix : kCompanionSuffixes)
    if (rest == suffix) return true;
  for (std::string_view infix : kCompanionInfixes)
    if (rest.starts_with(infix)) return true;
  return false;
}

// stat follows symlinks, so a link equals its target; if either path cannot be read the answer is
// false.
bool sameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool linksToCompanion(const std::filesystem::path& save, const std::string& candidate) {
  std::error_code error;
  // A folder that cannot be opened sets the error and yields no entries, so the answer is then
  // false.
  for (const auto& entry : std::filesystem::directory_iterator(save.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (isCompanionName(save.filename().string(), name) && sameFile(entry.path().string(), candidate)) return true;
  }
  return false;
}

}  // namespace

// Every spelling of the save's path, a symlink to it included, finds the same lock file.
std::string SaveFileNames::lockPath(const std::string& savePath) {
  std::error_code error;
  // Here the last part is resolved too, unlike in resolvedFolder, and a save that does not exist
  // yet still gets a path.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(savePath, error);
  return (error ? savePath : resolved.string()) + ".lock";
}

bool SaveFileNames::isSavesOwn(const std::string& savePath, const std::string& candidate) {
  const std::filesystem::path save = resolvedFolder(savePath);
  const std::filesystem::path other = resolvedFolder(candidate);
  if (other.parent_path() == save.parent_path() &&
      isCompanionName(save.filename().string(), other.filename().string())) {
    return true;
  }
  return linksToCompanion(save, candidate);
}

}  // namespace ot
