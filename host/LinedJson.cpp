/*
 * Drives nlohmann's event parser over a text and builds the value tree itself, so that a value can
 * be stored together with its line. The iterator raises a shared counter for each character the
 * parser takes; on a value's event the builder turns that count into a line number and files it
 * under the value's JSON pointer. A later lookup climbs from the asked pointer towards the root
 * until it meets a noted line.
 */
#include "host/LinedJson.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "host/DesignError.h"

namespace {
// Reads the text for the parser and keeps count of the characters it has taken, so that the builder
// knows where the parser is.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // The counter is held by pointer, so that copies of the iterator go on counting in the same
  // place.
  CountingIterator(const char* at, std::size_t* taken) : at_(at), taken_(taken) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    ++*taken_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const CountingIterator& a, const CountingIterator& b) { return a.at_ == b.at_; }

 private:
  const char* at_;
  std::size_t* taken_;
};

// In a JSON pointer '/' parts the levels, so the key "a/b" becomes "a~1b"; otherwise lineOf would
// cut such a key in two while climbing.
std::string escapedToken(const std::string& token) {
  std::string escaped;
  for (char c : token) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return escaped;
}
}  // namespace

// Builds the value from the parser's events and notes each value's line.
class LinedJson::Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  Builder(const std::string& text, const std::size_t& taken, LinedJson& result)
      : text_(text), taken_(taken), result_(result) {}

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(value); }
  bool binary(binary_t& value) override { return add(nlohmann::json::binary(value)); }
  bool start_object(std::size_t) override { return open(nlohmann::json::object()); }
  bool key(string_t& key) override {
    Level& level = levels_.back();
    // A member's value is placed before the next key arrives, so this sees the object's earlier
    // keys.
    if (level.value->contains(key)) throw DesignError(currentLine(), "\"" + key + "\" is given twice");
    level.key = key;
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(nlohmann::json::array()); }
  bool end_array() override { return close(); }
  // Throws instead of returning false, so parse need not look at the result of sax_parse. The
  // position counts the characters read; one less is the offset of the last of them.
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::json::exception& error) override {
    std::string reason = error.what();
    // The library's message reads "[json.exception...] parse error at line L, column C: REASON".
    if (std::size_t colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
    throw DesignError(lineAt(position == 0 ? 0 : position - 1), reason);
  }

 private:
  struct Level {
    // Points into the result's tree. It stays valid while the level is open, because a parent
    // array grows only after its inner container was closed and popped.
    nlohmann::json* value;
    std::string pointer;
    std::string key;
  };

  int lineAt(std::size_t offset) const {
    offset = std::min(offset, text_.size());
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<long>(offset), '\n'));
  }
  // The parser has just taken the last character of the current token.
  int currentLine() const { return lineAt(taken_ == 0 ? 0 : taken_ - 1); }

  // Places a value where the parser is and answers it with its pointer.
  std::pair<nlohmann::json*, std::string> place(nlohmann::json value) {
    if (levels_.empty()) {
      result_.value_ = std::move(value);
      return {&result_.value_, ""};
    }
    Level& level = levels_.back();
    if (level.value->is_array()) {
      // The size before the push is the new element's index: the first one gets "/0".
      std::string pointer = level.pointer + "/" + std::to_string(level.value->size());
      level.value->push_back(std::move(value));
      return {&level.value->back(), pointer};
    }
    nlohmann::json& slot = (*level.value)[level.key];
    slot = std::move(value);
    return {&slot, level.pointer + "/" + escapedToken(level.key)};
  }

  bool add(nlohmann::json value) {
    auto placed = place(std::move(value));
    result_.lines_[placed.second] = currentLine();
    return true;
  }
  bool open(nlohmann::json container) {
    auto placed = place(std::move(container));
    // Noted at the opening bracket, so a container that spans many lines keeps its first.
    result_.lines_[placed.second] = currentLine();
    levels_.push_back({placed.first, placed.second, {}});
    return true;
  }
  bool close() {
    levels_.pop_back();
    return true;
  }

  const std::string& text_;
  const std::size_t& taken_;
  LinedJson& result_;
  std::vector<Level> levels_;
};

LinedJson LinedJson::parse(const std::string& text) {
  LinedJson result;
  std::size_t taken = 0;
  Builder builder(text, taken, result);
  CountingIterator first(text.data(), &taken);
  CountingIterator last(text.data() + text.size(), &taken);
  nlohmann::json::sax_parse(first, last, &builder);
  return result;
}

int LinedJson::lineOf(const std::string& pointer) const {
  std::string at = pointer;
  while (true) {
    // When "/systems/0/name" has no line, "/systems/0" is tried, then "/systems", then the root's
    // empty pointer.
    if (auto found = lines_.find(at); found != lines_.end()) return found->second;
    if (at.empty()) return 1;
    at = at.substr(0, at.rfind('/'));
  }
}
