#include "kit/YvNoCharactersAllowed.h"
