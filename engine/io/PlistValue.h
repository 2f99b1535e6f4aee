// One value of a property list: a dictionary, array, string, integer, real,
// boolean, data or date. Values are immutable and cheap to copy (children are
// shared). Scalars read as text the way they were written; numbers parse with
// the C library's leading-number rules, so "" and "abc" read as 0.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PlistValue {
 public:
  enum class Type { None, Dict, Array, String, Integer, Real, Bool, Data, Date };
  using Dict = std::map<std::string, PlistValue>;
  using Array = std::vector<PlistValue>;

  PlistValue() = default;
  static PlistValue makeScalar(Type type, std::string text);
  static PlistValue makeBool(bool value);
  static PlistValue makeData(std::vector<uint8_t> bytes);
  static PlistValue makeDict(Dict entries);
  static PlistValue makeArray(Array items);

  Type type() const { return type_; }
  bool isNone() const { return type_ == Type::None; }
  bool isDict() const { return type_ == Type::Dict; }
  bool isArray() const { return type_ == Type::Array; }

  // Scalars as written ("true"/"false" for booleans, the raw bytes for data);
  // "" for containers and none.
  const std::string& asString() const { return text_; }
  int asInt() const;
  double asDouble() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  // Booleans as stored; other scalars true when they read as a non-zero number.
  bool asBool() const;

  // A dictionary's value for the key, else none.
  const PlistValue& operator[](const std::string& key) const;
  bool contains(const std::string& key) const;
  // An array's item, else none.
  const PlistValue& at(size_t index) const;
  // Items of an array or entries of a dictionary; 0 for scalars.
  size_t size() const;

  // Empty when the value is not of that kind. Arrays come back as copies the
  // caller may change.
  const Dict& asDict() const;
  Array asArray() const;

  friend bool operator==(const PlistValue& a, const PlistValue& b);

 private:
  Type type_ = Type::None;
  std::string text_;
  std::shared_ptr<const Dict> dict_;
  std::shared_ptr<const Array> array_;
};

}  // namespace engine
