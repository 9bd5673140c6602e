#pragma once
// A shared data element (class "HalvernDataElement"): a type definition that columns of type origin
// SHARED use instead of their own. It keeps a data-type code (ZEMColumnEnum::DataType), length,
// precision, scale and kind of data; the repository's simple type definition of the element follows
// from them.

#include <memory>
#include <optional>

#include "qdrum/repository/YvHalvernObject.h"

class YvSimpleTypeDef;

class YvDataElement : public YvHalvernObject {
 public:
  static constexpr const char* kClassName = "HalvernDataElement";
  static constexpr int noKind = 255;
  // The attributes that keep its type.
  static constexpr const char* kDataType = "dataType";
  static constexpr const char* kLength = "length";
  static constexpr const char* kPrecision = "precision";
  static constexpr const char* kScale = "scale";
  static constexpr const char* kKindOfData = "kindOfData";
  static constexpr const char* kBinaryBits = "binaryBits";
  static constexpr const char* kBinarySigned = "binarySigned";

  ~YvDataElement() override;

  int dataType() const;  // a ZEMColumnEnum::DataType code; 13 (undefined) when not set
  int length() const;
  short precision() const;
  short scale() const;
  int kindOfData() const;  // a ZEMColumnEnum::KindOfData code; 255 when none is set
  void setType(int dataType, int length, short precision, short scale);
  void setKindOfData(int kind);
  // Stored as a binary integer of `bits` bits without the sign, signed or not, as the repository
  // describes the binary fields of programs; for an element whose data type is SMALLINT or INTEGER.
  void setBinaryInteger(unsigned short bits, bool isSigned);

  // The element's simple type definition; null while the element was never given a type.
  const YvSimpleTypeDef* _getFirst_pSimpleTypeDef() const;
  // Searches for elements compare the fields of the element's simple type definition.
  std::optional<std::string> queryValue(const std::string& name) const override;

  // Reads the element again from the repository in that version (a stored element only); the
  // arguments between name the parts to read and are all taken.
  void retrieve(const GvString& className, int part, int relations, int attributes,
                const GvString& versionString);
  struct Retrieval {
    GvString className;
    int part;
    int relations;
    int attributes;
    GvString versionString;
  };
  // What the last retrieval of this element asked for; none before the first.
  const std::optional<Retrieval>& lastRetrieval() const { return lastRetrieval_; }

 private:
  friend class YvRepository;
  YvDataElement(YvRepository& repository, long long id, const GvString& className);

  mutable std::unique_ptr<YvSimpleTypeDef> typeDefinition_;
  std::optional<Retrieval> lastRetrieval_;
};
