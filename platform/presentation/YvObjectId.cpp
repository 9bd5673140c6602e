/*
 * Takes an object's repository key text as identifier; null gives empty text.
 */
#include "qdrum/presentation/YvObjectId.h"

#include "qdrum/repository/YvHalvernObject.h"

YvObjectId::YvObjectId(const YvHalvernObject* object)
    : text_(object ? object->getRepositoryKey().getKey() : GvString()) {}
