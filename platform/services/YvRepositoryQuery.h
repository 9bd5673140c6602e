#pragma once
// The repository query language of the search service, evaluated against a repository:
//
//   select obj from CLASS obj [where CONDITION {and CONDITION}] [;]
//   CONDITION: [obj.]PATH OPERATOR LITERAL, OPERATOR one of = <> < <= > >= like
//   PATH: ATTRIBUTE (an object may answer derived values, see YvHalvernObject::queryValue), or
//         RELATION..RELATION..ATTRIBUTE (the attribute of an object reached through
//         the relations; the condition holds when one such object satisfies it)
//   LITERAL: 'text' (a quote inside written twice) or a whole number
//
// `like` matches '%' (any run) and '_' (one character) against the whole value; a number literal
// compares numerically with a value that is a whole number. An attribute that was never set satisfies
// no condition. The query names of the repository's relations and attributes ("hasCreatorID",
// "onRelationalSystem", "wbName", ...) are taken for the repository's own; other names stand as they are.
//
// A query that does not follow the language is refused with RKException* naming what is wrong; text
// inside a literal is never read as part of the query.

#include <vector>

#include "qdrum/gavel/GvString.h"

class YvHalvernObject;
class YvRepository;

class YvRepositoryQuery {
 public:
  // Parses `query`; RKException* when it is malformed.
  explicit YvRepositoryQuery(const GvString& query);
  ~YvRepositoryQuery();
  YvRepositoryQuery(const YvRepositoryQuery&) = delete;
  YvRepositoryQuery& operator=(const YvRepositoryQuery&) = delete;

  const GvString& className() const { return className_; }
  // The live objects of the class that satisfy every condition, in creation order.
  std::vector<YvHalvernObject*> evaluate(const YvRepository& repository) const;

  // `text` as a literal of the language: in quotes, every quote doubled.
  static GvString quoted(const GvString& text);

 private:
  struct Condition;
  bool satisfies(const YvHalvernObject& object, const Condition& condition) const;

  GvString className_;
  std::vector<Condition> conditions_;
};
