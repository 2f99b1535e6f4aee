/*
 * Reads one language's sections into LanguageTexts and holds them to the catalogue, which must
 * have been read first. String keys are compared while their section is read, because the
 * catalogue gives both the allowed keys and their order. Levels and questions are compared once
 * all sections are in, so those may come in any order. The comparison runs both ways: a missing
 * text and a text nobody asks for are both errors.
 */
#include "LanguageTexts.h"

#include "DataError.h"

#include <algorithm>

namespace bake_data {

namespace {

std::vector<std::pair<std::string, std::string>> readStrings(const Section& section, const std::vector<std::string>& keys)
{
    // Unknown keys are looked for first, so a misspelt key is reported at its own line and not as
    // the absence of the right one.
    for (const Entry& entry : section.entries()) {
        if (std::find(keys.begin(), keys.end(), entry.key) == keys.end()) {
            section.fail(entry.line, "\"" + entry.key + "\" is not a string key of the catalogue");
        }
    }
    std::vector<std::pair<std::string, std::string>> strings;
    // Follows the catalogue's key order, whatever order the language file uses.
    for (const std::string& key : keys) strings.emplace_back(key, section.single(key));
    return strings;
}

LevelTexts readLevel(const Section& section)
{
    section.allowOnly({"brief", "detail", "mistake", "timeout"});
    return LevelTexts{section.list("brief"), section.single("detail"), section.single("mistake"), section.single("timeout")};
}

QuizQuestion readQuestion(const Section& section)
{
    QuizQuestion question{section.single("ask"), {}};
    for (const Entry& entry : section.entries()) {
        if (entry.key == "ask") continue;
        // The next letter follows from the choices read so far: "A" when there are none, "C" after
        // two. Letters must therefore run without gap, repeat or swap, though "ask" may stand
        // anywhere among them.
        const std::string expected(1, static_cast<char>('A' + question.choices.size()));
        if (entry.key != expected) section.fail(entry.line, "expected choice " + expected + ", got \"" + entry.key + "\"");
        question.choices.push_back(entry.value);
    }
    return question;
}

// Every level and question of the catalogue needs its texts, with one
// choice per button; texts for anything else are typos.
void checkAgainstCatalogue(const LanguageTexts& texts, const Catalogue& catalogue, const std::string& file)
{
    for (const auto& [name, level] : catalogue.levels) {
        if (!texts.levels.contains(name)) throw DataError(file + ": no [level " + name + "]");
        for (const QuizAnswer& answer : level.quiz) {
            const auto question = texts.questions.find(answer.questionId);
            if (question == texts.questions.end()) throw DataError(file + ": no [question " + answer.questionId + "]");
            // With three buttons a question needs exactly the choices A, B and C. Levels may share
            // a question, and then its choices must match the button count of each. The cast is
            // sound because readCount refuses negative counts.
            if (question->second.choices.size() != static_cast<std::size_t>(level.buttonCount)) {
                throw DataError(file + ": [question " + answer.questionId + "] needs one choice per button of level " + name);
            }
        }
    }
    for (const auto& [name, level] : texts.levels) {
        if (!catalogue.levels.contains(name)) throw DataError(file + ": [level " + name + "] is not in the catalogue");
    }
    for (const auto& [id, question] : texts.questions) {
        // The catalogue has no index of questions, so the quiz of each level is searched for this
        // id.
        const bool asked = std::any_of(catalogue.levels.begin(), catalogue.levels.end(), [&](const auto& level) {
            return std::any_of(level.second.quiz.begin(), level.second.quiz.end(),
                               [&](const QuizAnswer& answer) { return answer.questionId == id; });
        });
        if (!asked) throw DataError(file + ": [question " + id + "] has no answer in the catalogue");
    }
}

} // namespace

LanguageTexts readLanguageTexts(const std::vector<Section>& sections, const Catalogue& catalogue, const std::string& file)
{
    LanguageTexts texts;
    // A flag is kept because an empty string table would look the same as a section that never
    // came.
    bool haveStrings = false;
    for (const Section& section : sections) {
        if (section.kind() == "strings") {
            if (haveStrings) section.fail("[strings] given twice");
            texts.strings = readStrings(section, catalogue.stringKeys);
            haveStrings = true;
        } else if (section.kind() == "level") {
            // emplace does not overwrite: for a repeated name it leaves the first entry and
            // returns false, which becomes the error.
            if (!texts.levels.emplace(section.id(), readLevel(section)).second) section.fail("given twice");
        } else if (section.kind() == "question") {
            if (!texts.questions.emplace(section.id(), readQuestion(section)).second) section.fail("given twice");
        } else {
            section.fail("unknown section kind");
        }
    }
    if (!haveStrings) throw DataError(file + ": no [strings] section");
    checkAgainstCatalogue(texts, catalogue, file);
    return texts;
}

} // namespace bake_data
