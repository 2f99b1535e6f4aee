// One picture showing every image of a group at once, each scaled into a
// labelled tile on a checkerboard (so transparency and trimming show).
#pragma once

#include "tools/bake/Image.h"

#include <string>
#include <vector>

namespace bake {

struct ContactItem {
  std::string label;
  Image image;
};

Image contactSheet(const std::string& title, const std::vector<ContactItem>& items);

}  // namespace bake
