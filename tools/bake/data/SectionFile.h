// The text format of the data sources: "[kind id]" headers, each followed by
// "key = value" lines; a key may repeat to form a list, "#" starts a comment,
// and a value in double quotes keeps the spaces at its ends.
// Reading checks UTF-8 and control characters so the plists always parse.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bake_data {

struct Entry {
    std::string key;
    std::string value;
    int line = 0;
};

class Section {
public:
    Section(std::string file, std::string kind, std::string id, int line);

    const std::string& kind() const { return kind_; }
    const std::string& id() const { return id_; }
    const std::vector<Entry>& entries() const { return entries_; }
    void add(Entry entry) { entries_.push_back(std::move(entry)); }

    // The value of a key that must appear exactly once.
    const std::string& single(std::string_view key) const;
    // Every value of a key in file order; at least one must exist.
    std::vector<std::string> list(std::string_view key) const;
    // Fails on the first key not among the given ones.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    // "file:line: message", for errors about this section.
    [[noreturn]] void fail(int line, const std::string& message) const;
    [[noreturn]] void fail(const std::string& message) const { fail(line_, message); }

private:
    std::string file_;
    std::string kind_;
    std::string id_;
    int line_;
    std::vector<Entry> entries_;
};

std::vector<Section> readSectionFile(const std::filesystem::path& path);
std::vector<Section> parseSections(std::string_view text, const std::string& fileName);

} // namespace bake_data
