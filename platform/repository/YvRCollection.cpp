#include "repository/YvRCollection.h"

#include "repository/YvRDBSystem.h"

YvRDBSystem* YvRCollection::system() const {
  return dynamic_cast<YvRDBSystem*>(firstRelated(kOnSystem));
}
