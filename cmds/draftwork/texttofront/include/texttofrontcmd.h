// TEXTTOFRONT: every text, dimension or leader (or all of them) of the
// current space to the top of the draw order.
#pragma once

#include "RxCommand.h"

class CHxTextToFrontCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxTextToFrontCmd)
 public:
  const wchar_t* idString() const override { return L"TextToFrontCmd"; }
  int execute() override;
};

// The entity types of a reply (Text, Dimensions, Leaders, All or empty);
// null for any other reply.
const wchar_t* textToFrontTypes(const wchar_t* reply);
