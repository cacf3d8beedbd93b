// LIST of multilines.
#include "DbMline.h"
#include "DbMlineStyle.h"
#include "HxadListKinds.h"

void HxadMLineListPE::listDetails(const OdDbEntity* e) const {
  const OdDbMline* m = OdDbMline::cast(e).get();
  if (!m) return;
  OdString word;
  switch (int(m->justification())) {
    case 0: word = ListText(58681, L"Top").text(); break;
    case 1: word = ListText(58682, L"Zero").text(); break;
    case 2: word = ListText(58683, L"Bottom").text(); break;
    default: break;
  }
  if (!listLine(ListText(58680, L"Justification: "), word.c_str())) return;
  if (!listReal(ListText(58684, L"Scale: "), -1, m->scale())) return;
  // A multiline whose style does not open lists an empty style name: an
  // error here would end the listing of the entities after it as well.
  OdDbMlineStylePtr style = OdDbMlineStyle::cast(m->style().openObject().get());
  if (!listLine(ListText(58685, L"Style: "), style.isNull() ? L"" : style->name().c_str())) return;
  for (int i = 0; i < m->numVertices(); ++i) {
    OdGePoint3d p = m->vertexAt(i);
    const OdString label = odFormatWide(ListText(58686, L"Vertex %d:").text(), i).c_str();
    if (!listUcsPoint(label.c_str(), p)) return;
  }
}
