// The texts of one language: the string table, each level's title-card
// lines and loss texts, and the quiz questions with their choices.
// Reading checks them against the catalogue, so no language can miss a key.
#pragma once

#include "Catalogue.h"
#include "SectionFile.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bake_data {

struct LevelTexts {
    std::vector<std::string> brief;
    std::string detail;
    std::string mistake;
    std::string timeout;
};

struct QuizQuestion {
    std::string ask;
    std::vector<std::string> choices; // one per button, "A" first
};

struct LanguageTexts {
    std::vector<std::pair<std::string, std::string>> strings; // in catalogue key order
    std::map<std::string, LevelTexts> levels;
    std::map<std::string, QuizQuestion> questions;
};

LanguageTexts readLanguageTexts(const std::vector<Section>& sections, const Catalogue& catalogue, const std::string& file);

} // namespace bake_data
