#include "ListFonts.h"

#include "AfxGdi.h"

namespace list_fonts {

void make(CFont*& normal, CFont*& bold, CFont*& thin) {
  destroy(normal, bold, thin);
  LOGFONTW lf{};
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  normal = new CFont;
  normal->CreateFontIndirect(&lf);
  lf.lfWeight = 700;
  bold = new CFont;
  bold->CreateFontIndirect(&lf);
  lf.lfWeight = 50;
  thin = new CFont;
  thin->CreateFontIndirect(&lf);
}

void destroy(CFont*& normal, CFont*& bold, CFont*& thin) {
  delete normal;
  delete bold;
  delete thin;
  normal = bold = thin = nullptr;
}

}  // namespace list_fonts
