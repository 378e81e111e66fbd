// What a script can print and check.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "playtest/script.h"

namespace playtest {

/// Nothing (an absent preference), a whole number, a float, a text, or lines. Flags are the texts true and false.
using Value = std::variant<std::monostate, int, float, std::string, std::vector<std::string>>;

struct Probe {
  std::string name;  ///< As the script has it.
  std::function<Value()> read;
};

/// Takes a value's words, such as `pref GoldText`.
Probe ParseProbe(Words& words);
/// `12` is an int, `1.5` a float, `none` nothing, and anything else or anything quoted a text.
Value ParseLiteral(const Word& word);
std::string ToString(const Value& value);

/// `V OP LITERAL`. In place of the literal may stand `$NAME`, for what `remember` has stored, or `$NAME+NUMBER`.
class Condition {
 public:
  explicit Condition(Words& words);

  bool Holds() const;
  /// What was expected and what was found.
  std::string Complaint() const;

 private:
  Value Expected() const;

  Probe probe_;
  int operator_;
  Word literal_;
};

void Remember(const std::string& name, Value value);

}  // namespace playtest
