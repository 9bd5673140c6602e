/*
 * Asks before a page is deleted and fits a notebook's tabs to its font. The sizing first measures
 * the tab text of every page and only then sets one size for all minor tabs and one for all major
 * tabs.
 */
#include "qdrum/table_designer/shared/NotebookSupport.h"

#include <algorithm>

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvFont.h"
#include "qdrum/gavel/GvNotebook.h"
#include "qdrum/kit/YvMessageBox.h"
#include "qdrum/services/HVException.h"

namespace qdr {
bool NotebookSupport::confirmDeletion(GvWindow& page, unsigned long titleId) {
  YvMessageBox box(HVException("QDR2015I"), &page, 1);
  box.setTitle(titleId);
  box.setButtons(YvMessageBox::Button(1, false), YvMessageBox::Button(2, true), YvMessageBox::Button());
  box.show();
  return box.response() == 1;
}

void NotebookSupport::sizeTabs(GvNotebook& notebook) {
  GvFont font = GvFont::ofWindow(&notebook);
  notebook.setPageButtonSize({font.characterHeight(), font.characterHeight()});
  // -1 means that no page counted for this kind, which `tabSize` turns into 0 by 0. A measured
  // width of 0 still gets the margin and the full height.
  long widestMajor = -1;
  long widestMinor = -1;
  for (GvPageHandle page : notebook.pages()) {
    const GvNotebook::PageSettings& settings = notebook.pageSettings(page);
    long width = font.textWidth(settings.tabText());
    bool major = settings.hasMajorTab();
    bool minor = settings.hasMinorTab();
    if (major || !minor) widestMajor = std::max(widestMajor, width);
    if (minor || !major) widestMinor = std::max(widestMinor, width);
  }
  long tabHeight = font.characterHeight() + 2 * font.verticalSpacing();
  auto tabSize = [&](long widest) {
    return widest < 0 ? GvSize{0, 0} : GvSize{widest + 2 * font.averageCharacterWidth(), tabHeight};
  };
  // Each size has its own try block, so a refused minor size does not keep the major size from
  // being set.
  try {
    notebook.setMinorTabSize(tabSize(widestMinor));
  } catch (const GvAccessError&) {
  }
  try {
    notebook.setMajorTabSize(tabSize(widestMajor));
  } catch (const GvAccessError&) {
  }
}
}  // namespace qdr
