// Hatch trimming: the trim record of a picked hatch carries the hatch's
// loops as they are to be after the trim (the hatch family's loop
// trimmer), which TRIM applies and the preview shows.
#pragma once

class CHxHatchTrim;
class OdDbHatch;

// Frees a record's hatch-trim result (null does nothing).
void deleteHatchTrim(CHxHatchTrim* trim);
// Replaces the hatch's loops by the trimmed ones; false when it changed
// nothing.
bool applyHatchTrim(CHxHatchTrim* trim, OdDbHatch* hatch);
