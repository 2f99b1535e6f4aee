#include "game/party/PartyLevelDraw.h"

#include <random>
#include <utility>

namespace quillop {

std::vector<std::string> drawPartyLevels(const std::vector<std::string> &names, int count, std::uint32_t seed) {
  std::vector<std::string> order;
  if (names.empty()) return order;
  // Its own generator, reduced by hand: the game's stream stays untouched and
  // a seed gives the same order with every standard library.
  std::mt19937 generator(seed);
  while (static_cast<int>(order.size()) < count) {
    std::vector<std::string> run = names;
    for (size_t i = run.size() - 1; i > 0; --i) std::swap(run[i], run[generator() % (i + 1)]);
    if (!order.empty() && run.size() > 1 && run.front() == order.back()) std::swap(run[0], run[1]);
    for (auto &name : run) {
      if (static_cast<int>(order.size()) == count) break;
      order.push_back(std::move(name));
    }
  }
  return order;
}

}  // namespace quillop
