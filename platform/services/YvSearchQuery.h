#pragma once
// The search service's query language, as far as the table-space and database searches use it, run
// against a repository:
//
//   select obj from CLASS obj where CONDITION {and CONDITION} ;
//   CONDITION: obj.NAME{..NAME} = 'text'   or   obj.NAME{..NAME} like 'text'
//
// Each NAME before the last follows a relation of that name; the last names an attribute of the
// object reached ("wbName" is the object's full name). A condition holds when one object reached has
// the attribute with that value; `like` matches '%' (any run) and '_' (one character) against the
// whole value. A quote inside a literal is written twice, so no text inside a literal is read as part
// of the query. A query that does not follow the language is refused with RKException*.

#include <string>
#include <vector>

#include "gavel/GvString.h"

class YvHalvernObject;
class YvRepository;

class YvSearchQuery {
 public:
  explicit YvSearchQuery(const GvString& query);

  // The live objects of the class that satisfy every condition, in creation order.
  std::vector<YvHalvernObject*> evaluate(const YvRepository& repository) const;
  // `text` as a literal of the language: in quotes, every quote doubled.
  static GvString quoted(const GvString& text);

 private:
  struct Condition {
    std::vector<std::string> path;  // relations, then the attribute
    bool like = false;
    std::string value;
  };
  bool holds(const YvHalvernObject& object, const Condition& condition) const;

  std::string className_;
  std::vector<Condition> conditions_;
};
