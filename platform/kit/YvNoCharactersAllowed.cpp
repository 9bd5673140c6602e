#include "qdrum/kit/YvNoCharactersAllowed.h"
