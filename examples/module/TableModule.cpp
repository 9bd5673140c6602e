// A module of the product that opens the table designer for a table of its repository, through the
// library's table presentor, and reports what the designer shows: the window's title and the rows of its
// columns page, and the library version it was built against. It also makes a page-data object through the
// library's exported factory. Exits with 1 when the designer does not show the table.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <qdrum/gavel/GvApplication.h>
#include <qdrum/gavel/GvCnrCtl.h>
#include <qdrum/gavel/GvWindow.h>
#include <qdrum/model/ZEMAuthorizationID.h>
#include <qdrum/model/ZEMColumn.h>
#include <qdrum/model/ZEMPDDSystem.h>
#include <qdrum/model/ZEMRDBSystem.h>
#include <qdrum/model/ZEMTable.h>
#include <qdrum/pagekit/KData.h>
#include <qdrum/pagekit/KDataFactory.h>
#include <qdrum/repository/YvRepository.h>
#include <qdrum/table_designer/shared/QdrumtPresentor.h>
#include <qdrum/table_designer/shared/QdrumtpcData.h>
#include <qdrum/version.h>

namespace {
// The repository the module works on: one system, one collection, one table of two columns.
ZEMTable makeRepository() {
  YvRepository& repository = YvRepository::current();
  ZEMRDBSystem system{ZEMRDBSystemUOName("PRODSYS")};
  system.set_Version(258);
  repository.store(system.getCacheObject());
  ZEMPDDSystem::set_vantrelTolvarSystem("PRODSYS");

  ZEMAuthorizationID collection(ZEMRCollUOName("", "SYSADM", "", ""), system);
  repository.store(collection.getCacheObject());
  ZEMPDDSystem::set_vantrelTolvarCollection("SYSADM");

  ZEMTable table(ZEMTableUOName("", "EMPLOYEE", "", "", "", "", "SYSADM", "PRODSYS"), collection);
  ZEMColumn id("ID", table);
  id.set_Type(ZEMColumnEnum::INTEGER, ZEMColumnEnum::NoKind);
  id.set_Nullable(ZEMColumnEnum::NotNull);
  ZEMColumn name("NAME", table);
  name.set_Type(ZEMColumnEnum::VARCHAR, ZEMColumnEnum::NoKind);
  name.set_StrLength(40);
  repository.store(table.getCacheObject());
  return table;
}

GvCnrCtl* findContainer(GvWindow& window) {
  if (auto* container = dynamic_cast<GvCnrCtl*>(&window)) return container;
  for (GvWindow* child : window.children()) {
    if (GvCnrCtl* found = findContainer(*child)) return found;
  }
  return nullptr;
}
}  // namespace

int main() {
  ZEMTable table = makeRepository();

  std::cout << "built against qdrum " << QDRUM_VERSION << "\n";
  std::cout << "page-data factories:";
  for (const GvString& name : KDataFactory::liveFactories()) std::cout << " " << name;
  std::cout << "\n";
  std::unique_ptr<KData> pageData{QdrumtpcData::factory.makeDataObject()};

  // The caller keeps the presentor while the window it opened is open.
  auto presentor = std::make_unique<QdrumtPresentor>(nullptr, true, 0);
  presentor->setModel(table.getCacheObject());
  presentor->open();
  GvApplication::current().processEvents();
  GvWindow* window = presentor->getWindowForNewObject();
  if (!window) {
    std::cout << "the table designer did not open\n";
    return 1;
  }
  std::string title = window->text().str();
  std::cout << "window: " << title << "\n";

  std::vector<std::string> columns;
  if (GvCnrCtl* container = findContainer(*window)) {
    GvContainerColumn* first = container->columns().front();
    for (GvRowItem* row : container->rows()) columns.push_back(container->cellText(*row, *first).str());
  }
  std::cout << "columns:";
  for (const std::string& column : columns) std::cout << " " << column;
  std::cout << "\n";

  // Windows go before the presentors they read.
  window->destroyWindow();
  GvApplication::current().flushDeletions();
  presentor.reset();

  bool shown = title.starts_with("SYSADM.EMPLOYEE") && columns == std::vector<std::string>{"ID", "NAME"};
  return shown ? 0 : 1;
}
