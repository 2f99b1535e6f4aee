/*
 * Turns the bytes of a text source into a flat list of sections in file order. The text is cut at
 * line feeds, and each line has its characters checked before it is trimmed and treated as blank,
 * comment, header or entry. An entry joins the section opened last and carries its line number, so
 * a later lookup can still point at the source. Lookups scan a section's entries in order and
 * throw DataError when a key is missing, repeated or unknown where that is not allowed.
 */
#include "SectionFile.h"

#include "DataError.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake_data {

namespace {

// The result is a view into the caller's text, so it lives no longer than that text. Stripping
// '\r' lets files with CRLF line ends read like those with LF.
std::string_view trim(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Length of the UTF-8 sequence starting at text[i], or 0 when it is malformed.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i)
{
    // Plain char may be signed; without the cast a byte such as 0xE2 could turn negative and pass
    // the ASCII test below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned int codePoint = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) { length = 2; codePoint = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; codePoint = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; codePoint = lead & 0x07; }
    else return 0;
    // Must come before the loop, which would otherwise read past the end of a sequence cut short.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by sequence length: the lowest code point that needs that many bytes. C0 AF decodes
    // to 0x2F, which is below 0x80 for length 2, so it is refused as overlong.
    static constexpr unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = codePoint < smallest[length];
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return 0;
    return length;
}

// Plists are XML 1.0: only tab, line feed and carriage return are allowed
// below U+0020, and the bytes must be well-formed UTF-8.
void checkCharacters(std::string_view line, const std::string& fileName, int lineNumber)
{
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // A line feed needs no exception here because parseSections has already cut the text at
        // them.
        if (c < 0x20 && c != '\t' && c != '\r') {
            throw DataError(fileName + ":" + std::to_string(lineNumber) + ": control character in text");
        }
        const std::size_t length = utf8SequenceLength(line, i);
        if (length == 0) {
            throw DataError(fileName + ":" + std::to_string(lineNumber) + ": text is not valid UTF-8");
        }
        i += length;
    }
}

} // namespace

Section::Section(std::string file, std::string kind, std::string id, int line)
    : file_(std::move(file)), kind_(std::move(kind)), id_(std::move(id)), line_(line)
{
}

// A repeated key is reported at its second line, a missing one at the section's header. The
// reference points into entries_, so a later add() may invalidate it.
const std::string& Section::single(std::string_view key) const
{
    const Entry* found = nullptr;
    for (const Entry& entry : entries_) {
        if (entry.key != key) continue;
        if (found) fail(entry.line, "\"" + std::string(key) + "\" given twice");
        found = &entry;
    }
    if (!found) fail("\"" + std::string(key) + "\" missing");
    return found->value;
}

std::vector<std::string> Section::list(std::string_view key) const
{
    std::vector<std::string> values;
    for (const Entry& entry : entries_) {
        if (entry.key == key) values.push_back(entry.value);
    }
    if (values.empty()) fail("\"" + std::string(key) + "\" missing");
    return values;
}

void Section::allowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const Entry& entry : entries_) {
        if (std::find(keys.begin(), keys.end(), entry.key) == keys.end()) {
            fail(entry.line, "unknown key \"" + entry.key + "\" in [" + kind_ + (id_.empty() ? "" : " " + id_) + "]");
        }
    }
}

void Section::fail(int line, const std::string& message) const
{
    std::string where = "[" + kind_ + (id_.empty() ? "" : " " + id_) + "]";
    throw DataError(file_ + ":" + std::to_string(line) + ": " + where + " " + message);
}

std::vector<Section> parseSections(std::string_view text, const std::string& fileName)
{
    std::vector<Section> sections;
    int lineNumber = 0;
    const auto failAt = [&](const std::string& message) {
        throw DataError(fileName + ":" + std::to_string(lineNumber) + ": " + message);
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // A last line without a line feed takes all the remaining text, and the empty view then
        // ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        // Runs before comments are skipped, so they must be valid UTF-8 too.
        checkCharacters(raw, fileName, lineNumber);
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // Also stops a lone "[", so the line has at least two characters when both brackets
            // are cut off.
            if (line.back() != ']') failAt("section header must end with ]");
            const std::string_view inner = trim(line.substr(1, line.size() - 2));
            const std::size_t space = inner.find_first_of(" \t");
            const std::string_view kind = inner.substr(0, space);
            // Only the first gap splits: "[a b c]" gives kind "a" and id "b c". Without a gap the
            // id stays empty, since substr would throw on npos.
            const std::string_view id = space == std::string_view::npos ? std::string_view{} : trim(inner.substr(space));
            if (kind.empty()) failAt("empty section header");
            sections.emplace_back(fileName, std::string(kind), std::string(id), lineNumber);
            continue;
        }
        // The first "=" splits, so "a = b = c" has the value "b = c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) failAt("expected \"key = value\"");
        // Guards sections.back() below, which is undefined on an empty vector.
        if (sections.empty()) failAt("\"key = value\" before the first [section]");
        const std::string_view key = trim(line.substr(0, equals));
        std::string_view value = trim(line.substr(equals + 1));
        // Quotes keep spaces at the ends, which prefixes like "Score: " need.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (key.empty()) failAt("empty key");
        // Tested after the quotes are removed, so "" in quotes is refused as well.
        if (value.empty()) failAt("empty value for \"" + std::string(key) + "\"");
        sections.back().add(Entry{std::string(key), std::string(value), lineNumber});
    }
    return sections;
}

std::vector<Section> readSectionFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path.string() + ": cannot open");
    std::ostringstream text;
    text << in.rdbuf();
    // The sections copy their strings, so none of them refers to this temporary text after the
    // call.
    return parseSections(text.str(), path.string());
}

} // namespace bake_data
