// A property-list value made of strings, arrays and dictionaries (the only
// kinds the game's data files use), and its XML form with Apple's DTD.
// Dictionaries keep the order keys were set in, so the output is stable.
#pragma once

#include <string>
#include <vector>

namespace bake_data {

class PlistValue {
public:
    static PlistValue string(std::string text);
    static PlistValue array();
    static PlistValue dict();
    static PlistValue stringArray(const std::vector<std::string>& texts);

    PlistValue& append(PlistValue item);
    PlistValue& set(std::string key, PlistValue item);

    void writeXml(std::string& out, int depth) const;

private:
    enum class Kind { String, Array, Dict };
    explicit PlistValue(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<PlistValue> items_;
};

// The whole document: XML declaration, DOCTYPE, <plist> around the root.
std::string toPlistXml(const PlistValue& root);

// Text as XML character data: &, < and > become entities.
std::string escapeXml(const std::string& text);

} // namespace bake_data
