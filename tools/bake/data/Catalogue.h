// The language-free half of the data: the string keys every language must
// give, the pages and their levels in play order, the levels played outside
// the list, and each level's numbers (unit, reference score, button count,
// six thresholds, quiz answers).
#pragma once

#include "SectionFile.h"

#include <map>
#include <string>
#include <vector>

namespace bake_data {

struct QuizAnswer {
    std::string questionId;
    int buttonTag = 0; // 0-based: button K has tag K-1
};

struct LevelNumbers {
    std::string name;
    std::string scoreUnit;
    std::string worldScore;
    int buttonCount = 0;
    std::vector<std::string> scores;
    std::vector<QuizAnswer> quiz;
};

struct Page {
    std::string name;
    std::vector<std::string> levelNames;
};

struct Catalogue {
    std::vector<std::string> stringKeys;
    std::vector<Page> pages;
    // Levels on no page: reached only by their name, never by the list or the arcade draw.
    std::vector<std::string> unlisted;
    std::map<std::string, LevelNumbers> levels;
};

Catalogue readCatalogue(const std::vector<Section>& sections);

} // namespace bake_data
