#pragma once
// Small types of the class library.

using GvBoolean = bool;
