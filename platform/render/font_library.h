#pragma once
#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace ot {

// DejaVu Sans and Sans Bold, opened once per pixel size.
class FontLibrary {
 public:
  // Null with a reason when the font files cannot be opened.
  static std::unique_ptr<FontLibrary> open(const std::string& directory, std::string& error);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Null only if the file went away since open().
  TTF_Font* font(int pixelSize, bool bold);

 private:
  FontLibrary(std::string regular, std::string bold) : regularPath_(std::move(regular)), boldPath_(std::move(bold)) {}

  std::string regularPath_;
  std::string boldPath_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace ot
