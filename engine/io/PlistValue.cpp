/*
 * Stores scalars as text and containers behind shared pointers to const data, so copying a value
 * copies its text but shares its children. Numbers are parsed from the text on each request.
 * Lookups that fail return a shared none value, which lets calls chain through missing keys
 * without checks in between.
 */
#include "engine/io/PlistValue.h"

#include "engine/base/NumberText.h"

namespace engine {
namespace {
const PlistValue kNone;
const PlistValue::Dict kEmptyDict;
}  // namespace

PlistValue PlistValue::makeScalar(Type type, std::string text) {
  PlistValue v;
  v.type_ = type;
  v.text_ = std::move(text);
  return v;
}

// The readers compare with exactly "true", so any other text in a Bool value counts as false.
PlistValue PlistValue::makeBool(bool value) { return makeScalar(Type::Bool, value ? "true" : "false"); }

PlistValue PlistValue::makeData(std::vector<uint8_t> bytes) {
  return makeScalar(Type::Data, std::string(bytes.begin(), bytes.end()));
}

PlistValue PlistValue::makeDict(Dict entries) {
  PlistValue v;
  v.type_ = Type::Dict;
  v.dict_ = std::make_shared<const Dict>(std::move(entries));
  return v;
}

PlistValue PlistValue::makeArray(Array items) {
  PlistValue v;
  v.type_ = Type::Array;
  v.array_ = std::make_shared<const Array>(std::move(items));
  return v;
}

int PlistValue::asInt() const {
  // The stored word is not a number and would parse as 0, so booleans are handled before parsing.
  if (type_ == Type::Bool) return text_ == "true" ? 1 : 0;
  return parseLeadingInt(text_);
}

double PlistValue::asDouble() const {
  if (type_ == Type::Bool) return text_ == "true" ? 1.0 : 0.0;
  return parseLeadingDouble(text_);
}

bool PlistValue::asBool() const {
  if (type_ == Type::Bool) return text_ == "true";
  return asDouble() != 0.0;
}

// The reference points into the shared dictionary or at kNone, so it must not outlive the last
// value holding that dictionary.
const PlistValue& PlistValue::operator[](const std::string& key) const {
  if (!dict_) return kNone;
  auto it = dict_->find(key);
  return it == dict_->end() ? kNone : it->second;
}

bool PlistValue::contains(const std::string& key) const { return dict_ && dict_->count(key) > 0; }

const PlistValue& PlistValue::at(size_t index) const {
  return array_ && index < array_->size() ? (*array_)[index] : kNone;
}

size_t PlistValue::size() const {
  if (dict_) return dict_->size();
  if (array_) return array_->size();
  return 0;
}

const PlistValue::Dict& PlistValue::asDict() const { return dict_ ? *dict_ : kEmptyDict; }

PlistValue::Array PlistValue::asArray() const { return array_ ? *array_ : Array(); }

// Scalars compare as written: the integers "1" and "01" differ. Array values must come from
// makeArray, which sets the pointer dereferenced here.
bool operator==(const PlistValue& a, const PlistValue& b) {
  if (a.type_ != b.type_ || a.text_ != b.text_) return false;
  if (a.type_ == PlistValue::Type::Dict) return a.asDict() == b.asDict();
  if (a.type_ == PlistValue::Type::Array) return *a.array_ == *b.array_;
  return true;
}

}  // namespace engine
