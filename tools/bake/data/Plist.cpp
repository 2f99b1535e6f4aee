/*
 * Holds a property list as a tree of strings, arrays and dictionaries and writes it out as XML.
 * Trees are built through the named constructors, then append for arrays and set for dictionaries;
 * both take the child by value and return the parent, so calls can be chained. toPlistXml adds the
 * header and lets writeXml recurse through the tree, every level adding to the same output string.
 */
#include "Plist.h"

#include <cassert>

namespace bake_data {

PlistValue PlistValue::string(std::string text)
{
    PlistValue value(Kind::String);
    value.text_ = std::move(text);
    return value;
}

PlistValue PlistValue::array() { return PlistValue(Kind::Array); }

PlistValue PlistValue::dict() { return PlistValue(Kind::Dict); }

PlistValue PlistValue::stringArray(const std::vector<std::string>& texts)
{
    PlistValue value = array();
    for (const std::string& text : texts) value.append(string(text));
    return value;
}

PlistValue& PlistValue::append(PlistValue item)
{
    assert(kind_ == Kind::Array);
    items_.push_back(std::move(item));
    return *this;
}

PlistValue& PlistValue::set(std::string key, PlistValue item)
{
    assert(kind_ == Kind::Dict);
    // keys_[i] belongs to items_[i], so both must grow together. Entries keep the order in which
    // they were set, and a repeated key is added again, not replaced.
    keys_.push_back(std::move(key));
    items_.push_back(std::move(item));
    return *this;
}

std::string escapeXml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // Each input character is looked at once, so the ampersands of the escapes themselves are not
    // escaped again. Quotes can stay as they are, since the result is only used between tags and
    // not in attributes.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

void PlistValue::writeXml(std::string& out, int depth) const
{
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    switch (kind_) {
    case Kind::String:
        // The text stays on one line with its tags, because any indentation put between them would
        // become part of the value.
        out += indent + "<string>" + escapeXml(text_) + "</string>\n";
        return;
    case Kind::Array:
        out += indent + "<array>\n";
        for (const PlistValue& item : items_) item.writeXml(out, depth + 1);
        out += indent + "</array>\n";
        return;
    case Kind::Dict:
        out += indent + "<dict>\n";
        for (std::size_t i = 0; i < items_.size(); ++i) {
            out += indent + "\t<key>" + escapeXml(keys_[i]) + "</key>\n";
            items_[i].writeXml(out, depth + 1);
        }
        out += indent + "</dict>\n";
        return;
    }
}

std::string toPlistXml(const PlistValue& root)
{
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    root.writeXml(out, 0);
    out += "</plist>\n";
    return out;
}

} // namespace bake_data
