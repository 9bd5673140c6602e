// The library as the application loads it: its exported entry points, and its static objects (its
// catalogues and the page-data factories) built at load and destroyed at unload, nothing else.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "qdrum/framework/ZEMGNoteBookButton5Pad.h"
#include "qdrum/gavel/GvResourceLibrary.h"
#include "qdrum/gavel/GvWindow.h"
#include "qdrum/pagekit/KDataFactory.h"
#include "qdrum/services/HVMessageCatalogue.h"
#include "qdrum/table_designer/QdrumtnwWin.h"

namespace {
const std::vector<GvString> factories = {"QdrumtpcData", "Qdrumtda", "QdrumtpfData", "ZEMGRangePanelData"};

bool isLive(const GvString& name) {
  auto live = KDataFactory::liveFactories();
  return std::find(live.begin(), live.end(), name) != live.end();
}

std::vector<GvString> historySince(std::size_t start) {
  const auto& history = KDataFactory::history();
  return std::vector<GvString>(history.begin() + static_cast<std::ptrdiff_t>(start), history.end());
}
}  // namespace

TEST(LibraryLoad, FactoriesLiveFromLoadToUnloadInOrder) {
  for (const auto& name : factories) ASSERT_FALSE(isLive(name)) << name;
  std::size_t before = KDataFactory::history().size();

  void* library = dlopen(QDRUM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  EXPECT_EQ(historySince(before),
            (std::vector<GvString>{"+QdrumtpcData", "+Qdrumtda", "+QdrumtpfData", "+ZEMGRangePanelData"}));
  // Each factory is the exported static member `factory` of its data class.
  const char* symbols[] = {"_ZN12QdrumtpcData7factoryE", "_ZN8Qdrumtda7factoryE",
                           "_ZN12QdrumtpfData7factoryE", "_ZN18ZEMGRangePanelData7factoryE"};
  for (std::size_t i = 0; i < factories.size(); ++i) {
    auto* factory = static_cast<KDataFactory*>(dlsym(library, symbols[i]));
    ASSERT_NE(factory, nullptr) << symbols[i];
    EXPECT_EQ(factory->name(), factories[i]);
  }
  EXPECT_TRUE(GvWindow::desktopWindow()->children().empty()) << "nothing but the factories runs at load";

  std::size_t loaded = KDataFactory::history().size();
  ASSERT_EQ(dlclose(library), 0);
  EXPECT_EQ(historySince(loaded),
            (std::vector<GvString>{"-ZEMGRangePanelData", "-QdrumtpfData", "-Qdrumtda", "-QdrumtpcData"}));
  for (const auto& name : factories) EXPECT_FALSE(isLive(name)) << name;
}

TEST(LibraryLoad, EntryPointsAreExported) {
  void* library = dlopen(QDRUM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const char* entryPoints[] = {
      "_ZN15QdrumtPresentorC1EPvbi",           // QdrumtPresentor(void*, GvBoolean, int)
      "_ZN15QdrumtPresentorC1Ebi",             // QdrumtPresentor(GvBoolean, int)
      "_ZN15QdrumiPresentorC1EPvbi",           // QdrumiPresentor(void*, GvBoolean, int)
      "_ZN15QdrumtPresentor4openEv",           // open()
      "_ZN11QdrumtnwWin6invokeEP8GvWindowPv",  // QdrumtnwWin::invoke(GvWindow*, void*)
      "_ZN11QdrumtnbNbk6invokeEP8GvWindowPv",  // QdrumtnbNbk::invoke(GvWindow*, void*)
      "_ZN11QdrumtnbNbk6acceptEv",             // QdrumtnbNbk::accept()
      "_ZN11QdrumtnwWin13prohibitCloseEv",     // prohibitClose()
      "_ZN11QdrumtnwWin10allowCloseEv",        // allowClose()
      "_ZTV11QdrumtnwWin",                     // the frame's virtual table
  };
  for (const char* symbol : entryPoints) EXPECT_NE(dlsym(library, symbol), nullptr) << symbol;
  dlclose(library);
}

TEST(LibraryLoad, ItsTextsAndMessagesAreKnownFromLoadToUnload) {
  // The designer's frame title and a message of its columns page, beside a text of the platform.
  auto designerTexts = [] {
    return std::vector<bool>{GvResourceLibrary::hasText(QdrumtnwWin::frameResource),
                             HVMessageCatalogue::hasMessage("QDR2015I")};
  };
  EXPECT_EQ(designerTexts(), (std::vector<bool>{false, false}));

  void* library = dlopen(QDRUM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  EXPECT_EQ(designerTexts(), (std::vector<bool>{true, true}));
  EXPECT_EQ(GvResourceLibrary::text(QdrumtnwWin::frameResource), "Table - Vantrel/Tolvar Designer");
  EXPECT_EQ(HVMessageCatalogue::text("QDR2034I", {"ID"}),
            "The column ID is used by a key or an index and cannot be deleted.");

  ASSERT_EQ(dlclose(library), 0);
  EXPECT_EQ(designerTexts(), (std::vector<bool>{false, false}));
  EXPECT_EQ(GvResourceLibrary::text(QdrumtnwWin::frameResource), "<42262>");
  EXPECT_EQ(GvResourceLibrary::text(ZEMGNoteBookButton5Pad::okButton), "OK");
}
