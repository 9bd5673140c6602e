#pragma once

#include "qdrum/presentation/FLRPresentor.h"

// The GUI kit's presentor layer; adds nothing the designers use.
class QdrugWa : public FLRPresentor {};
