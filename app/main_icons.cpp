#include <iostream>
#include <string>

#include "app/app_icon.h"

// Draws the web app's icons into a folder: overtake_icons platform/web/page
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: overtake_icons FOLDER\n";
    return 2;
  }
  for (int size : {192, 512}) {
    const std::string path = std::string(argv[1]) + "/icon_" + std::to_string(size) + ".png";
    if (std::string error = ot::writeAppIcon(size, path); !error.empty()) {
      std::cerr << "overtake_icons: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
