#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ot {

// A private folder for one test's save files, removed afterwards.
class TempSaveDir {
public:
  TempSaveDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ot-store-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempSaveDir() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TempSaveDir(const TempSaveDir&) = delete;
  TempSaveDir& operator=(const TempSaveDir&) = delete;

  const std::string& dir() const { return dir_; }
  std::string savePath() const { return dir_ + "/save.db"; }

private:
  std::string dir_;
};

inline std::string readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace ot
