// Reading a play script. The language is in README.md beside this file.
#pragma once

#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

class Session;

/// A line that cannot be read: exit code 2.
class SyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A command that did not hold: exit code 1.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Word {
  std::string text;  ///< Without its quotes.
  bool quoted = false;
};

/// The words of one line, taken one by one. Whatever is missing or malformed is a SyntaxError.
class Words {
 public:
  explicit Words(std::string_view line);

  bool AtEnd() const { return next_ == words_.size(); }
  Word Next(std::string_view what);
  std::string Text(std::string_view what) { return Next(what).text; }
  float Number(std::string_view what);
  float NumberOr(float fallback) { return AtEnd() ? fallback : Number("a number"); }
  /// Takes the next word if it is this one.
  bool Accept(std::string_view keyword);
  /// Takes the next word, which must be one of these, and returns its place among them.
  int OneOf(std::initializer_list<std::string_view> keywords);

 private:
  std::vector<Word> words_;
  size_t next_ = 0;
};

using Action = std::function<void(Session&)>;

}  // namespace playtest
