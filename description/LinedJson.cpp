#include "qdrum/description/LinedJson.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "qdrum/description/DesignError.h"

namespace {
// How far the parser has read: the characters taken and the line the last of them stands on, and the
// objects set aside, passed over from their '{' to their '}'.
struct Progress {
  int line = 1;  // of the last character taken
  bool lastWasNewline = false;
  const std::vector<LinedJson::Span>* asides = nullptr;
  std::size_t nextAside = 0;
  bool justSetAside = false;  // the '{' just taken began the aside before nextAside
  int asideLine = 0;          // the line of that '{'
};

// Reads the text for the parser and keeps the progress, so that the builder knows where the parser is
// without counting lines from the start.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* start, const char* at, Progress* progress)
      : start_(start), at_(at), progress_(progress) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    // The character taken stands on the line after the newline taken before it.
    if (progress_->lastWasNewline) ++progress_->line;
    progress_->lastWasNewline = *at_ == '\n';
    ++at_;
    const auto* asides = progress_->asides;
    if (asides && progress_->nextAside < asides->size() &&
        static_cast<std::size_t>(at_ - start_) == (*asides)[progress_->nextAside].begin + 1)
      passOver((*asides)[progress_->nextAside++]);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const CountingIterator& a, const CountingIterator& b) { return a.at_ == b.at_; }

 private:
  // To the aside's '}', as if every character before it had been taken.
  void passOver(const LinedJson::Span& aside) {
    const char* last = start_ + aside.end - 1;
    progress_->asideLine = progress_->line;
    if (last > at_) {
      progress_->line += static_cast<int>(std::count(at_, last - 1, '\n'));
      progress_->lastWasNewline = last[-1] == '\n';
    }
    at_ = last;
    progress_->justSetAside = true;
  }

  const char* start_;
  const char* at_;
  Progress* progress_;
};

// A JSON pointer's reference token as written: "~1" stands for '/', "~0" for '~'.
std::string unescapedToken(const std::string& token) {
  std::string plain;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] == '~' && i + 1 < token.size() && (token[i + 1] == '0' || token[i + 1] == '1')) {
      plain += token[i + 1] == '0' ? '~' : '/';
      ++i;
    } else {
      plain += token[i];
    }
  }
  return plain;
}

// The parser's token names as the description's reader would say them.
std::string tokenWords(std::string_view name) {
  const std::pair<std::string_view, const char*> words[] = {{"string literal", "a text"},
                                                            {"number literal", "a number"},
                                                            {"true literal", "true"},
                                                            {"false literal", "false"},
                                                            {"null literal", "null"},
                                                            {"'['", "\"[\""},
                                                            {"'{'", "\"{\""},
                                                            {"']'", "\"]\""},
                                                            {"'}'", "\"}\""},
                                                            {"':'", "\":\""},
                                                            {"','", "\",\""},
                                                            {"end of input", "the end of the text"},
                                                            {"'[', '{', or a literal", "a value"}};
  for (const auto& [token, said] : words)
    if (name == token) return said;
  return "something else";
}

// What the parser found wrong with a piece of the text, in our words.
std::string pieceWords(std::string_view found) {
  const std::pair<std::string_view, const char*> words[] = {
      {"invalid string: ill-formed UTF-8 byte", "a text that is not UTF-8"},
      {"invalid string: missing closing quote", "a text without its closing quote"},
      {"invalid string: '\\u' must be followed", "\\u without four hex digits after it"},
      {"invalid string: surrogate", "a \\u escape that is half of a surrogate pair"},
      {"invalid string: forbidden character after backslash", "a backslash that starts no escape"},
      {"invalid number", "a number that is not written as JSON writes numbers"},
      {"invalid literal", "a word that is not true, false or null"},
      {"invalid BOM", "a byte order mark that is not UTF-8's"},
      {"invalid comment", "a comment, which JSON does not have"}};
  if (std::string_view control = "invalid string: control character ";
      found.substr(0, control.size()) == control)
    return "a control character (" + std::string(found.substr(control.size(), 6)) +
           ") inside a text, where it is written as an escape such as \\n";
  for (const auto& [start, said] : words)
    if (found.substr(0, start.size()) == start) return said;
  return "something that is not JSON";
}

// Why the parser stopped, in our words rather than the parser's. Its messages read
// "[json.exception.parse_error.101] parse error at line L, column C: syntax error while parsing CONTEXT -
// unexpected TOKEN; expected TOKEN" or "... - LEXER ERROR; last read: 'TEXT'"; a number too large for
// a double is its out-of-range error 406, "number overflow parsing 'TEXT'".
std::string parseErrorWords(const nlohmann::json::exception& error) {
  std::string_view message = error.what();
  if (std::string_view overflow = "number overflow parsing '";
      message.find(overflow) != std::string_view::npos) {
    std::string_view number = message.substr(message.find(overflow) + overflow.size());
    return "the number " + std::string(number.substr(0, number.rfind('\''))) + " is too large";
  }
  std::size_t dash = message.find(" - ");
  if (dash == std::string_view::npos) return "no JSON";
  std::string_view detail = message.substr(dash + 3);
  if (std::string_view unexpected = "unexpected "; detail.substr(0, unexpected.size()) == unexpected) {
    std::string_view token = detail.substr(unexpected.size());
    std::string_view expected;
    if (std::size_t at = token.find("; expected "); at != std::string_view::npos) {
      expected = token.substr(at + 11);
      token = token.substr(0, at);
    }
    std::string found = tokenWords(token);
    if (expected.empty()) return "no JSON: " + found + " here";
    if (expected == "end of input") return "no JSON: " + found + " where the text should end";
    return "no JSON: " + found + " where " + tokenWords(expected) + " should be";
  }
  return "no JSON: " + pieceWords(detail);
}

// What the parse refuses, in the words of a refusal.
[[noreturn]] void refuseTwice(int line, const std::string& key) {
  throw DesignError(line, "\"" + key + "\" is given twice");
}
[[noreturn]] void refuseDepth(int line) {
  throw DesignError(line, "the description is nested deeper than " + std::to_string(LinedJson::maxDepth) +
                              " levels of lists and objects");
}
// The parser stopped at `position` of `text`, whose first line is `firstLine`.
[[noreturn]] void refuseParse(std::string_view text, int firstLine, std::size_t position,
                              const nlohmann::json::exception& error) {
  std::string reason = parseErrorWords(error);
  // Counted once, for the one error.
  std::size_t offset = std::min(position == 0 ? 0 : position - 1, text.size());
  int line =
      firstLine + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
  throw DesignError(line, reason);
}

// Follows the parser's events as the builder does, keeping only the keys of the open objects.
class Checker : public nlohmann::json_sax<nlohmann::json> {
 public:
  Checker(std::string_view text, const Progress& progress) : text_(text), progress_(progress) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return open(true); }
  bool key(string_t& key) override {
    if (!levels_.back().insert(key).second) refuseTwice(progress_.line, key);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::json::exception& error) override {
    refuseParse(text_, 1, position, error);
  }

 private:
  bool open(bool) {
    if (levels_.size() == LinedJson::maxDepth) refuseDepth(progress_.line);
    levels_.emplace_back();
    return true;
  }
  bool close() {
    levels_.pop_back();
    return true;
  }

  std::string_view text_;
  const Progress& progress_;
  // The keys of each open list or object (none in a list).
  std::vector<std::unordered_set<std::string>> levels_;
};
}  // namespace

// Builds the value from the parser's events and notes each value's line.
class LinedJson::Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  Builder(std::string_view text, Progress& progress, const Start& start, LinedJson& result)
      : text_(text), progress_(progress), start_(start), result_(result) {}

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t& value) override { return add(nlohmann::json::binary(value)); }
  bool start_object(std::size_t) override { return open(nlohmann::json::object()); }
  bool key(string_t& key) override {
    Level& level = levels_.back();
    // The member's place is made as its key is read, which finds a key given twice in one look.
    auto [member, made] = level.value->get_ref<nlohmann::json::object_t&>().try_emplace(key);
    if (!made) refuseTwice(currentLine(), key);
    level.member = &member->second;
    level.key = &member->first;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(nlohmann::json::array()); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::json::exception& error) override {
    refuseParse(text_, start_.line, position, error);
  }

 private:
  // A list or object being read: the values inside it so far, with their keys in an object.
  struct Level {
    nlohmann::json* value;
    std::uint32_t entry;
    // The key of the member being read, in an object, as its place holds it: sorting views of the
    // keys moves no text.
    const std::string* key = nullptr;
    nlohmann::json* member = nullptr;  // its place
    std::vector<std::pair<const std::string*, std::uint32_t>> inside;
  };

  // The parser has just taken the last character of the current token.
  int currentLine() const { return progress_.line; }

  // Places a value where the parser is and notes its line; answers the value and its number.
  std::pair<nlohmann::json*, std::uint32_t> place(nlohmann::json value) {
    auto entry = static_cast<std::uint32_t>(result_.entries_.size());
    result_.entries_.push_back({currentLine(), 0, 0, false});
    if (levels_.empty()) {
      result_.value_ = std::move(value);
      return {&result_.value_, entry};
    }
    Level& level = levels_.back();
    if (level.value->is_array()) {
      level.inside.emplace_back(nullptr, entry);
      level.value->push_back(std::move(value));
      return {&level.value->back(), entry};
    }
    level.inside.emplace_back(level.key, entry);
    *level.member = std::move(value);
    return {level.member, entry};
  }

  bool add(nlohmann::json value) {
    place(std::move(value));
    return true;
  }
  bool open(nlohmann::json container) {
    if (levels_.size() + start_.depth == maxDepth) refuseDepth(currentLine());
    auto [value, entry] = place(std::move(container));
    // The object's content was passed over: it is read on its own.
    if (progress_.justSetAside) {
      progress_.justSetAside = false;
      result_.entries_[entry].line = progress_.asideLine;
      const Span& span = (*progress_.asides)[progress_.nextAside - 1];
      result_.asides_.push_back({span, entry, static_cast<std::uint32_t>(levels_.size() + start_.depth)});
    }
    levels_.push_back({value, entry, nullptr, nullptr, {}});
    return true;
  }
  bool close() {
    Level& level = levels_.back();
    // An object's members by key, for lookup; a list's values stay in their order.
    if (level.value->is_object())
      std::sort(level.inside.begin(), level.inside.end(),
                [](const auto& a, const auto& b) { return *a.first < *b.first; });
    Entry& entry = result_.entries_[level.entry];
    entry.firstInside = static_cast<std::uint32_t>(result_.inside_.size());
    entry.countInside = static_cast<std::uint32_t>(level.inside.size());
    entry.object = level.value->is_object();
    for (const auto& [key, inside] : level.inside) {
      result_.inside_.push_back(inside);
      result_.keys_.push_back(key ? *key : std::string());
    }
    levels_.pop_back();
    return true;
  }

  std::string_view text_;
  Progress& progress_;
  Start start_;
  LinedJson& result_;
  std::vector<Level> levels_;
};

LinedJson LinedJson::parse(std::string_view text) {
  return parse(text, {}, Start{});
}

LinedJson LinedJson::parse(std::string_view text, std::vector<Span> asides) {
  return parse(text, std::move(asides), Start{});
}

LinedJson LinedJson::parse(std::string_view text, std::vector<Span> asides, const Start& start) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    throw DesignError(start.line, "no JSON: the text is empty");
  LinedJson result;
  Progress progress;
  progress.line = start.line;
  if (!asides.empty()) progress.asides = &asides;
  Builder builder(text, progress, start, result);
  CountingIterator first(text.data(), text.data(), &progress);
  CountingIterator last(text.data(), text.data() + text.size(), &progress);
  nlohmann::json::sax_parse(first, last, &builder);
  return result;
}

void LinedJson::check(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    throw DesignError(1, "no JSON: the text is empty");
  Progress progress;
  Checker checker(text, progress);
  CountingIterator first(text.data(), text.data(), &progress);
  CountingIterator last(text.data(), text.data() + text.size(), &progress);
  nlohmann::json::sax_parse(first, last, &checker);
}

std::optional<std::size_t> LinedJson::asideAt(const std::string& pointer) const {
  std::size_t entry = entryAt(pointer, false);
  auto found = std::lower_bound(asides_.begin(), asides_.end(), entry,
                                [](const Aside& aside, std::size_t wanted) { return aside.entry < wanted; });
  if (found == asides_.end() || found->entry != entry) return std::nullopt;
  return static_cast<std::size_t>(found - asides_.begin());
}

LinedJson LinedJson::parsePart(std::string_view part, int line, std::size_t depth) {
  return parse(part, {}, Start{line, depth});
}

std::size_t LinedJson::insideAt(const Entry& entry, const std::string& token) const {
  auto first = inside_.begin() + entry.firstInside;
  if (entry.object) {
    // Its members sorted by key.
    auto keys = keys_.begin() + entry.firstInside;
    auto found = std::lower_bound(keys, keys + entry.countInside, token);
    return found != keys + entry.countInside && *found == token ? first[found - keys] : entries_.size();
  }
  std::size_t index = 0;
  auto [rest, failed] = std::from_chars(token.data(), token.data() + token.size(), index);
  if (failed != std::errc() || rest != token.data() + token.size() || index >= entry.countInside)
    return entries_.size();
  return first[static_cast<long>(index)];
}

std::size_t LinedJson::entryAt(const std::string& pointer, bool nearest) const {
  if (entries_.empty()) return 0;
  std::size_t start = 0;
  std::size_t at = 0;
  // Each reference token after a '/' names a member or a position of the value reached so far.
  while (start < pointer.size() && pointer[start] == '/') {
    std::size_t end = std::min(pointer.find('/', start + 1), pointer.size());
    std::size_t inside = insideAt(entries_[at], unescapedToken(pointer.substr(start + 1, end - start - 1)));
    if (inside == entries_.size()) return nearest ? at : entries_.size();
    at = inside;
    start = end;
  }
  return at;
}

int LinedJson::lineOf(const std::string& pointer) const {
  if (entries_.empty()) return 1;
  return entries_[entryAt(pointer, true)].line;
}
