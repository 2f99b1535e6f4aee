// Lookups in an XML property list read with pugixml.
#pragma once

#include <pugixml.hpp>

#include <string>

namespace check {

// The value element that follows `<key>key</key>` in a `<dict>`, or an empty node.
inline pugi::xml_node valueFor(pugi::xml_node dict, const char* key) {
  for (auto k = dict.child("key"); k; k = k.next_sibling("key"))
    if (std::string(k.text().get()) == key) return k.next_sibling();
  return {};
}

}  // namespace check
