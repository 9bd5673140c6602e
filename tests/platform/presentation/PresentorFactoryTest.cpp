// The presentor factory the host opens the designer library with: the names it resolves are the ones
// the library exports, and what it cannot load or find is refused without leaving anything behind.
// (The host's example runs drive the factory's successful path end to end.)

#include <gtest/gtest.h>

#include <filesystem>

#include "qdrum/gavel/GvException.h"
#include "qdrum/presentation/FLRPresentor.h"
#include "qdrum/presentation/FLRPresentorFactory.h"
#include "qdrum/table_designer/shared/QdrumtPresentor.h"

namespace {
// The library of this build: lib/ beside the bin/ of this program.
const std::string library =
    (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib" / "libqdrum.so")
        .string();
}  // namespace

TEST(PresentorFactory, ResolvesTheNamesTheLibraryExports) {
  FLRPresentorFactory factory(library);
  const std::string names[] = {
      FLRPresentorFactory::constructorSymbol("QdrumtPresentor", "Pvbi"),
      FLRPresentorFactory::constructorSymbol("QdrumtPresentor", "bi"),
      FLRPresentorFactory::memberSymbol("QdrumtPresentor", "getWindowForNewObject", "v"),
  };
  for (const std::string& name : names) EXPECT_NE(factory.symbol(name), nullptr) << name;
  EXPECT_THROW(FLRPresentorFactory::memberSymbol("Qdrum::tPresentor", "open", "v"), GvInvalidRequest);
}

TEST(PresentorFactory, MakesAPresentorThatDeletesThroughItsBase) {
  FLRPresentorFactory factory(library);
  std::unique_ptr<FLRPresentor> presentor{
      factory.createPresentor("QdrumtPresentor", sizeof(QdrumtPresentor), true, 514)};
  EXPECT_EQ(static_cast<QdrumtPresentor*>(presentor.get())->rdbVersion, 514);
  EXPECT_EQ(
      factory.callMember<GvWindow*>(presentor.get(), FLRPresentorFactory::memberSymbol(
                                                         "QdrumtPresentor", "getWindowForNewObject", "v")),
      nullptr)
      << "nothing opened yet";
}

TEST(PresentorFactory, RefusesWhatItCannotLoadOrFind) {
  try {
    FLRPresentorFactory missing("/nonexistent/libnothing.so");
    ADD_FAILURE() << "a missing module loaded";
  } catch (const GvException& refused) {
    EXPECT_NE(std::string(refused.what()).find("/nonexistent/libnothing.so"), std::string::npos);
  }

  FLRPresentorFactory factory(library);
  EXPECT_THROW(factory.createPresentor("QdrumzPresentor", sizeof(QdrumtPresentor), true, 0), GvException);
  EXPECT_THROW(factory.createPresentor("QdrumtPresentor", 1, true, 0), GvInvalidRequest) << "too small";
  factory.unload();
  EXPECT_FALSE(factory.isLoaded());
  EXPECT_THROW(factory.symbol(FLRPresentorFactory::constructorSymbol("QdrumtPresentor", "bi")),
               GvInvalidRequest);
}
