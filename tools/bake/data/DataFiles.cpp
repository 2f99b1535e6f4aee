/*
 * Builds the property list trees for one language from data that has already been checked.
 * levelDict joins a level's numbers with its texts, and levelsPlist places the results under their
 * pages or in the unlisted array. Lookups use at(), so a name absent from either side throws
 * instead of yielding an empty entry; readCatalogue and readLanguageTexts rule that out
 * beforehand.
 */
#include "DataFiles.h"

namespace bake_data {

namespace {

PlistValue levelDict(const LevelNumbers& numbers, const LevelTexts& texts, const LanguageTexts& language)
{
    PlistValue level = PlistValue::dict();
    // Numbers go out as strings too, button_count and the answer tags among them, so a reader has
    // to convert them.
    level.set("name", PlistValue::string(numbers.name))
        .set("score_unit", PlistValue::string(numbers.scoreUnit))
        .set("world_score", PlistValue::string(numbers.worldScore))
        .set("mistake", PlistValue::string(texts.mistake))
        .set("timeout", PlistValue::string(texts.timeout))
        .set("button_count", PlistValue::string(std::to_string(numbers.buttonCount)))
        .set("brief", PlistValue::stringArray(texts.brief))
        .set("detail", PlistValue::string(texts.detail))
        .set("score", PlistValue::stringArray(numbers.scores));
    // Both quiz keys are left out when there are no questions. Otherwise the two arrays run in
    // step: answers[i] is the button tag for questions[i], so an answer given as "B" is written as
    // "1".
    if (!numbers.quiz.empty()) {
        PlistValue questions = PlistValue::array();
        PlistValue answers = PlistValue::array();
        for (const QuizAnswer& answer : numbers.quiz) {
            questions.append(PlistValue::string(quizQuestionText(language.questions.at(answer.questionId))));
            answers.append(PlistValue::string(std::to_string(answer.buttonTag)));
        }
        level.set("questions", std::move(questions)).set("answers", std::move(answers));
    }
    return level;
}

} // namespace

std::string quizQuestionText(const QuizQuestion& question)
{
    std::string text = question.ask;
    for (std::size_t i = 0; i < question.choices.size(); ++i) {
        text += "\n";
        // Choice 0 gets "A", choice 1 "B", the same lettering readQuizAnswer uses for tags.
        text += static_cast<char>('A' + i);
        text += ". " + question.choices[i];
    }
    return text;
}

PlistValue levelsPlist(const Catalogue& catalogue, const LanguageTexts& texts)
{
    PlistValue ranks = PlistValue::array();
    for (const Page& page : catalogue.pages) {
        PlistValue levels = PlistValue::array();
        // Array order is play order, so the page's own list is followed and not the `levels` map,
        // which is sorted by name.
        for (const std::string& name : page.levelNames) {
            levels.append(levelDict(catalogue.levels.at(name), texts.levels.at(name), texts));
        }
        PlistValue rank = PlistValue::dict();
        rank.set("name", PlistValue::string(page.name)).set("level", std::move(levels));
        ranks.append(std::move(rank));
    }
    PlistValue unlisted = PlistValue::array();
    for (const std::string& name : catalogue.unlisted) {
        unlisted.append(levelDict(catalogue.levels.at(name), texts.levels.at(name), texts));
    }
    PlistValue root = PlistValue::dict();
    root.set("rank", std::move(ranks)).set("unlisted", std::move(unlisted));
    return root;
}

PlistValue localStringPlist(const LanguageTexts& texts)
{
    PlistValue root = PlistValue::dict();
    for (const auto& [key, text] : texts.strings) root.set(key, PlistValue::string(text));
    return root;
}

} // namespace bake_data
