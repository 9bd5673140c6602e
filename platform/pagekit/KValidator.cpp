/*
 * Registers the validator as the field's handler; returning itself allows chaining.
 */
#include "qdrum/pagekit/KValidator.h"

KValidator& KValidator::attach(GvEditControl& field) {
  handleEventsFor(&field);
  return *this;
}
