// The fonts the property lists and trees draw with: the GUI font in
// normal, bold and thin weights, made once while a list exists.
#pragma once

class CFont;

namespace list_fonts {

// Makes the three fonts (freeing any made before).
void make(CFont*& normal, CFont*& bold, CFont*& thin);
void destroy(CFont*& normal, CFont*& bold, CFont*& thin);

}  // namespace list_fonts
