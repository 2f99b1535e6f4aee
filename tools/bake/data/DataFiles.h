// Joins the catalogue's numbers with one language's texts into the two
// documents the game reads from that language folder.
#pragma once

#include "Catalogue.h"
#include "LanguageTexts.h"
#include "Plist.h"

namespace bake_data {

// { "rank": [ { "name", "level": [ level dicts ] } ] } in play order.
PlistValue levelsPlist(const Catalogue& catalogue, const LanguageTexts& texts);

// { key: text } for every string key of the catalogue.
PlistValue localStringPlist(const LanguageTexts& texts);

// A quiz question as the player reads it: the question, then one line per
// choice headed by its button letter.
std::string quizQuestionText(const QuizQuestion& question);

} // namespace bake_data
