/*
 * Converts between an image that owns its texts and a row that only views them, flattening the
 * relations into one member list and grouping them again.
 */
#include "qdrum/repository/YvObjectImage.h"

// The image must outlive the row and stay unchanged. Relations a with 3, 5 and b with 4 become the
// members (a, 3), (a, 5), (b, 4).
YvObjectRow YvObjectRow::of(const YvObjectImage& image) {
  YvObjectRow row;
  row.id = image.id;
  row.className = image.className;
  row.fullName = image.fullName;
  row.versionString = image.versionString;
  row.lastUpdate = image.lastUpdate;
  row.revision = image.revision;
  row.attributes.reserve(image.attributes.size());
  for (const auto& [name, value] : image.attributes) row.attributes.emplace_back(name, value);
  for (const auto& [name, targets] : image.relations) {
    for (const YvObjectRef& target : targets) row.members.push_back({name, target.id, target.className});
  }
  return row;
}

YvObjectImage YvObjectRow::image() const {
  YvObjectImage image;
  image.id = id;
  image.className = className;
  image.fullName = fullName;
  image.versionString = versionString;
  image.lastUpdate = lastUpdate;
  image.revision = revision;
  image.attributes.reserve(attributes.size());
  for (const auto& [name, value] : attributes) image.attributes.set(name, value);
  // Appending keeps the relation order. A relation without members has no entry in the row, so it
  // is absent from the resulting image.
  for (const Member& member : members)
    image.relations[std::string(member.relation)].push_back({member.id, std::string(member.className)});
  return image;
}
