#include "qdrum/description/DesignOutline.h"

#include <array>
#include <string_view>
#include <vector>

#include "qdrum/description/DesignError.h"

namespace {
// Finds the tables of a description, the objects in "tables" of the objects in "collections" of the
// objects in "systems" of the outermost object, without reading inside them. It stops at anything it
// does not expect (a key written with escapes, text that is no JSON): the tables from there on are
// read with the rest, and the parser says what is wrong.
class TableFinder {
 public:
  explicit TableFinder(std::string_view text) : text_(text) {}

  std::vector<LinedJson::Span> find() {
    // The parser passes over a byte order mark at the start.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    object(&TableFinder::rootMember);
    return std::move(found_);
  }

 private:
  using Member = bool (TableFinder::*)(std::string_view key);
  using Element = bool (TableFinder::*)();

  bool rootMember(std::string_view key) { return key == "systems" ? list(&TableFinder::system) : value(); }
  bool system() { return object(&TableFinder::systemMember); }
  bool systemMember(std::string_view key) {
    return key == "collections" ? list(&TableFinder::collection) : value();
  }
  bool collection() { return object(&TableFinder::collectionMember); }
  bool collectionMember(std::string_view key) {
    return key == "tables" ? list(&TableFinder::table) : value();
  }
  bool table() {
    space();
    if (peek() != '{') return value();
    std::size_t begin = at_;
    if (!value()) return false;
    found_.push_back({begin, at_});
    return true;
  }

  // An object, each member's value read by `member`; a value of another kind is passed over.
  bool object(Member member) {
    space();
    if (peek() != '{') return value();
    ++at_;
    space();
    if (peek() == '}') return ++at_, true;
    for (;;) {
      space();
      std::string_view key;
      if (!text(key) || key.find('\\') != std::string_view::npos) return false;
      space();
      if (peek() != ':') return false;
      ++at_;
      if (!(this->*member)(key)) return false;
      space();
      if (peek() == '}') return ++at_, true;
      if (peek() != ',') return false;
      ++at_;
    }
  }
  // A list, each element read by `element`; a value of another kind is passed over.
  bool list(Element element) {
    space();
    if (peek() != '[') return value();
    ++at_;
    space();
    if (peek() == ']') return ++at_, true;
    for (;;) {
      if (!(this->*element)()) return false;
      space();
      if (peek() == ']') return ++at_, true;
      if (peek() != ',') return false;
      ++at_;
    }
  }
  // Passes over a value: a text, a list or an object to its closing bracket, a number or a word to
  // where it ends.
  bool value() {
    space();
    char first = peek();
    if (first == '"') {
      std::string_view passed;
      return text(passed);
    }
    if (first == '{' || first == '[') return brackets();
    std::size_t begin = at_;
    while (at_ < text_.size() && !ends(text_[at_])) ++at_;
    return at_ > begin;
  }
  bool brackets() {
    // One pass over the bytes with the least work for each: most of a table is letters and
    // punctuation that neither open nor close anything, or the letters of a text.
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    std::size_t depth = 0;
    for (const char* at = begin + at_; at < end;) {
      switch (byteKind(*at++)) {
        case Byte::plain:
          break;
        case Byte::quote:
          for (;;) {
            if (at >= end) return false;
            char c = *at++;
            if (c == '"') break;
            if (c == '\\') ++at;
          }
          break;
        case Byte::open:
          ++depth;
          break;
        case Byte::close:
          if (--depth > 0) break;
          at_ = static_cast<std::size_t>(at - begin);
          return true;
      }
    }
    return false;
  }
  // A text, to past its closing quote; `written` is what lies between the quotes.
  bool text(std::string_view& written) {
    if (peek() != '"') return false;
    std::size_t begin = ++at_;
    while (at_ < text_.size()) {
      while (at_ < text_.size() && text_[at_] != '"' && text_[at_] != '\\') ++at_;
      if (at_ == text_.size()) break;
      char c = text_[at_];
      if (c == '"') {
        written = text_.substr(begin, at_ - begin);
        ++at_;
        return true;
      }
      at_ += c == '\\' ? 2 : 1;
    }
    return false;
  }
  void space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }
  static bool ends(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ']' || c == '}' || c == ':' ||
           c == '[' || c == '{' || c == '"';
  }
  enum class Byte : unsigned char { plain, quote, open, close };
  static Byte byteKind(char c) {
    static constexpr auto kinds = [] {
      std::array<Byte, 256> kinds{};
      kinds['"'] = Byte::quote;
      kinds['{'] = kinds['['] = Byte::open;
      kinds['}'] = kinds[']'] = Byte::close;
      return kinds;
    }();
    return kinds[static_cast<unsigned char>(c)];
  }
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  std::string_view text_;
  std::size_t at_ = 0;
  std::vector<LinedJson::Span> found_;
};
}  // namespace

DesignOutline::DesignOutline(std::string text) : text_(std::make_unique<const std::string>(std::move(text))) {
  std::vector<LinedJson::Span> tables = TableFinder(*text_).find();
  try {
    outline_ = FlatJson::parse(*text_, tables);
  } catch (const DesignError& refused) {
    refuse(refused);
  }
  // A table the parser did not meet as an object was misread: then every table is read with the rest.
  if (outline_.asideCount() != tables.size()) outline_ = FlatJson::parse(*text_);
}

std::optional<FlatJson> DesignOutline::table(const FlatJson::Value& value) const {
  if (!value.setAside()) return std::nullopt;
  try {
    return FlatJson::part(value);
  } catch (const DesignError& refused) {
    refuse(refused);
  }
}

void DesignOutline::refuse(const DesignError& found) const {
  LinedJson::check(*text_);
  throw found;
}
