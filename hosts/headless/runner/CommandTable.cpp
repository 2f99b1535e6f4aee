/*
 * Turns usage lines into commands, and the words of a script line into a command with arguments.
 * add() splits a usage line into name and parameters and stores the command under its name. find()
 * looks up the leading words in that map, and checkArguments() tests the remaining ones against
 * the parameters, their choices and the extra rules. A match points into the map, so the table
 * must outlive it. A wrong script gives a ScriptError, a wrong declaration a std::logic_error.
 */
#include "hosts/headless/runner/CommandTable.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "hosts/headless/runner/ScriptErrors.h"

namespace headless {
namespace {
// The first word holding anything but lower-case letters ends the name, so "TEXT", "[ARG]" and
// "en|zh" are parameters. The unsigned char keeps the value within the range islower() accepts.
bool isNameWord(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::islower(c); });
}

bool isOptional(const std::string& parameter) { return parameter.front() == '['; }

std::vector<std::string> choicesOf(const std::string& parameter) {
  std::vector<std::string> choices;
  if (parameter.find('|') == std::string::npos) return choices;
  std::istringstream in(parameter);
  for (std::string choice; std::getline(in, choice, '|');) choices.push_back(choice);
  return choices;
}

std::vector<std::string> splitWords(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string joined(const std::vector<std::string>& words, size_t count) {
  std::string out;
  for (size_t i = 0; i < count && i < words.size(); ++i) out += (i ? " " : "") + words[i];
  return out;
}
}  // namespace

ArgumentRule wholeNumber(long long least, long long most) {
  return [least, most](const CommandArgs& args, size_t i) {
    const long long value = args.integer(i);
    if (value < least || value > most) {
      throw ScriptError(args.command() + ": expected a whole number from " + std::to_string(least) + " to " +
                        std::to_string(most) + ", got \"" + args.text(i) + "\"");
    }
  };
}

ArgumentRule number(double least, double most) {
  return [least, most](const CommandArgs& args, size_t i) {
    const double value = args.number(i);
    if (value < least || value > most) {
      // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
      std::ostringstream range;
      range << least << " to " << most;
      throw ScriptError(args.command() + ": expected a number from " + range.str() + ", got \"" + args.text(i) + "\"");
    }
  };
}

void Command::checkArguments(const std::vector<std::string>& args) const {
  if (args.size() < requiredCount || args.size() > parameters.size()) throw ScriptError("usage: " + usage);
  const CommandArgs read(name, args);
  for (size_t i = 0; i < args.size(); ++i) {
    const auto choices = choicesOf(parameters[i]);
    if (!choices.empty() && std::find(choices.begin(), choices.end(), args[i]) == choices.end()) {
      throw ScriptError(name + ": expected " + parameters[i] + ", got \"" + args[i] + "\"");
    }
    // The list of rules may be shorter than the parameters, and an empty std::function would throw
    // if called.
    if (i < rules.size() && rules[i]) rules[i](read, i);
  }
}

void CommandTable::add(const std::string& usage, When when, CommandHandler run, std::vector<ArgumentRule> rules) {
  const auto words = splitWords(usage);
  Command command{{}, usage, when, std::move(run), {}, 0, std::move(rules)};
  size_t i = 0;
  for (; i < words.size() && isNameWord(words[i]); ++i) command.name += (i ? " " : "") + words[i];
  if (command.name.empty()) throw std::logic_error("a command usage must start with its name: " + usage);
  for (; i < words.size(); ++i) {
    command.parameters.push_back(words[i]);
    // The count becomes the position of the last parameter without a bracket: "A [B]" needs one
    // word, while "[A] B" needs two.
    if (!isOptional(words[i])) command.requiredCount = command.parameters.size();
  }
  if (commands_.count(command.name)) throw std::logic_error("command defined twice: " + command.name);
  commands_.emplace(command.name, std::move(command));
}

CommandTable::Match CommandTable::find(const std::vector<std::string>& words) const {
  // Two words are tried before one, so "expect label" wins over a command named "expect". The
  // words must not be empty, since front() is read below.
  for (size_t count = std::min<size_t>(words.size(), 2); count > 0; --count) {
    if (auto found = commands_.find(joined(words, count)); found != commands_.end()) {
      return {&found->second, std::vector<std::string>(words.begin() + static_cast<long>(count), words.end())};
    }
  }
  // "expect foo" reads better than "expect" when "expect" opens a family.
  const std::string family = words.front() + " ";
  // With "expect label" in the table, "expect foo" is reported with both words; the space at the
  // end of the family keeps "exp" from matching "expect".
  const bool isFamily = std::any_of(commands_.begin(), commands_.end(),
                                    [&](const auto& entry) { return entry.first.rfind(family, 0) == 0; });
  throw ScriptError("unknown command \"" + joined(words, isFamily ? 2 : 1) + "\"");
}

std::vector<std::string> CommandTable::usages() const {
  std::vector<std::string> out;
  for (const auto& [name, command] : commands_) out.push_back(command.usage);
  return out;
}

}  // namespace headless
