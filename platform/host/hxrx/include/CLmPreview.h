// The host's preview service, published in the function registry under
// "key_PreviewService": pictures of block definitions for dialogs.
#pragma once

#include "CLmSystem.h"

#define HX_PREVIEW_SERVICE_KEY L"key_PreviewService"

class OdDbDatabase;
class OdDbObjectId;
struct HBITMAP__;

class CLmPreviewService : public CLmUnknown {
 public:
  // A new bitmap (the caller deletes it) of the named block of db, width by
  // height pixels; null when none can be made. reference, when not null,
  // is the block reference whose look (attributes, scale) is wanted.
  virtual HBITMAP__* blockPreview(const wchar_t* blockName, OdDbDatabase* db, int width, int height, int mode,
                                  int flags, const OdDbObjectId& reference) = 0;
};
