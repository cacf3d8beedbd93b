// Services of the external-reference family that draftwork.hxm publishes:
// the external-reference service, the metafile handler and the state of
// the external references palette.
#pragma once

#include "CLmSystem.h"

class CLmXrefSerivce : public CLmUnknown {};
class CLmWmfHandler : public CLmUnknown {};

class CHxXrefSerivceImpl : public CLmXrefSerivce {
 public:
  CHxXrefSerivceImpl() = default;
};

class CWmfHandler : public CLmWmfHandler {
 public:
  CWmfHandler() = default;
};

// "ERSTATE": 1 while the external references palette exists and is
// visible.
resbuf* xrefPaletteStateVar();
