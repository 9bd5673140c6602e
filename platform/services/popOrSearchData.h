#pragma once
// A repository search request: the class to search, the name format of the names shown, the entry the
// search is for, the window that receives the results, the version context and an optional query whose
// name condition is the placeholder "##FULLNAME##".

#include "qdrum/gavel/GvString.h"
#include "qdrum/kit/YvGUI.h"

class GvWindow;
class YvEntryField;

struct popOrSearchData {
  popOrSearchData() : versionContext(YvGUI::current().defaultVersion()) {}

  GvString objectClass;
  GvString nameFormat;
  YvEntryField* target = nullptr;
  GvWindow* owner = nullptr;
  unsigned char flag = 0;
  unsigned long word = 0;
  GvString versionContext;
  GvString query;
};
