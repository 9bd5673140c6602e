/*
 * Parses a select query into a class name and a list of conditions, then tests repository objects
 * against them. The constructor does all the parsing: tokens() cuts the text up, Reader walks the
 * tokens, and what does not fit ends in refuse(). evaluate() can then run repeatedly without
 * changing the query, calling satisfies() for the conditions on each object of the class. Text
 * literals become single tokens before any keyword is looked for, which keeps their content out of
 * the grammar.
 */
#include "qdrum/services/YvRepositoryQuery.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "qdrum/repository/RKException.h"
#include "qdrum/repository/YvHalvernObject.h"
#include "qdrum/repository/YvRCollection.h"
#include "qdrum/repository/YvRTRDTable.h"
#include "qdrum/repository/YvRepository.h"

namespace {
// What the query language calls the repository's relations and attributes.
const std::map<std::string, std::string> relationNames = {
    {"hasCreatorID", YvRTRDTable::kInCollection},
    {"onRelationalSystem", YvRCollection::kOnSystem},
};
// Attributes that are the object's full name.
const char* const fullNameAttributes[] = {"wbName", "fullName", "elementName", "VantrelTolvarTableName"};

// A literal's text is held without its outer quotes and with doubled quotes already reduced to
// one.
struct Token {
  enum Kind { word, literal, number, symbol, end } kind;
  std::string text;
};

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The exception is thrown as a pointer, so a handler must catch RKException*.
[[noreturn]] void refuse(const std::string& what) {
  throw new RKException("The repository query is not valid: " + what);
}

// Scans from left to right, choosing the token kind by its first character. For example, size>=10
// gives the word size, the symbol >= and the number 10, and then the end token.
std::vector<Token> tokens(const std::string& query) {
  std::vector<Token> found;
  std::size_t at = 0;
  while (at < query.size()) {
    unsigned char c = static_cast<unsigned char>(query[at]);
    if (std::isspace(c)) {
      ++at;
    } else if (c == '\'') {
      std::string text;
      // A quote followed by another quote adds one quote and skips both; a quote on its own ends
      // the literal. So 'it''s' yields it's.
      for (++at;; ++at) {
        if (at >= query.size()) refuse("a text literal has no closing quote");
        if (query[at] != '\'') {
          text += query[at];
        } else if (at + 1 < query.size() && query[at + 1] == '\'') {
          text += '\'';
          ++at;
        } else {
          break;
        }
      }
      ++at;
      found.push_back({Token::literal, text});
    } else if (std::isdigit(c) || (c == '-' && at + 1 < query.size() && std::isdigit(query[at + 1]))) {
      // A minus sign gets here only with a digit behind it, so -5 is one number and a lone minus
      // is refused below.
      std::size_t start = at++;
      while (at < query.size() && std::isdigit(static_cast<unsigned char>(query[at]))) ++at;
      found.push_back({Token::number, query.substr(start, at - start)});
    } else if (std::isalpha(c) || c == '_') {
      std::size_t start = at;
      while (at < query.size() && (std::isalnum(static_cast<unsigned char>(query[at])) || query[at] == '_'))
        ++at;
      found.push_back({Token::word, query.substr(start, at - start)});
    } else {
      // The first match wins, so longer symbols must stand before their own beginnings: with "<"
      // ahead of "<=", the text <= would be split into two symbols.
      static const char* const symbols[] = {"..", "<>", "<=", ">=", ".", "=", "<", ">", ";"};
      const char* symbol = nullptr;
      for (const char* candidate : symbols) {
        if (query.compare(at, std::char_traits<char>::length(candidate), candidate) == 0) {
          symbol = candidate;
          break;
        }
      }
      if (!symbol) refuse(std::string("unexpected character '") + query[at] + "'");
      found.push_back({Token::symbol, symbol});
      at += std::char_traits<char>::length(symbol);
    }
  }
  // The closing end token means the list is not empty even for an empty query, so Reader::peek()
  // has a token to look at.
  found.push_back({Token::end, ""});
  return found;
}

// A cursor over the tokens. The take... methods move on only when the token matches, while
// keyword() and word() refuse the query when it does not.
class Reader {
 public:
  explicit Reader(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}
  const Token& peek() const { return tokens_[at_]; }
  // The position stops at the end token, so taking more than there is keeps answering end instead
  // of running off the list.
  Token take() { return tokens_[at_ == tokens_.size() - 1 ? at_ : at_++]; }
  // The query's word is lowered before comparing, so SELECT matches; the keyword passed in must
  // itself be lower case.
  bool takeKeyword(const char* keyword) {
    if (peek().kind != Token::word || lower(peek().text) != keyword) return false;
    take();
    return true;
  }
  void keyword(const char* keyword) {
    if (!takeKeyword(keyword)) refuse(std::string("\"") + keyword + "\" expected");
  }
  bool takeSymbol(const char* symbol) {
    if (peek().kind != Token::symbol || peek().text != symbol) return false;
    take();
    return true;
  }
  std::string word(const char* what) {
    if (peek().kind != Token::word) refuse(std::string(what) + " expected");
    return take().text;
  }

 private:
  std::vector<Token> tokens_;
  std::size_t at_ = 0;
};

// The value is meaningful only when true is returned.
bool isNumber(const std::string& text, long long& value) {
  bool ok = false;
  value = GvString(text).asInt(&ok);
  return ok;
}
}  // namespace

// One comparison: the relations to follow in order, the attribute to read at their end, the
// operator, and a literal or number token. It is defined here because Token is known only to this
// source file.
struct YvRepositoryQuery::Condition {
  std::vector<std::string> relations;
  std::string attribute;
  std::string op;
  Token value;
};

// Reads the query in one pass. The alias after the class must repeat the one after select exactly,
// case included, although keywords may be in either case.
YvRepositoryQuery::YvRepositoryQuery(const GvString& query) {
  Reader reader(tokens(query.str()));
  reader.keyword("select");
  std::string alias = reader.word("the object alias");
  reader.keyword("from");
  className_ = reader.word("the repository class");
  if (reader.word("the object alias") != alias) refuse("the class is not given the alias " + alias);
  if (reader.takeKeyword("where")) {
    do {
      Condition condition;
      // The alias may be left off a condition on the object's own attributes.
      std::string first = reader.word("a condition");
      // The tokenizer delivers ".." as a symbol of its own, so a single point here can only be the
      // alias prefix and not a step along a relation.
      if (first == alias && reader.takeSymbol(".")) first = reader.word("an attribute or relation");
      std::vector<std::string> path{first};
      while (reader.takeSymbol("..")) path.push_back(reader.word("an attribute or relation"));
      // The last name is the attribute and those before it are relations: obj.hasCreatorID..wbName
      // leaves hasCreatorID as the relation and wbName as the attribute.
      condition.attribute = path.back();
      path.pop_back();
      condition.relations = path;
      // Once an operator is taken, the empty test keeps the remaining rounds from consuming a
      // second one.
      for (const char* op : {"=", "<>", "<=", ">=", "<", ">"}) {
        if (condition.op.empty() && reader.takeSymbol(op)) condition.op = op;
      }
      if (condition.op.empty() && reader.takeKeyword("like")) condition.op = "like";
      if (condition.op.empty()) refuse("a comparison expected after " + condition.attribute);
      condition.value = reader.take();
      if (condition.value.kind != Token::literal && condition.value.kind != Token::number)
        refuse("a text in quotes or a number expected");
      if (condition.op == "like" && condition.value.kind != Token::literal) refuse("like takes a text");
      conditions_.push_back(std::move(condition));
    } while (reader.takeKeyword("and"));
  }
  // The semicolon is optional, but whatever follows the conditions apart from it is refused.
  reader.takeSymbol(";");
  if (reader.peek().kind != Token::end) refuse("unexpected \"" + reader.peek().text + "\"");
}

// Defined here, where Condition is complete, because destroying the vector of conditions needs the
// full type.
YvRepositoryQuery::~YvRepositoryQuery() = default;

// The counterpart of the literal branch in tokens(): it's becomes 'it''s', which is read back as
// it's.
GvString YvRepositoryQuery::quoted(const GvString& text) {
  std::string literal = "'";
  for (char c : text.str()) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return GvString(literal + "'");
}

// Follows the relations step by step, replacing the set of reached objects each time, and then
// looks for one object that passes the comparison. When a relation leads nowhere the set is empty
// and the condition fails, even with <>.
bool YvRepositoryQuery::satisfies(const YvHalvernObject& object, const Condition& condition) const {
  std::vector<const YvHalvernObject*> reached{&object};
  for (const std::string& step : condition.relations) {
    auto named = relationNames.find(step);
    const std::string& relation = named != relationNames.end() ? named->second : step;
    std::vector<const YvHalvernObject*> next;
    for (const YvHalvernObject* from : reached)
      for (const YvHalvernObject* to : from->related(relation)) next.push_back(to);
    reached = std::move(next);
  }
  bool isFullName = std::find(std::begin(fullNameAttributes), std::end(fullNameAttributes),
                              condition.attribute) != std::end(fullNameAttributes);
  for (const YvHalvernObject* candidate : reached) {
    std::optional<std::string> held = candidate->queryValue(condition.attribute);
    // An attribute without a value is passed over, so it fails <> as well. Full-name attributes
    // are exempt because their value comes from getFullName().
    if (!isFullName && !held) continue;
    std::string value = isFullName ? candidate->getFullName().str() : *held;
    if (condition.op == "like") {
      if (YvRepository::matchesPattern(value, condition.value.text)) return true;
      continue;
    }
    int order = 0;
    long long number = 0, literal = 0;
    if (condition.value.kind == Token::number) {
      // Against a number literal, a value such as abc that is not a whole number fails every
      // operator, <> included.
      if (!isNumber(value, number) || !isNumber(condition.value.text, literal)) continue;
      order = number < literal ? -1 : number > literal ? 1 : 0;
    } else {
      // Texts are compared character by character, so the value 10 counts as less than '9',
      // whereas the number literal 9 makes it greater.
      order = value.compare(condition.value.text) < 0 ? -1 : value == condition.value.text ? 0 : 1;
    }
    const std::string& op = condition.op;
    if ((op == "=" && order == 0) || (op == "<>" && order != 0) || (op == "<" && order < 0) ||
        (op == "<=" && order <= 0) || (op == ">" && order > 0) || (op == ">=" && order >= 0))
      return true;
  }
  return false;
}

std::vector<YvHalvernObject*> YvRepositoryQuery::evaluate(const YvRepository& repository) const {
  std::vector<YvHalvernObject*> found;
  for (YvHalvernObject* object : repository.objectsOfClass(className_)) {
    // Without a where clause there are no conditions, and all_of() is then true, so each object of
    // the class is answered.
    bool all = std::all_of(conditions_.begin(), conditions_.end(),
                           [&](const Condition& condition) { return satisfies(*object, condition); });
    if (all) found.push_back(object);
  }
  return found;
}
