/*
 * Builds a detail frame in its constructor and finishes it in `open`. The constructor makes the
 * client panel, attaches the handlers, sizes the frame from the panel, hands it the page's invoker
 * and object and picks the font. `open` then has the panel filled, marks the frame for deletion
 * with its window and places it. Sizing reads the panel's size, so the panel has to come first.
 * The panel is kept as a plain pointer, and `relayTarget` checks that it is still valid before it
 * is used for relaying.
 */
#include "qdrum/detail_windows/DetailWin.h"

#include <sstream>

#include "qdrum/gavel/GvException.h"
#include "qdrum/gavel/GvFont.h"
#include "qdrum/gavel/GvTrace.h"
#include "qdrum/kit/YvEnvironment.h"
#include "qdrum/table_designer/shared/NumberText.h"

namespace qdr {
namespace {
constexpr unsigned long frameStyle = YvFrameWindow::defaultStyle & ~YvFrameWindow::styleSizeBorder;
constexpr const char* helpLibrary = "qdrhelp.hlp";
constexpr int topFrameSteps = 4;
// Upper bound handed to the number reading of QDR_FONTSIZE in `chooseFont`.
constexpr long highestPointSize = 32767;

GvString fontLine(const char* label, const char* prefix, const GvFont& font) {
  std::ostringstream line;
  line << label << prefix << ".name()=" << font.name() << " " << prefix << ".pointSize()=" << font.pointSize()
       << " " << prefix << ".isFixed()=" << (font.isFixed() ? 1 : 0) << " ";
  return GvString(line.str());
}

}  // namespace

DetailWin::DetailWin(const Kind& kind, GvWindow* parent, GvWindow* owner, GvWindow* invoker, void* data,
                     PanelMaker makePanel)
    : YvFrameWindow(kind.resourceId, parent, owner, GvRectangle(), frameStyle),
      kind_(kind),
      invokerHandle_(invoker ? invoker->handle() : 0),
      data_(data),
      helpWindow_(kind.resourceId, this),
      title_(this, kind.resourceId, 0, 0),
      exceptionHandler_("qdr::DetailWin::ExceptionHandler::handleException") {
  QDR_TRACE("qdr::DetailWin::DetailWin(GvWindow*,GvWindow*,GvWindow*,void*)");
  panel_ = makePanel(this, data);
  statusArea().setShown(false);
  infoArea().setShown(false);
  panel_->setAutoDeleteObject();
  panel_->moveTo({0, 0});
  setClient(panel_);
  ZEMGHelpHandler::handleEventsFor(this);
  KStandardHandler::handleEventsFor(this);
  GvFrameHandler::handleEventsFor(this);
  try {
    helpWindow_.addLibrary(helpLibrary);
  } catch (const GvException&) {
    // Without its help library the window works, only without help panels.
  }
  helpWindow_.setTitle(kind.resourceId);
  GvWindow::setExceptionHandler(&exceptionHandler_);
  {
    // The inner block ends this trace scope as soon as the frame is sized. A kind without a trace
    // name of its own gets the general one.
    GvTraceScope sizing(kind.sizingTrace ? kind.sizingTrace : "qdr::DetailWin sizing", __LINE__);
    GvSize frameSize = frameSizeForClient(panel_->size());
    if (kind.sizing == Sizing::fitPanel) {
      sizeTo(frameSize);
    } else {
      // The size is set at the origin first, because `centreOnDesktop(false)` then moves the frame
      // without sizing it.
      moveSizeTo(GvRectangle(GvPoint{0, 0}, frameSize));
      centreOnDesktop(false);
    }
  }
  // A panel from the `makePanel` template starts with this frame as its invoker. The page's handle
  // replaces it here, so that OK and Apply report to the page; without a page the first handle
  // stays.
  if (invokerHandle_ != 0) {
    panel_->setInvokerHandle(invokerHandle_);
    panel_->setObject(data);
  }
  chooseFont();
}

DetailWin::~DetailWin() {
  QDR_TRACE("qdr::DetailWin::~DetailWin()");
}

// A null `owner` comes back as null. A window whose parent is missing or is the desktop is
// returned as it is, and each step up is traced with the address reached.
GvWindow* DetailWin::topFrameOf(GvWindow* owner) {
  GvWindow* window = owner;
  for (int step = 0; step < topFrameSteps; ++step) {
    if (!window || !window->parent() || window->parent() == GvWindow::desktopWindow()) break;
    window = window->parent();
    std::string scope = "Frame: " + std::to_string(reinterpret_cast<std::uintptr_t>(window));
    GvTraceScope stepped(scope.c_str(), __LINE__);
  }
  return window;
}

// The controls are filled before the frame is placed and gets the focus. Parameter 0 asks for all
// of them.
void DetailWin::open(Placing placing) {
  sendEvent(KStandardEventId::setControls, 0, 0);
  // The frame goes once its window is destroyed, when it closes.
  setAutoDeleteObject();
  // Here a failed restore is not acted on: the frame keeps the size and place the constructor gave
  // it.
  if (placing == Placing::savedPosition) {
    setFocus();
    positionHandler().restore();
    return;
  }
  if (!positionHandler().restore()) {
    // The frame size is worked out again from the panel, since the constructor sized the frame
    // before it set the font.
    sizeTo(frameSizeForClient(panel_->size()));
    centreOnDesktop(true);
    std::ostringstream line;
    line << "ctrRect.minX()=" << rect().left() << " ctrRect.minY()=" << rect().bottom() << " ";
    GvTrace::write(GvString(line.str()));
    keepCornerOnDesktop();
  }
  setFocus();
}

void DetailWin::centreOnDesktop(bool resize) {
  GvRectangle moved = rect();
  // The frame's middle goes onto the desktop's middle, so a frame larger than the desktop gets a
  // negative corner: 1000 wide on a desktop of 800 starts at 400 - 500 = -100.
  moved.centreAt(GvWindow::desktopWindow()->rect().centre());
  if (resize)
    moveSizeTo(moved);
  else
    moveTo(moved.minPoint());
}

void DetailWin::keepCornerOnDesktop() {
  GvPoint corner = rect().minPoint();
  if (corner.x >= 0 && corner.y >= 0) return;
  GvTrace::write("Window top left corner is out of desktop.");
  // Each coordinate is raised to 0 on its own: a corner at (-100, 40) moves to (0, 40).
  GvPoint inside{std::max(corner.x, 0L), std::max(corner.y, 0L)};
  moveTo(inside);
  GvTrace::write("newX=" + GvString::number(inside.x) + " ");
  GvTrace::write("newY=" + GvString::number(inside.y) + " ");
}

// An empty variable falls back to "Helv" or 10 points, and "*" keeps the frame's current value.
// The two are independent: name "*" with size "12" gives the current face at 12 points. The
// fixed-pitch setting is carried over from the current font.
void DetailWin::chooseFont() {
  GvFont current = GvFont::ofWindow(this);
  GvTrace::write(fontLine("Current frame font: ", "curFont", current));
  GvString face = YvEnvironment::variable("QDR_FONTNAME").stripped();
  GvString size = YvEnvironment::variable("QDR_FONTSIZE").stripped();
  if (face.isEmpty()) face = "Helv";
  if (face == "*") face = current.name();
  if (size.isEmpty()) size = "10";
  if (size == "*") size = GvString::number(current.pointSize());
  GvFont suggested(face,
                   static_cast<unsigned long>(
                       qdr::NumberText::leading(size, qdr::NumberText::digitsAfterBlanks(highestPointSize))),
                   current.isFixed(), false, nullptr);
  GvTrace::write(fontLine("Suggested font: ", "newFont", suggested));
  GvFont::setForWindow(*this, suggested);
  // Read back from the window, so the trace shows the font in use beside the suggested one.
  GvTrace::write(fontLine("", "usedFont", GvFont::ofWindow(this)));
}

GvWindow* DetailWin::relayTarget() const {
  return panel_ && panel_->isValid() ? panel_ : nullptr;
}

bool DetailWin::closed(GvFrameEvent&) {
  return false;
}

bool DetailWin::zemgHelp(GvEvent&) {
  helpWindow_.show(kind_.helpPanel);
  return true;
}
}  // namespace qdr
