// What the party screens share: their background and title ribbon, a
// player's badge (their face on a disc of their colour), a row panel for a
// player, a grade seal, and the party's default players and seeds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/party/PartyPlayer.h"

namespace quillop {

// The background, and the back or home button's neighbour: the title ribbon
// between `leftEdge` and the visible right edge.
void addPartyBackground(engine::Layer& layer);
void addPartyHead(engine::Layer& layer, float leftEdge);

// The disc in the player's colour with their face on it, 170 points across at scale 1.
engine::RefPtr<engine::Sprite> partyBadge(const PartyPlayer& player);

// A paper strip 600 x 110 with the player's badge at its left and their
// name beside it, in a box `nameWidth` wide; the caller adds the rest.
engine::RefPtr<engine::Sprite> partyRow(const PartyPlayer& player, float nameWidth);

// The grade seal of a rank (0 is S, 6 is F).
engine::RefPtr<engine::Sprite> gradeSeal(int rank);

// Prints `text` in the dark pill of "party_button.png".
void writeOnPartyButton(engine::Node& button, const std::string& text);

// The way on from a tally or the standings, under the rows, with the title
// ribbon across the top; the button is returned.
engine::MenuItem* addPartyNextButton(engine::Layer& layer, std::function<void()> onTap);
// Plays `sound` once the rows have moved a while.
void playAfter(engine::Node& node, float seconds, const std::string& sound);

// A label in the party screens' lettering.
engine::RefPtr<engine::LabelTTF> partyLabel(const std::string& text, float fontSize);

// "Player 1" … in the device language, each with a colour and a face of their own.
std::vector<PartyPlayer> defaultPartyPlayers(int count);
std::string defaultPartyName(int seat);

// A seed for a new party's draw of mini-games, different every time.
std::uint32_t freshPartySeed();

}  // namespace quillop
