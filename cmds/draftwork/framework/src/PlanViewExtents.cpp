// The plan views of the world and of a saved UCS, fitted to the extents,
// under the names the commands call them by.
#include "PlanView.h"

void viewWorldExtents() { planViewOfWorld(); }

void viewUcsRecordExtents(const OdDbUCSTableRecord* record) { planViewOfUcsRecord(record); }
