#include "presentation/YvObjectId.h"

#include "repository/YvHalvernObject.h"

YvObjectId::YvObjectId(const YvHalvernObject* object)
    : text_(object ? object->getRepositoryKey().getKey() : GvString()) {}
