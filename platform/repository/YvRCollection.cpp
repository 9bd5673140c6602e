/*
 * Finds a collection's system as its first kOnSystem member, null if there is none or it has
 * another type.
 */
#include "qdrum/repository/YvRCollection.h"

#include "qdrum/repository/YvRDBSystem.h"

YvRDBSystem* YvRCollection::system() const {
  return dynamic_cast<YvRDBSystem*>(firstRelated(kOnSystem));
}
