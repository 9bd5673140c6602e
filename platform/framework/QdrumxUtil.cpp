/*
 * Asks the window's frame first; a null window, a frame of another class or an empty version text
 * falls through to the kit's default.
 */
#include "qdrum/framework/QdrumxUtil.h"

#include "qdrum/kit/YvGUI.h"
#include "qdrum/presentation/YvFrameWindow.h"

GvString QdrumxUtil::sGetVersionContext(GvWindow* window) {
  auto* frame = dynamic_cast<YvFrameWindow*>(window ? window->frameWindow() : nullptr);
  if (frame && !frame->statusArea().versionText().isEmpty()) return frame->statusArea().versionText();
  return YvGUI::current().defaultVersion();
}
