// The order a party plays its mini-games in: every one once, in a shuffled
// order, before any comes again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillop {

// `count` level names drawn from `names` by `seed`: consecutive runs of
// names.size() hold each name once, and no name follows itself across runs.
std::vector<std::string> drawPartyLevels(const std::vector<std::string> &names, int count, std::uint32_t seed);

}  // namespace quillop
