#pragma once
// A JSON text read into one flat array of values, each with the line it starts on: a list or an
// object is followed by the values inside it, so that a value is a plain reference, its members are
// found by a short scan, and reading a table's part of a description makes one allocation. Keys and
// texts are views of the text where they hold no escape, so the text must outlive the value.
//
// It takes exactly the JSON that LinedJson takes, with the same values, and refuses what LinedJson
// refuses with LinedJson's line and words: what the fast reader is unsure of (a fault, a key given
// twice) is read again by LinedJson, which refuses it or gives the value this one is then made from.
// A text with an escape or a byte beyond ASCII, and a number beyond 18 digits or with a fraction or
// an exponent, is read by the parser LinedJson uses, one token at a time: exact, and rare.

#include <cstdint>
#include <forward_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "qdrum/description/LinedJson.h"

class FlatJson {
 public:
  // `integer` a number with a minus sign, `whole` one without, as the parser keeps them.
  enum class Kind : std::uint8_t { null, boolean, integer, whole, real, text, list, object };

  class Value {
   public:
    class Iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = Value;
      using difference_type = std::ptrdiff_t;
      using pointer = const Value*;
      using reference = const Value&;

      Iterator() = default;
      explicit Iterator(const Value* at) : at_(at) {}
      const Value& operator*() const { return *at_; }
      const Value* operator->() const { return at_; }
      // Past the values inside this one.
      Iterator& operator++() {
        at_ += at_->span_;
        return *this;
      }
      Iterator operator++(int) {
        Iterator before = *this;
        ++*this;
        return before;
      }
      friend bool operator==(const Iterator&, const Iterator&) = default;

     private:
      const Value* at_ = nullptr;
    };

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::null; }
    bool isBoolean() const { return kind_ == Kind::boolean; }
    // A number without fraction or exponent that fits 64 bits, as is_number_integer tells it.
    bool isInteger() const { return kind_ == Kind::integer || kind_ == Kind::whole; }
    bool isText() const { return kind_ == Kind::text; }
    bool isList() const { return kind_ == Kind::list; }
    bool isObject() const { return kind_ == Kind::object; }

    bool flag() const { return number_.flag; }
    // As get<long long> gives it: a whole number beyond the signed range wraps.
    long long integer() const {
      return kind_ == Kind::whole ? static_cast<long long>(number_.whole) : number_.integer;
    }
    unsigned long long whole() const { return number_.whole; }
    double real() const { return number_.real; }
    std::string_view text() const { return text_; }

    int line() const { return line_; }
    // The lists and objects around it.
    std::size_t depth() const { return depth_; }
    // The key of a member of an object.
    std::string_view key() const { return key_; }

    // The members or elements.
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Iterator begin() const { return Iterator(this + 1); }
    Iterator end() const { return Iterator(this + span_); }
    // The member at `key`, or null.
    const Value* find(std::string_view key) const;
    // An object whose content was set aside: it is read on its own from text().
    bool setAside() const { return setAside_; }

   private:
    friend class FlatJson;

    Kind kind_ = Kind::null;
    bool setAside_ = false;
    std::uint32_t span_ = 1;  // this value and the values inside it
    std::uint32_t count_ = 0;
    int line_ = 1;
    std::uint32_t depth_ = 0;
    std::string_view key_;
    std::string_view text_;  // a text's; an object set aside: its text from '{' to '}'
    union {
      bool flag;
      long long integer;
      unsigned long long whole;
      double real;
    } number_{};
  };

  // Reads `text`: DesignError with LinedJson's line and words when LinedJson refuses it.
  static FlatJson parse(std::string_view text);
  // The same, leaving the objects at `asides` (in text order, none inside another) empty and set
  // aside; DesignError as `refuse` gives it.
  static FlatJson parse(std::string_view text, const std::vector<LinedJson::Span>& asides);
  // Reads the content of `aside`, an object set aside in a text read by one of the above, with its
  // lines in that text; DesignError as `refuse` gives it. `text` is the aside's text().
  static FlatJson part(const Value& aside);

  FlatJson() = default;
  FlatJson(FlatJson&&) noexcept = default;
  FlatJson& operator=(FlatJson&&) noexcept = default;

  const Value& value() const { return values_.front(); }
  std::size_t asideCount() const { return asideCount_; }

 private:
  class Reader;

  // What the parse starts from: the line and depth of the first character, and whether the text
  // is the whole text (a byte order mark, spaces around the value).
  struct Start {
    int line = 1;
    std::uint32_t depth = 0;
    bool whole = true;
  };
  static bool read(std::string_view text, const std::vector<LinedJson::Span>* asides, const Start& start,
                   FlatJson& result);
  // What LinedJson makes of a text this reader was unsure of.
  static FlatJson of(const LinedJson& lined, std::string_view text,
                     const std::vector<LinedJson::Span>* asides, std::uint32_t depth);
  void add(const LinedJson& lined, const nlohmann::json& value, const std::string& pointer,
           std::string_view key, std::uint32_t depth, std::string_view text,
           const std::vector<LinedJson::Span>* asides);
  std::string_view keep(std::string text);

  std::vector<Value> values_;
  // Texts and keys that held escapes, unescaped; each stays in place as more are kept.
  std::forward_list<std::string> kept_;
  std::size_t asideCount_ = 0;
};
