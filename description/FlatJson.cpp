#include "qdrum/description/FlatJson.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

// Reads the text straight into the values; answers false, and leaves the result to be discarded, at
// anything it is unsure of.
class FlatJson::Reader {
 public:
  Reader(std::string_view text, const std::vector<LinedJson::Span>* asides, const Start& start,
         FlatJson& result)
      : begin_(text.data()),
        at_(text.data()),
        end_(text.data() + text.size()),
        asides_(asides),
        line_(start.line),
        depth_(start.depth),
        result_(result) {}

  // One value with spaces around it, after a byte order mark at the start of a whole text.
  bool whole(bool markAllowed) {
    if (at_ < end_ && static_cast<unsigned char>(*at_) == 0xEF) {
      if (!markAllowed || end_ - at_ < 3 || at_[1] != '\xBB' || at_[2] != '\xBF') return false;
      at_ += 3;
    }
    space();
    if (!value({})) return false;
    space();
    return at_ == end_;
  }

 private:
  bool value(std::string_view key) {
    if (at_ == end_) return false;
    switch (*at_) {
      case '{':
        return object(key);
      case '[':
        return list(key);
      case '"': {
        std::size_t index = add(Kind::text, key);
        std::string_view read;
        if (!text(read)) return false;
        result_.values_[index].text_ = read;
        return true;
      }
      case 't':
        return word("true", Kind::boolean, true, key);
      case 'f':
        return word("false", Kind::boolean, false, key);
      case 'n':
        return word("null", Kind::null, false, key);
      default:
        return number(key);
    }
  }

  bool object(std::string_view key) {
    if (depth_ >= LinedJson::maxDepth) return false;
    std::size_t index = add(Kind::object, key);
    if (asides_ && setAside(index)) return true;
    ++at_;
    ++depth_;
    space();
    std::uint32_t count = 0;
    if (at_ < end_ && *at_ == '}') {
      ++at_;
    } else {
      for (;;) {
        if (at_ == end_ || *at_ != '"') return false;
        std::string_view member;
        if (!text(member)) return false;
        space();
        if (at_ == end_ || *at_ != ':') return false;
        ++at_;
        space();
        if (!value(member)) return false;
        ++count;
        space();
        if (at_ == end_) return false;
        if (*at_ == '}') break;
        if (*at_ != ',') return false;
        ++at_;
        space();
      }
      ++at_;
    }
    --depth_;
    close(index, count);
    return !keyTwice(result_.values_[index]);
  }

  bool list(std::string_view key) {
    if (depth_ >= LinedJson::maxDepth) return false;
    std::size_t index = add(Kind::list, key);
    ++at_;
    ++depth_;
    space();
    std::uint32_t count = 0;
    if (at_ < end_ && *at_ == ']') {
      ++at_;
    } else {
      for (;;) {
        if (!value({})) return false;
        ++count;
        space();
        if (at_ == end_) return false;
        if (*at_ == ']') break;
        if (*at_ != ',') return false;
        ++at_;
        space();
      }
      ++at_;
    }
    --depth_;
    close(index, count);
    return true;
  }

  // A text, to past its closing quote: a view of the text when it holds no escape and only ASCII.
  bool text(std::string_view& read) {
    const char* first = ++at_;
    while (at_ < end_ && plainInText(*at_)) ++at_;
    if (at_ == end_) return false;
    if (*at_ != '"') return textByParser(first - 1, read);
    read = std::string_view(first, static_cast<std::size_t>(at_ - first));
    ++at_;
    return true;
  }
  // Whether a byte stands for itself in a text: printable ASCII but the quote and the backslash.
  static bool plainInText(char c) {
    static constexpr auto plain = [] {
      std::array<bool, 256> plain{};
      for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
      return plain;
    }();
    return plain[static_cast<unsigned char>(c)];
  }
  // A text with an escape or a byte beyond ASCII, from its opening quote: the parser unescapes it
  // and checks its UTF-8 as it does in the whole text, a text being read the same wherever it stands.
  bool textByParser(const char* quote, std::string_view& read) {
    at_ = quote + 1;
    while (at_ < end_ && *at_ != '"') {
      if (static_cast<unsigned char>(*at_) < 0x20) return false;
      if (*at_ == '\\' && end_ - at_ < 2) return false;
      at_ += *at_ == '\\' ? 2 : 1;
    }
    if (at_ == end_) return false;
    ++at_;
    nlohmann::json token = nlohmann::json::parse(quote, at_, nullptr, false);
    if (token.is_discarded()) return false;
    auto& unescaped = token.get_ref<std::string&>();
    std::string_view written(quote + 1, static_cast<std::size_t>(at_ - quote - 2));
    read = unescaped == written ? written : result_.keep(std::move(unescaped));
    return true;
  }

  // A number as JSON writes it; one of up to 18 digits without fraction or exponent is read here,
  // any other by the parser, which tells an integer from a whole number and a float as it does.
  bool number(std::string_view key) {
    const char* first = at_;
    bool negative = *at_ == '-';
    if (negative) ++at_;
    if (at_ == end_ || !digit(*at_)) return false;
    if (*at_ == '0')
      ++at_;
    else
      while (at_ < end_ && digit(*at_)) ++at_;
    const char* digitsEnd = at_;
    bool plain = true;
    if (at_ < end_ && *at_ == '.') {
      plain = false;
      ++at_;
      if (!digits()) return false;
    }
    if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
      plain = false;
      ++at_;
      if (at_ < end_ && (*at_ == '+' || *at_ == '-')) ++at_;
      if (!digits()) return false;
    }
    constexpr std::ptrdiff_t mostDigits = 18;  // below 10^18: fits either way
    std::size_t index = add(Kind::whole, key);
    Value& read = result_.values_[index];
    if (plain && digitsEnd - first - negative <= mostDigits) {
      unsigned long long whole = 0;
      for (const char* d = first + negative; d < digitsEnd; ++d)
        whole = whole * 10 + static_cast<unsigned>(*d - '0');
      if (negative) {
        read.kind_ = Kind::integer;
        read.number_.integer = -static_cast<long long>(whole);
      } else {
        read.number_.whole = whole;
      }
      return true;
    }
    nlohmann::json token = nlohmann::json::parse(first, at_, nullptr, false);
    if (token.is_discarded()) return false;
    if (token.is_number_unsigned()) {
      read.number_.whole = token.get<unsigned long long>();
    } else if (token.is_number_integer()) {
      read.kind_ = Kind::integer;
      read.number_.integer = token.get<long long>();
    } else {
      read.kind_ = Kind::real;
      read.number_.real = token.get<double>();
    }
    return true;
  }
  bool digits() {
    const char* first = at_;
    while (at_ < end_ && digit(*at_)) ++at_;
    return at_ > first;
  }
  static bool digit(char c) { return c >= '0' && c <= '9'; }

  bool word(std::string_view word, Kind kind, bool flag, std::string_view key) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
      return false;
    at_ += word.size();
    std::size_t index = add(kind, key);
    result_.values_[index].number_.flag = flag;
    return true;
  }

  // The object at `index` when it begins where the next aside does: passed over, its lines counted.
  bool setAside(std::size_t index) {
    auto at = static_cast<std::size_t>(at_ - begin_);
    while (next_ < asides_->size() && (*asides_)[next_].begin < at) ++next_;
    if (next_ == asides_->size() || (*asides_)[next_].begin != at) return false;
    const LinedJson::Span& span = (*asides_)[next_];
    // An aside that does not end as an object does is no object: the parser tells what it is.
    if (span.end <= span.begin || begin_[span.end - 1] != '}') return false;
    ++next_;
    Value& aside = result_.values_[index];
    aside.setAside_ = true;
    aside.text_ = std::string_view(at_, span.end - span.begin);
    line_ += linesIn(aside.text_);
    at_ = begin_ + span.end;
    ++result_.asideCount_;
    return true;
  }

  // The line ends in `text`, found by the library's search: a description has few of them inside a table.
  static int linesIn(std::string_view text) {
    int lines = 0;
    for (const char* at = text.data();
         const void* found = std::memchr(at, '\n', text.data() + text.size() - at);
         at = static_cast<const char*>(found) + 1)
      ++lines;
    return lines;
  }

  static bool keyTwice(const Value& object) {
    constexpr std::size_t fewMembers = 16;
    if (object.count_ <= fewMembers) {
      for (auto member = object.begin(); member != object.end(); ++member)
        for (auto earlier = object.begin(); earlier != member; ++earlier)
          if (earlier->key_ == member->key_) return true;
      return false;
    }
    std::vector<std::string_view> keys;
    keys.reserve(object.count_);
    for (const Value& member : object) keys.push_back(member.key_);
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
  }

  void space() {
    while (at_ < end_) {
      char c = *at_;
      if (c == '\n')
        ++line_;
      else if (c != ' ' && c != '\t' && c != '\r')
        return;
      ++at_;
    }
  }

  std::size_t add(Kind kind, std::string_view key) {
    Value& value = result_.values_.emplace_back();
    value.kind_ = kind;
    value.line_ = line_;
    value.depth_ = depth_;
    value.key_ = key;
    return result_.values_.size() - 1;
  }
  void close(std::size_t index, std::uint32_t count) {
    Value& value = result_.values_[index];
    value.span_ = static_cast<std::uint32_t>(result_.values_.size() - index);
    value.count_ = count;
  }

  const char* begin_;
  const char* at_;
  const char* end_;
  const std::vector<LinedJson::Span>* asides_;
  std::size_t next_ = 0;  // into asides_
  int line_;
  std::uint32_t depth_;
  FlatJson& result_;
};

const FlatJson::Value* FlatJson::Value::find(std::string_view key) const {
  if (kind_ != Kind::object) return nullptr;
  // The first letter tells most keys of one length apart before a whole comparison.
  for (const Value& member : *this)
    if (member.key_.size() == key.size() && (key.empty() || member.key_[0] == key[0]) && member.key_ == key)
      return &member;
  return nullptr;
}

FlatJson FlatJson::parse(std::string_view text) {
  FlatJson result;
  if (read(text, nullptr, Start{}, result)) return result;
  return of(LinedJson::parse(text), text, nullptr, 0);
}

FlatJson FlatJson::parse(std::string_view text, const std::vector<LinedJson::Span>& asides) {
  FlatJson result;
  if (read(text, &asides, Start{}, result)) return result;
  return of(LinedJson::parse(text, asides), text, &asides, 0);
}

FlatJson FlatJson::part(const Value& aside) {
  FlatJson result;
  auto depth = static_cast<std::uint32_t>(aside.depth());
  if (read(aside.text(), nullptr, Start{aside.line(), depth, false}, result)) return result;
  return of(LinedJson::parsePart(aside.text(), aside.line(), depth), aside.text(), nullptr, depth);
}

bool FlatJson::read(std::string_view text, const std::vector<LinedJson::Span>* asides, const Start& start,
                    FlatJson& result) {
  // A value takes a dozen characters or more: one allocation for most texts read whole.
  constexpr std::size_t charactersPerValue = 12;
  if (!asides) result.values_.reserve(text.size() / charactersPerValue + 1);
  return Reader(text, asides, start, result).whole(start.whole);
}

// ---- what LinedJson read ----

namespace {
// A key as a JSON pointer's reference token writes it.
std::string pointerToken(std::string_view key) {
  std::string token;
  for (char c : key) {
    if (c == '~')
      token += "~0";
    else if (c == '/')
      token += "~1";
    else
      token += c;
  }
  return token;
}
}  // namespace

FlatJson FlatJson::of(const LinedJson& lined, std::string_view text,
                      const std::vector<LinedJson::Span>* asides, std::uint32_t depth) {
  FlatJson result;
  result.add(lined, lined.value(), "", {}, depth, text, asides);
  return result;
}

void FlatJson::add(const LinedJson& lined, const nlohmann::json& value, const std::string& pointer,
                   std::string_view key, std::uint32_t depth, std::string_view text,
                   const std::vector<LinedJson::Span>* asides) {
  std::size_t index = values_.size();
  {
    Value& made = values_.emplace_back();
    made.line_ = lined.lineOf(pointer);
    made.depth_ = depth;
    made.key_ = key;
    made.count_ = static_cast<std::uint32_t>(value.is_structured() ? value.size() : 0);
    switch (value.type()) {
      case nlohmann::json::value_t::boolean:
        made.kind_ = Kind::boolean;
        made.number_.flag = value.get<bool>();
        break;
      case nlohmann::json::value_t::number_integer:
        made.kind_ = Kind::integer;
        made.number_.integer = value.get<long long>();
        break;
      case nlohmann::json::value_t::number_unsigned:
        made.kind_ = Kind::whole;
        made.number_.whole = value.get<unsigned long long>();
        break;
      case nlohmann::json::value_t::number_float:
        made.kind_ = Kind::real;
        made.number_.real = value.get<double>();
        break;
      case nlohmann::json::value_t::string:
        made.kind_ = Kind::text;
        made.text_ = keep(value.get<std::string>());
        break;
      case nlohmann::json::value_t::array:
        made.kind_ = Kind::list;
        break;
      case nlohmann::json::value_t::object:
        made.kind_ = Kind::object;
        break;
      default:
        break;
    }
  }
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      add(lined, value[i], pointer + "/" + std::to_string(i), {}, depth + 1, text, asides);
  } else if (value.is_object()) {
    std::optional<std::size_t> aside = asides ? lined.asideAt(pointer) : std::nullopt;
    if (aside) {
      const LinedJson::Span& span = (*asides)[*aside];
      values_[index].setAside_ = true;
      values_[index].text_ = text.substr(span.begin, span.end - span.begin);
      ++asideCount_;
    }
    for (const auto& [memberKey, member] : value.items())
      add(lined, member, pointer + "/" + pointerToken(memberKey), keep(memberKey), depth + 1, text, asides);
  }
  values_[index].span_ = static_cast<std::uint32_t>(values_.size() - index);
}

std::string_view FlatJson::keep(std::string text) {
  return kept_.emplace_front(std::move(text));
}
