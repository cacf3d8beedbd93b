// The slide service of the view navigation: published in the host's
// service registry under "CLmSlide" while the library is loaded.
#pragma once

#include "CLmSystem.h"

class CSlide : public CLmSlide, public CLmUnknown {
 public:
  ~CSlide() override = default;
};
