/*
 * Translates between a description's words and the column codes of the model, and knows the words
 * for delete rules. Each kind of code has one table that serves reading, writing and the choices
 * listed in messages, so these cannot drift apart. Reading a word the table lacks gives no code,
 * whereas writing a code it lacks still gives a text that shows the number. Delete rules have no
 * codes here: their words are only checked and listed.
 */
#include "qdrum/description/DesignTerms.h"

#include "qdrum/description/DesignTerm.h"

namespace {
// The order of the rows is the order in which dataTypeWords() lists the choices. A word matches
// only as spelled here, in capitals and with a single space in "LONG VARCHAR".
const DesignTerm<ZEMColumnEnum::DataType> dataTypes[] = {
    {"INTEGER", ZEMColumnEnum::INTEGER},
    {"SMALLINT", ZEMColumnEnum::SMALLINT},
    {"FLOAT", ZEMColumnEnum::FLOAT},
    {"DECIMAL", ZEMColumnEnum::DECIMAL},
    {"CHAR", ZEMColumnEnum::CHAR},
    {"VARCHAR", ZEMColumnEnum::VARCHAR},
    {"LONG VARCHAR", ZEMColumnEnum::LONG_VARCHAR},
    {"GRAPHIC", ZEMColumnEnum::GRAPHIC},
    {"VARGRAPHIC", ZEMColumnEnum::VARGRAPHIC},
    {"LONG VARGRAPHIC", ZEMColumnEnum::LONG_VARGRAPHIC},
    {"DATE", ZEMColumnEnum::DATE},
    {"TIME", ZEMColumnEnum::TIME},
    {"TIMESTAMP", ZEMColumnEnum::TIMESTAMP},
    {"UNDEFINED", ZEMColumnEnum::UNDEFINED},
};

const DesignTerm<ZEMColumnEnum::Nullable> nullables[] = {
    {"null", ZEMColumnEnum::Null},
    {"not null", ZEMColumnEnum::NotNull},
    {"not null with default", ZEMColumnEnum::NotNullWithDefault},
    {"not null unique", ZEMColumnEnum::NotNullUnique},
};

// "none" is a row like the others, so it reads as NoDefault; an empty optional means that the word
// is unknown. "null" also stands in the table of nullables, with another code, so a word has
// meaning only within its own table.
const DesignTerm<ZEMColumnEnum::DefaultValue> defaultOptions[] = {
    {"none", ZEMColumnEnum::NoDefault},
    {"system", ZEMColumnEnum::SystemDefault},
    {"constant", ZEMColumnEnum::Constant},
    {"user", ZEMColumnEnum::User},
    {"current sqlid", ZEMColumnEnum::CurrentSQLID},
    {"null", ZEMColumnEnum::NullDefault},
};

const DesignTerm<ZEMColumnEnum::KindOfData> kindsOfData[] = {
    {"none", ZEMColumnEnum::Kind0},
    {"bit", ZEMColumnEnum::Kind1},
    {"sbcs", ZEMColumnEnum::Kind2},
    {"mixed", ZEMColumnEnum::Kind3},
};

const char* const deleteRules[] = {"restrict", "cascade", "set null", "no action"};

// A code no term names is written as its number, made only then: a dump looks up thousands of words.
template <class Code, std::size_t N>
std::string wordOrNumber(const DesignTerm<Code> (&terms)[N], Code code) {
  // An empty word can stand for "not found" because no row has an empty word. A code 99 without a
  // row becomes "code 99", which the look-up by word does not read back.
  std::string word = wordOf(terms, code);
  return word.empty() ? "code " + std::to_string(static_cast<int>(code)) : word;
}
}  // namespace

std::optional<ZEMColumnEnum::DataType> DesignTerms::dataType(std::string_view word) {
  return codeOf(dataTypes, word);
}

std::string DesignTerms::dataTypeWord(ZEMColumnEnum::DataType type) {
  return wordOrNumber(dataTypes, type);
}

std::optional<ZEMColumnEnum::Nullable> DesignTerms::nullable(std::string_view word) {
  return codeOf(nullables, word);
}

std::string DesignTerms::nullableWord(ZEMColumnEnum::Nullable nullable) {
  return wordOrNumber(nullables, nullable);
}

std::optional<ZEMColumnEnum::DefaultValue> DesignTerms::defaultOption(std::string_view word) {
  return codeOf(defaultOptions, word);
}

std::string DesignTerms::defaultOptionWord(ZEMColumnEnum::DefaultValue option) {
  return wordOrNumber(defaultOptions, option);
}

std::optional<ZEMColumnEnum::KindOfData> DesignTerms::kindOfData(std::string_view word) {
  return codeOf(kindsOfData, word);
}

std::string DesignTerms::kindOfDataWord(ZEMColumnEnum::KindOfData kind) {
  return wordOrNumber(kindsOfData, kind);
}

std::string DesignTerms::kindOfDataWords() {
  return wordsOf(kindsOfData);
}

bool DesignTerms::isDeleteRule(std::string_view word) {
  // Compares the characters, not the pointers, since `word` is a string_view; case and spaces must
  // match.
  for (const char* rule : deleteRules) {
    if (word == rule) return true;
  }
  return false;
}

std::string DesignTerms::dataTypeWords() {
  return wordsOf(dataTypes);
}

std::string DesignTerms::nullableWords() {
  return wordsOf(nullables);
}

std::string DesignTerms::defaultOptionWords() {
  return wordsOf(defaultOptions);
}

std::string DesignTerms::deleteRuleWords() {
  std::string text;
  // The empty `text` marks the first rule, which gets no comma before it: "restrict", then
  // "restrict", "cascade".
  for (const char* rule : deleteRules) text += (text.empty() ? "\"" : ", \"") + std::string(rule) + "\"";
  return text;
}
