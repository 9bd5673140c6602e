/*
 * Holds the one interaction that the whole process asks. Installing replaces the pointer without
 * deleting the old object, so the installer keeps ownership and must uninstall it before
 * destroying it.
 */
#include "qdrum/gavel/GvInteraction.h"

#include "qdrum/gavel/GvException.h"

namespace {
GvInteraction*& installed() {
  static GvInteraction* interaction = nullptr;
  return interaction;
}
}  // namespace

GvInteraction& GvInteraction::current() {
  if (!installed()) throw GvInvalidRequest("no user to ask: no interaction is installed");
  return *installed();
}

bool GvInteraction::isInstalled() {
  return installed() != nullptr;
}

void GvInteraction::install(GvInteraction* interaction) {
  installed() = interaction;
}
