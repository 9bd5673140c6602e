/*
 * Checks how the lines of a compiled-in catalogue become entries, using made-up ids around 9990. A
 * registration brings the sample sources in, after which numbered texts are read through
 * GvResourceLibrary and raw entries through GvCatalogue::find, which takes a kind and a string
 * key.
 */
#include <gtest/gtest.h>

#include "qdrum/gavel/GvCatalogue.h"
#include "qdrum/gavel/GvResourceLibrary.h"

namespace {
// A library's catalogues as the build compiles them in: named and unnamed texts, a menu, a message.
const GvCatalogue::Source sampleCatalogues[] = {
    {GvCatalogue::Kind::texts,
     "# Sample texts\n9990 sampleTitle = Named title\n  9991   plainName\t=  Two words  \n9992 = Unnamed\n"
     "menu.9990 = 9991 9992\n"},
    {GvCatalogue::Kind::messages, "QDR9990E = A message with = in it\n"},
    {GvCatalogue::Kind::texts, nullptr}};
}  // namespace

TEST(GvCatalogue, NamedEntriesAreFoundByTheirIdAlone) {
  GvCatalogue::Registration registration(sampleCatalogues);
  EXPECT_EQ(GvResourceLibrary::text(9990), "Named title");
  // Blanks and tabs around the id, the name and the value are dropped; the blank inside the value
  // stays.
  EXPECT_EQ(GvResourceLibrary::text(9991), "Two words");
  EXPECT_EQ(GvResourceLibrary::text(9992), "Unnamed");
  const GvString* menu = GvCatalogue::find(GvCatalogue::Kind::texts, "menu.9990");
  ASSERT_TRUE(menu);
  EXPECT_EQ(*menu, "9991 9992");
  EXPECT_FALSE(GvCatalogue::find(GvCatalogue::Kind::texts, "9990 sampleTitle"))
      << "the name is no part of the key";
  EXPECT_FALSE(GvCatalogue::find(GvCatalogue::Kind::texts, "sampleTitle"));
  const GvString* message = GvCatalogue::find(GvCatalogue::Kind::messages, "QDR9990E");
  ASSERT_TRUE(message);
  // Only the first equals sign divides key from value.
  EXPECT_EQ(*message, "A message with = in it");
}
