/*
 * Parses the stricter search query form and runs it against a repository. The constructor turns
 * the text into plain string tokens and reads them in a single pass into conditions; evaluate()
 * then keeps the objects of the class for which holds() is true for each condition. Here the where
 * clause, the alias before each condition and the closing semicolon are all required, and only =
 * and like are accepted.
 */
#include "services/YvSearchQuery.h"

#include <cctype>

#include "repository/RKException.h"
#include "repository/YvHalvernObject.h"
#include "repository/YvRepository.h"

namespace {
[[noreturn]] void refuse(const std::string& what) {
  throw new RKException("The search query is not valid: " + what);
}

// Splits the query into words, symbols ('.', "..", '=', ';') and literals (kept with their quotes).
std::vector<std::string> tokens(const std::string& query) {
  std::vector<std::string> found;
  for (std::size_t at = 0; at < query.size();) {
    unsigned char c = static_cast<unsigned char>(query[at]);
    if (std::isspace(c)) {
      ++at;
    } else if (c == '\'') {
      // The opening quote stays in the token as the mark of a literal, while the closing one is
      // dropped and a doubled one becomes single. The parser relies on the mark to tell the text
      // 'and' from the keyword and.
      std::string literal = "'";
      for (++at;; ++at) {
        if (at >= query.size()) refuse("a text has no closing quote");
        if (query[at] == '\'' && (at + 1 >= query.size() || query[at + 1] != '\'')) break;
        if (query[at] == '\'') ++at;
        literal += query[at];
      }
      ++at;
      found.push_back(literal);
    } else if (std::isalnum(c) || c == '_') {
      std::size_t start = at;
      while (at < query.size() && (std::isalnum(static_cast<unsigned char>(query[at])) || query[at] == '_'))
        ++at;
      found.push_back(query.substr(start, at - start));
    } else if (query.compare(at, 2, "..") == 0) {
      // The double point is tested before the single one; otherwise a..b would yield two separate
      // points and the path could not be followed.
      found.emplace_back("..");
      at += 2;
    } else if (c == '.' || c == '=' || c == ';') {
      found.emplace_back(1, static_cast<char>(c));
      ++at;
    } else {
      refuse(std::string("unexpected character '") + query[at] + "'");
    }
  }
  return found;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

// Moves one index through the tokens. In obj.owner..name = 'X' the path becomes owner, name and
// the value becomes X.
YvSearchQuery::YvSearchQuery(const GvString& query) {
  std::vector<std::string> words = tokens(query.str());
  std::size_t at = 0;
  // Bounds are checked on each read, so a query that breaks off is refused with what was expected.
  // The references handed out stay valid because the token list is not changed after this point.
  auto next = [&](const char* what) -> const std::string& {
    if (at >= words.size()) refuse(std::string(what) + " expected at the end");
    return words[at++];
  };
  // Only the query's word is lowered, so callers pass keywords in lower case.
  auto keyword = [&](const char* word) {
    if (lower(next(word)) != word) refuse(std::string("\"") + word + "\" expected");
  };
  keyword("select");
  std::string alias = next("the alias");
  keyword("from");
  className_ = next("the class");
  if (next("the alias") != alias) refuse("the class is not given the alias " + alias);
  keyword("where");
  do {
    Condition condition;
    if (next("a condition") != alias || next("'.'") != ".") refuse("a condition starts with " + alias + ".");
    condition.path.push_back(next("a name"));
    // The first name is already in the path, so the path holds at least one entry and holds() can
    // take its last as the attribute.
    while (at < words.size() && words[at] == "..") {
      ++at;
      condition.path.push_back(next("a name"));
    }
    const std::string& comparison = next("a comparison");
    condition.like = lower(comparison) == "like";
    if (!condition.like && comparison != "=") refuse("= or like expected");
    const std::string& literal = next("a text");
    if (literal.empty() || literal[0] != '\'') refuse("a text in quotes expected");
    // Drops the leading quote that marks the token as a literal; an empty text '' leaves an empty
    // value.
    condition.value = literal.substr(1);
    conditions_.push_back(std::move(condition));
  } while (at < words.size() && lower(words[at]) == "and" && ++at);
  // The semicolon must be the very last token, so a second statement behind it is refused.
  if (at >= words.size() || words[at] != ";" || at + 1 != words.size()) refuse("the query ends with ';'");
}

GvString YvSearchQuery::quoted(const GvString& text) {
  std::string literal = "'";
  for (char c : text.str()) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return GvString(literal + "'");
}

// The path entries before the last are relations, each replacing the reached objects with those
// related to them. With a single entry the loop does not run and the object itself is tested.
bool YvSearchQuery::holds(const YvHalvernObject& object, const Condition& condition) const {
  std::vector<const YvHalvernObject*> reached{&object};
  for (std::size_t step = 0; step + 1 < condition.path.size(); ++step) {
    std::vector<const YvHalvernObject*> further;
    for (const YvHalvernObject* from : reached)
      for (const YvHalvernObject* to : from->related(condition.path[step])) further.push_back(to);
    reached = std::move(further);
  }
  const std::string& attribute = condition.path.back();
  for (const YvHalvernObject* candidate : reached) {
    const std::string* held = candidate->attribute(attribute);
    std::string value = attribute == "wbName" ? candidate->getFullName().str() : held ? *held : std::string();
    // An unset attribute matches nothing, not even like '%'. The full name is exempt because it is
    // not read from the attribute.
    if (attribute != "wbName" && !held) continue;
    if (condition.like ? YvRepository::matchesPattern(value, condition.value) : value == condition.value)
      return true;
  }
  return false;
}

std::vector<YvHalvernObject*> YvSearchQuery::evaluate(const YvRepository& repository) const {
  std::vector<YvHalvernObject*> found;
  for (YvHalvernObject* object : repository.objectsOfClass(className_)) {
    bool all = true;
    // Once one condition has failed, the && keeps holds() from being called for the rest.
    for (const Condition& condition : conditions_) all = all && holds(*object, condition);
    if (all) found.push_back(object);
  }
  return found;
}
