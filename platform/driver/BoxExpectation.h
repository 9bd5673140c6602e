#pragma once
// One expected message box of the driver's script and the answer to give it.

#include <optional>
#include <string>
#include <vector>

#include "qdrum/gavel/GvInteraction.h"
#include "qdrum/gavel/GvString.h"

class BoxExpectation {
 public:
  explicit BoxExpectation(const GvString& messageId) : messageId_(messageId) {}

  BoxExpectation& withInserts(std::vector<GvString> inserts) {
    inserts_ = std::move(inserts);
    return *this;
  }
  BoxExpectation& withTitle(unsigned long titleId) {
    titleId_ = titleId;
    return *this;
  }
  BoxExpectation& withTitleText(const GvString& title) {
    titleText_ = title;
    return *this;
  }
  BoxExpectation& withType(int messageType) {
    messageType_ = messageType;
    return *this;
  }
  // The three places as kind-or-text ids (0 empty) and the default place (1..3).
  BoxExpectation& withButtons(unsigned long first, unsigned long second, unsigned long third,
                              int defaultPlace) {
    buttons_ = {first, second, third};
    defaultPlace_ = defaultPlace;
    return *this;
  }
  BoxExpectation& withOwner(GvWindowHandle owner) {
    owner_ = owner;
    return *this;
  }
  // The response the person gives: 1, 2 or 5 (the button made from text 33041), 0 to close the box.
  BoxExpectation& answer(int response) {
    answer_ = response;
    return *this;
  }

  const GvString& messageId() const { return messageId_; }
  int response() const { return answer_; }
  // Empty when the box matches, else what differs.
  std::string mismatch(const GvMessageBoxRequest& request) const;
  std::string describe() const;

 private:
  GvString messageId_;
  std::optional<std::vector<GvString>> inserts_;
  std::optional<unsigned long> titleId_;
  std::optional<GvString> titleText_;
  std::optional<int> messageType_;
  std::optional<std::vector<unsigned long>> buttons_;
  int defaultPlace_ = 0;
  std::optional<GvWindowHandle> owner_;
  int answer_ = 1;
};
