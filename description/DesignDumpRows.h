#pragma once
// The stored rows a dump holds at a time, read from the repository's store as they are asked for and
// let go together: a dump holds the rows of the table it writes, not the design. A row is an object
// as the store keeps it, its attributes as texts and its relations as the ids and classes of their
// members. A member the store no longer holds is no member, as the model leaves it out; rows another
// set holds (the design's systems and collections, say) count as held here.
//
// Rows are kept in a pool that keeps its room: after the first table, reading the next one's rows
// makes hardly a new string.

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qdrum/repository/YvRepository.h"

class DesignDumpRows {
 public:
  using Attribute = std::pair<std::string_view, std::string_view>;
  // A member's relation and class, as the store names them.
  using Member = YvObjectRow::Member;

  class Row {
   public:
    long long id() const { return id_; }
    std::string_view className() const { return className_; }
    std::string_view fullName() const { return fullName_; }
    // In name order.
    std::span<const Attribute> attributes() const { return {attributes_.data(), attributeCount_}; }
    // Null for an attribute that was never set.
    const std::string_view* attribute(std::string_view name) const;
    // Empty when not set.
    std::string_view text(std::string_view name) const;
    // As the model reads a number: `fallback` when it is not set or is no number.
    long long number(std::string_view name, long long fallback) const;
    // The relation's members as stored, held or not, in relation order.
    std::span<const Member> membersOf(std::string_view relation) const;

    // A number as the model reads it from an attribute's text (null: not set).
    static long long numberOf(const std::string_view* text, long long fallback);

   private:
    friend class DesignDumpRows;
    void take(const YvObjectRow& row);

    long long id_ = 0;
    // Every text of the row, one after the other; the views below look into it.
    std::string texts_;
    std::string_view className_;
    std::string_view fullName_;
    // The first `attributeCount_` and `memberCount_` are the row's: the rest keep their room.
    std::vector<Attribute> attributes_;
    std::size_t attributeCount_ = 0;
    std::vector<Member> members_;
    std::size_t memberCount_ = 0;
  };

  // `shared`: a set whose rows count as held here (it must outlive this one).
  explicit DesignDumpRows(const YvRepository& repository, const DesignDumpRows* shared = nullptr);
  DesignDumpRows(const DesignDumpRows&) = delete;
  DesignDumpRows& operator=(const DesignDumpRows&) = delete;

  // Reads the rows of those objects that are not held yet.
  void read(std::vector<YvRepository::StoredObject> objects);
  // Reads the stored rows whose ids lie in [first, last] that are not held yet.
  void readRange(long long first, long long last);
  // Reads the rows of the members of those relations of the rows.
  void readMembers(std::span<const Row* const> rows, std::initializer_list<std::string_view> relations);
  // Reads every stored object of the class; answers them in id order.
  std::vector<const Row*> readClass(const char* className);
  // Reads the stored objects whose `relation` holds `target`; answers them in id order.
  std::vector<const Row*> readReferrers(const Row& target, const std::string& relation);

  // The held row of that id, or null.
  const Row* find(long long id) const;
  // The held members of the row's relation, in relation order.
  std::vector<const Row*> members(const Row& row, std::string_view relation) const;
  // The first held member of the row's relation, or null.
  const Row* first(const Row& row, std::string_view relation) const;
  // The same when it is of the class.
  const Row* first(const Row& row, std::string_view relation, std::string_view className) const;

  // Lets go of every row, keeping the room.
  void clear();

 private:
  // Reads the rows of objects none of which is held.
  void readUnheld(std::vector<YvRepository::StoredObject> objects);
  // The row of that id this set holds itself, or null.
  Row* held(long long id) const;
  Row& hold(const YvObjectRow& row);

  const YvRepository& repository_;
  const DesignDumpRows* shared_;
  // References into a deque stay valid as it grows.
  std::deque<Row> pool_;
  std::size_t used_ = 0;
  // The held rows by id; rows mostly come in id order, so it is mostly in order as it grows.
  mutable std::vector<std::pair<long long, Row*>> byId_;
  mutable bool inOrder_ = true;
  // Where the last row found by id stands in `byId_`.
  mutable std::size_t lastFound_ = 0;
};
