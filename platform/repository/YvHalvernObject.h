#pragma once
// A repository object: a class name, a full name, attributes held as strings (an attribute that was
// never set reads as null), and named, ordered relations to other objects of the same repository.
// The repository owns its objects; everybody else holds plain pointers. An object deleted from the
// model stays allocated (the repository keeps it until it is destroyed) so that stale handles never
// dangle; it is no longer found, listed or related.
//
// An object of a repository file is read from the file when it is first used: until then the
// repository knows only its id and class. Every accessor below reads it first, so callers never see
// the difference.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qdrum/gavel/GvString.h"
#include "qdrum/repository/WBRepositoryKey.h"
#include "qdrum/repository/YvObjectImage.h"

class YvRepository;

class YvHalvernObject {
 public:
  virtual ~YvHalvernObject() = default;
  YvHalvernObject(const YvHalvernObject&) = delete;
  YvHalvernObject& operator=(const YvHalvernObject&) = delete;

  YvRepository& repository() const { return *repository_; }
  long long id() const { return id_; }
  const GvString& className() const { return *className_; }
  GvString getFullName() const;
  void setFullName(const GvString& fullName);
  const GvString& versionString() const;
  // Key text: the class name, '#' and the object id ("HalvernTRDTable#12").
  WBRepositoryKey getRepositoryKey() const;

  // Attributes. `attribute` answers null for one that was never set.
  const std::string* attribute(std::string_view name) const;
  GvString attributeText(std::string_view name) const;  // empty when not set
  long long attributeNumber(std::string_view name, long long fallback) const;
  void setAttribute(std::string_view name, const GvString& value);
  void setAttributeNumber(std::string_view name, long long value);
  void clearAttribute(std::string_view name);
  const YvAttributes& attributes() const;

  // Relations, in relation order. Looked up by view: the names are mostly the classes' constants.
  using Relations = std::map<std::string, std::vector<YvHalvernObject*>, std::less<>>;
  const std::vector<YvHalvernObject*>& related(std::string_view relation) const;
  YvHalvernObject* firstRelated(std::string_view relation) const;
  // The object after `current` in the relation; null at the end or when `current` is not in it.
  YvHalvernObject* nextRelated(std::string_view relation, const YvHalvernObject* current) const;
  std::size_t positionInRelation(std::string_view relation,
                                 const YvHalvernObject* object) const;  // 1-based, 0 none
  void addRelated(std::string_view relation, YvHalvernObject* object);
  // Inserts at a 1-based position (past the end: at the end).
  void insertRelated(std::string_view relation, std::size_t position, YvHalvernObject* object);
  bool removeRelated(std::string_view relation, const YvHalvernObject* object);
  // A single-valued relation: `object` becomes its only member; null empties it.
  void setOnlyRelated(std::string_view relation, YvHalvernObject* object);
  const Relations& relations() const;
  // Whether the objects of `relation` are parts of this object: deleting this object deletes them.
  virtual bool isPartRelation(const std::string& relation) const;
  // The value a repository query compares for an attribute name; none when the object has no such
  // value. Plain objects answer their attributes; an object can answer derived values too.
  virtual std::optional<std::string> queryValue(const std::string& name) const;

  // Repository state.
  const GvString& lastUpdate() const;  // empty: never stored
  bool isChanged() const { return changed_; }
  bool isStored() const { return stored_; }    // the backing store holds the object
  bool isDeleted() const { return deleted_; }  // removed from the model
  void markChanged() { changed_ = true; }
  // The revision of the object the repository last read or stored (0: never stored). A store of an
  // object whose stored revision has moved on since was made by another process, and is refused.
  long long revision() const { return revision_; }

  // The cached copy for a view type: dropping a view type makes `status` answer 0 until the object
  // is retrieved again. Answers 1 while the cached copy is current.
  void deregisterViewType(const GvString& viewType);
  int status(int) const { return !extras_ || extras_->deregistered.empty() ? 1 : 0; }

 protected:
  // `className` is the repository's own text of the class, which outlives its objects.
  YvHalvernObject(YvRepository& repository, long long id, const GvString& className);

 private:
  friend class YvRepository;

  // Reads the object from its repository's file when only its id and class are known yet.
  void ensureLoaded() const;
  std::vector<YvHalvernObject*>& members(std::string_view relation);
  void put(std::string_view name, std::string_view value);
  void forgetPositions(std::string_view relation) {
    if (!extras_) return;
    if (auto at = extras_->positions.find(relation); at != extras_->positions.end())
      extras_->positions.erase(at);
  }

  YvRepository* repository_;
  long long id_;
  const GvString* className_;
  GvString fullName_;
  const GvString* version_;  // held once by the repository
  GvString lastUpdate_;
  YvAttributes attributes_;
  Relations relations_;
  long long revision_ = 0;
  bool changed_ = true;
  bool stored_ = false;
  bool deleted_ = false;
  bool loaded_ = true;
  bool fresh_ = false;  // made in this repository and never stored
  // Who holds this object in which relation: one entry a membership (kept by the repository).
  struct Holder {
    const std::string* relation;
    YvHalvernObject* source;
    friend bool operator==(const Holder&, const Holder&) = default;
  };
  std::vector<Holder> heldBy_;
  // The last of the repository's store walks that reached the object.
  unsigned long reachedBy_ = 0;
  // Relations that may hold members not read yet.
  mutable std::vector<std::string> unread_;
  // Positions of the members of long relations (1-based, first one), made once a relation is asked for
  // often between changes (filling a page asks for every member; a move, for two).
  struct Positions {
    std::size_t searches = 0;
    std::unordered_map<const YvHalvernObject*, std::size_t> at;
  };
  // What few objects need, made when first needed: the view types dropped, and the positions.
  struct Extras {
    std::set<GvString> deregistered;
    std::map<std::string, Positions, std::less<>> positions;
  };
  mutable std::unique_ptr<Extras> extras_;
  Extras& extras() const {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
  }
};
