/*
 * Turns parsed sections into the Catalogue and refuses data that does not fit together. Each
 * section is checked by itself as it is read, level sections through readLevel and its helpers.
 * The links between sections are checked at the end, when every level and every placement is
 * known. The first fault ends the reading.
 */
#include "Catalogue.h"

#include "DataError.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace bake_data {

namespace {

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Scores are read as floats by the game, so each must be a plain decimal
// number: digits with at most one point, nothing else.
bool isDecimal(const std::string& text)
{
    const std::size_t point = text.find('.');
    const bool onePoint = point == std::string::npos || text.find('.', point + 1) == std::string::npos;
    const bool digitsOnly = std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    // "12" and "12.5" pass; ".5", "5." and "-1" do not.
    return onePoint && digitsOnly && text.front() != '.' && text.back() != '.';
}

// Accepts 0x20 to 0x7E. Bytes of multi-byte UTF-8 characters fail whether char is signed or not:
// they are either negative or above 0x7F. An empty text passes.
bool isAsciiPrintable(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

int readCount(const Section& section, const std::string& text)
{
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "12x". An empty or too large number sets `error`, "-3" parses but is negative, and 0 is
    // accepted.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        section.fail("button_count must be a whole number, got \"" + text + "\"");
    }
    return value;
}

QuizAnswer readQuizAnswer(const Section& section, const std::string& text, int buttonCount)
{
    const std::vector<std::string> parts = words(text);
    if (parts.size() != 2 || parts[1].size() != 1) {
        // The lines below index parts[1][0], so they depend on fail not returning.
        section.fail("question must be \"<id> <letter>\", got \"" + text + "\"");
    }
    // The letter becomes a 0-based tag: with three buttons "C" is 2 and is accepted, "D" is 3 and
    // has no button.
    const int tag = parts[1][0] - 'A';
    if (tag < 0 || tag >= buttonCount) {
        section.fail("answer " + parts[1] + " of question " + parts[0] + " has no button");
    }
    return QuizAnswer{parts[0], tag};
}

LevelNumbers readLevel(const Section& section)
{
    section.allowOnly({"unit", "world_score", "button_count", "score", "question"});
    LevelNumbers level;
    level.name = section.id();
    if (level.name.empty()) section.fail("level needs a name");
    level.scoreUnit = section.single("unit");
    if (!isAsciiPrintable(level.scoreUnit)) section.fail("unit must be ASCII: the tally font has no other glyphs");
    level.worldScore = section.single("world_score");
    // The button count must be read before the questions, because readQuizAnswer checks each
    // answer letter against it.
    level.buttonCount = readCount(section, section.single("button_count"));
    level.scores = words(section.single("score"));
    for (const std::string& score : level.scores) {
        if (!isDecimal(score)) section.fail("score \"" + score + "\" is not a decimal number");
    }
    if (!isDecimal(level.worldScore)) section.fail("world_score is not a decimal number");
    // Questions are optional. A level without them keeps an empty quiz, which levelDict later
    // takes as the sign to write no quiz keys.
    const bool hasQuiz = std::any_of(section.entries().begin(), section.entries().end(),
                                     [](const Entry& entry) { return entry.key == "question"; });
    if (hasQuiz) {
        for (const std::string& text : section.list("question")) {
            level.quiz.push_back(readQuizAnswer(section, text, level.buttonCount));
        }
    }
    return level;
}

} // namespace

Catalogue readCatalogue(const std::vector<Section>& sections)
{
    Catalogue catalogue;
    // Shared by all page and unlisted sections, so a level named on two pages, twice on one page,
    // or both on a page and as unlisted is caught by the same insert.
    std::set<std::string> placed;
    for (const Section& section : sections) {
        if (section.kind() == "strings") {
            section.allowOnly({"key"});
            catalogue.stringKeys = section.list("key");
        } else if (section.kind() == "page") {
            section.allowOnly({"level"});
            Page page{section.id(), section.list("level")};
            for (const std::string& name : page.levelNames) {
                if (!placed.insert(name).second) section.fail("level " + name + " is placed twice");
            }
            catalogue.pages.push_back(std::move(page));
        } else if (section.kind() == "unlisted") {
            section.allowOnly({"level"});
            for (const std::string& name : section.list("level")) {
                if (!placed.insert(name).second) section.fail("level " + name + " is placed twice");
                catalogue.unlisted.push_back(name);
            }
        } else if (section.kind() == "level") {
            LevelNumbers level = readLevel(section);
            // Copied out first, so that the map key does not refer into the object being moved
            // from.
            const std::string name = level.name;
            if (!catalogue.levels.emplace(name, std::move(level)).second) section.fail("level given twice");
        } else {
            section.fail("unknown section kind");
        }
    }
    // These two passes wait until all sections are read, which lets a page come before or after
    // the levels it names. Together they make the placed names and the keys of `levels` the same
    // set, and levelsPlist relies on that when it looks levels up with at().
    for (const std::string& name : placed) {
        if (!catalogue.levels.contains(name)) {
            throw DataError("catalogue: level " + name + " is placed but has no [level " + name + "]");
        }
    }
    for (const auto& [name, level] : catalogue.levels) {
        if (!placed.contains(name)) throw DataError("catalogue: level " + name + " is on no page and not unlisted");
    }
    return catalogue;
}

} // namespace bake_data
