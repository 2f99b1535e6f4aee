/*
 * Turns the text of an XML property list into a PlistValue tree or, failing that, an error string.
 * pugixml parses the text first; a recursive descent then maps elements to values, with dict and
 * array calling back into the general reader one level deeper. Trouble met on the way down is
 * thrown with a byte offset, caught at the top and turned into a line number. Loading by name adds
 * the file read and a log entry.
 */
#include "engine/io/PropertyList.h"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

// Nesting deeper than any real list is treated as damage, not recursed into.
constexpr int kMaxDepth = 200;

// Thrown by the readers below and caught in parsePropertyList. The offset counts bytes from the
// start of the text.
struct PlistError : std::runtime_error {
  PlistError(ptrdiff_t offset, const std::string& what) : std::runtime_error(what), offset(offset) {}
  ptrdiff_t offset;
};

int lineAt(std::string_view text, ptrdiff_t offset) {
  const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// A comment or CDATA section splits the text into several nodes, so the pieces are joined; text
// inside child elements is left out.
std::string textOf(const pugi::xml_node& node) {
  std::string out;
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
  }
  return out;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// A sign alone fails because no digit is left after it. Range is not checked, so very long numbers
// pass.
bool isInteger(const std::string& s) {
  size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  return i < s.size() && std::all_of(s.begin() + static_cast<ptrdiff_t>(i), s.end(),
                                     [](char c) { return c >= '0' && c <= '9'; });
}

bool isReal(const std::string& s) {
  size_t consumed = 0;
  parseLeadingDouble(s, &consumed);
  return !s.empty() && consumed == s.size();
}

int base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Base64 with white space allowed anywhere and optional padding.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out) {
  // The low `count` bits are still unread; older ones shift out of the top harmlessly. "TWE="
  // gives the digits 19, 22 and 4: after two, 1238 >> 4 is 77; after three, 79236 >> 2 keeps 97 in
  // its low byte. The output is "Ma" and the last 2 bits are dropped.
  uint32_t bits = 0;
  int count = 0;
  bool padding = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    const int digit = base64Digit(c);
    // Padding may only end the text, so a digit after '=' is refused.
    if (digit < 0 || padding) return false;
    bits = (bits << 6) | static_cast<uint32_t>(digit);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<uint8_t>(bits >> count));
    }
  }
  return true;
}

PlistValue readValue(const pugi::xml_node& node, int depth);

PlistValue readDict(const pugi::xml_node& node, int depth) {
  PlistValue::Dict entries;
  for (auto child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (std::string_view(child.name()) != "key")
      throw PlistError(child.offset_debug(), format("expected <key> in <dict>, found <%s>", child.name()));
    // The next element is taken as the value whatever its name, so two keys in a row end as
    // unknown element <key>.
    auto value = child.next_sibling();
    while (value && value.type() != pugi::node_element) value = value.next_sibling();
    if (!value) throw PlistError(child.offset_debug(), format("key \"%s\" has no value", textOf(child).c_str()));
    // A repeated key keeps its last value.
    entries.insert_or_assign(textOf(child), readValue(value, depth + 1));
    // Moves the loop onto the value, so its next step lands after the pair.
    child = value;
  }
  return PlistValue::makeDict(std::move(entries));
}

PlistValue readArray(const pugi::xml_node& node, int depth) {
  PlistValue::Array items;
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_element) items.push_back(readValue(child, depth + 1));
  }
  return PlistValue::makeArray(std::move(items));
}

PlistValue readValue(const pugi::xml_node& node, int depth) {
  using Type = PlistValue::Type;
  // The outermost value has depth 0, so depth 200 is still read and 201 is refused, which bounds
  // the recursion.
  if (depth > kMaxDepth) throw PlistError(node.offset_debug(), "nested too deeply");
  const std::string_view name = node.name();
  if (name == "dict") return readDict(node, depth);
  if (name == "array") return readArray(node, depth);
  // Strings keep their outer white space, while dates and numbers are trimmed.
  if (name == "string") return PlistValue::makeScalar(Type::String, textOf(node));
  if (name == "true" || name == "false") return PlistValue::makeBool(name == "true");
  if (name == "date") return PlistValue::makeScalar(Type::Date, trimmed(textOf(node)));
  if (name == "integer" || name == "real") {
    const std::string text = trimmed(textOf(node));
    if (name == "integer" ? !isInteger(text) : !isReal(text))
      throw PlistError(node.offset_debug(), format("<%s> holds \"%s\", not a number", node.name(), text.c_str()));
    return PlistValue::makeScalar(name == "integer" ? Type::Integer : Type::Real, text);
  }
  if (name == "data") {
    std::vector<uint8_t> bytes;
    if (!decodeBase64(textOf(node), bytes)) throw PlistError(node.offset_debug(), "<data> is not Base64");
    return PlistValue::makeData(std::move(bytes));
  }
  throw PlistError(node.offset_debug(), format("unknown element <%s>", node.name()));
}

}  // namespace

PlistResult parsePropertyList(std::string_view text, const std::string& sourceName) {
  pugi::xml_document doc;
  const auto parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    return {{}, format("%s:%d: %s", sourceName.c_str(), lineAt(text, parsed.offset), parsed.description())};
  }
  const auto plist = doc.document_element();
  try {
    if (std::string_view(plist.name()) != "plist")
      throw PlistError(plist.offset_debug(), format("root element is <%s>, not <plist>", plist.name()));
    // Elements after the first one are ignored.
    const auto value = plist.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!value) throw PlistError(plist.offset_debug(), "<plist> holds no value");
    return {readValue(value, 0), {}};
  } catch (const PlistError& e) {
    return {{}, format("%s:%d: %s", sourceName.c_str(), lineAt(text, e.offset), e.what())};
  }
}

PlistResult loadPropertyList(const std::string& name) {
  std::vector<uint8_t> bytes;
  PlistResult result;
  if (!FileUtils::shared().readFileBytes(name, bytes)) {
    result.error = format("%s: file not found or unreadable", name.c_str());
  } else {
    result = parsePropertyList({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, name);
  }
  // Covers both the unreadable file and the malformed list, as parsePropertyList itself does not
  // log.
  if (!result.ok()) log("property list: %s", result.error.c_str());
  return result;
}

}  // namespace engine
