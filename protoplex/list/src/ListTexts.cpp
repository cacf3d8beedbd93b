// LIST of texts, multiline texts, tolerances and shapes.
#include <cmath>

#include "DbAnnotationScale.h"
#include "DbDatabase.h"
#include "DbDimStyleTableRecord.h"
#include "DbFcf.h"
#include "DbMText.h"
#include "DbShape.h"
#include "DbText.h"
#include "DbTextStyleTable.h"
#include "HxadListKinds.h"
#include "hxdbUcs.h"
#include "hxdbUnits.h"

namespace {

double wrapAngle(double a) { return a - Oda2PI * std::floor(a / Oda2PI); }

bool listDirection(const wchar_t* label, const OdGeVector3d& v) {
  const OdGeVector3d d = listUcsDirection(v);
  return listPoint(label, OdGePoint3d(d.x, d.y, d.z));
}

bool isAnnotative(const OdDbObject* o) {
  OdDbAnnotativeObjectPEPtr pe = OdDbAnnotativeObjectPE::cast(o->queryX(OdDbAnnotativeObjectPE::desc()));
  return !pe.isNull() && pe->annotative(o);
}

bool listTextFont(const OdDbTextStyleTableRecord* style) {
  if (!style) return true;
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  style->font(typeface, bold, italic, charset, pitch);
  if (!typeface.isEmpty()) return listLine(ListText(58211, L"Font Name:"), typeface.c_str());
  const OdString files = odFormatWide(L"%s %s", style->fileName().c_str(), style->bigFontFileName().c_str()).c_str();
  return listLine(ListText(58233, L"Font file:"), files.c_str());
}

bool listTextPosition(const OdDbText* t) {
  struct Row {
    int id;
    const wchar_t* text;
    bool position;  // the position, else the alignment point
  };
  static const Row kTable[4][4] = {
      {{58239, L"Start Point:", true}, {58223, L"bottom/left point:", false}, {58221, L"mid/left point:", false},
       {58218, L"top/left point:", false}},
      {{58196, L"Center Point:", false}, {58224, L"bottom/center point:", false}, {58216, L"mid point:", false},
       {58219, L"top/center point:", false}},
      {{58217, L"end point:", false}, {58225, L"bottom/right point:", false}, {58222, L"mid/right point:", false},
       {58220, L"top/right point:", false}},
  };
  const int h = int(t->horizontalMode()), v = int(t->verticalMode());
  OdGePoint3d p = t->position(), a = t->alignmentPoint();
  if (h >= 0 && h <= 2 && v >= 0 && v <= 3) {
    const Row& r = kTable[h][v];
    return listUcsPoint(ListText(r.id, r.text), r.position ? p : a);
  }
  if (v != 0) return true;
  if (h == 3) return listUcsPoint(ListText(58213, L"aligned between point:"), p) && listUcsPoint(ListText(58214, L"and point:"), a);
  if (h == 4) return listUcsPoint(ListText(58216, L"mid point:"), a);
  if (h == 5) return listUcsPoint(ListText(58215, L"fit between point:"), p) && listUcsPoint(ListText(58214, L"and point:"), a);
  return true;
}

bool listTextHeight(const OdDbText* t) {
  const double h = t->height();
  if (!isAnnotative(t)) return listReal(ListText(58228, L"Height:"), -1, h);
  return listReal(ListText(58226, L"paper text height:"), -1, h) && listReal(ListText(58227, L"model text height:"), -1, h);
}

bool listTextGeneration(const OdDbTextStyleTableRecord* style, const OdDbText* t) {
  OdString words;
  if (t->isMirroredInX()) words = ListText(58234, L"Backward").text();
  if (t->isMirroredInY()) words = odFormatWide(L"%s %s", words.c_str(), ListText(58235, L"upside-down").text()).c_str();
  if (style && style->isVertical()) words = odFormatWide(L"%s %s", words.c_str(), ListText(58236, L"Vertical").text()).c_str();
  if (words.isEmpty()) words = ListText(58237, L"Normal").text();
  return listLine(ListText(58238, L"Generation:"), words.c_str());
}

// The text's style, or the drawing's standard style for a text whose
// style does not open (a drawing read without one): a listing that stops
// with an error would list nothing of the entities after it either.
OdDbTextStyleTableRecordPtr styleOf(const OdDbEntity* text, const OdDbObjectId& id) {
  OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(id.openObject().get());
  if (style.isNull() && text->database())
    style = OdDbTextStyleTableRecord::cast(text->database()->getTextStyleStandardId().openObject().get());
  return style;
}

OdString nameOf(const OdDbTextStyleTableRecordPtr& style) { return style.isNull() ? OdString() : style->getName(); }

}  // namespace

void HxadTextListPE::listDetails(const OdDbEntity* e) const {
  const OdDbText* t = OdDbText::cast(e).get();
  if (!t) return;
  OdDbTextStyleTableRecordPtr style = styleOf(t, t->textStyle());
  if (!listLine(ListText(58210, L"Text Style Name:"), nameOf(style).c_str())) return;
  if (!listAnnotative(t)) return;
  if (!listTextFont(style.get()) || !listTextPosition(t) || !listTextHeight(t)) return;
  if (!listLine(ListText(58229, L"Contents:"), t->textString().c_str())) return;
  OdGeVector3d n;
  ucsNormalVector(n);
  const bool inPlane = t->normal() == n;
  if (inPlane) {
    const double a = n.perpVector().angleTo(ucsXDir(), n);
    if (!listAngle(ListText(58230, L"Rotation angle:"), wrapAngle(t->rotation() - a))) return;
  }
  const int luprec = t->database() ? t->database()->getLUPREC() : 4;
  const OdString width = odFormatWide(L"%0.*f", luprec, t->widthFactor()).c_str();
  if (!listLine(ListText(58231, L"Relative X scale factor:"), width.c_str())) return;
  if (!listAngle(ListText(58232, L"Oblique angle:"), t->oblique())) return;
  if (!inPlane && !listDirection(ListText(58552, L"Extrusion direction relative to UCS: "), t->normal())) return;
  listTextGeneration(style.get(), t);
}

void HxadMTextListPE::listDetails(const OdDbEntity* e) const {
  const OdDbMText* t = OdDbMText::cast(e).get();
  if (!t) return;
  OdDbTextStyleTableRecordPtr style = styleOf(t, t->textStyle());
  if (!listLine(ListText(58210, L"Text Style Name:"), nameOf(style).c_str())) return;
  if (!listAnnotative(t)) return;
  OdGePoint3d location = t->location();
  if (!listUcsPoint(ListText(58270, L"Location:"), location)) return;
  if (!listReal(ListText(58271, L"Width:"), -1, t->width())) return;
  if (!listDirection(ListText(58272, L"Normal:"), t->normal())) return;
  if (!listAngle(ListText(58273, L"Rotation:"), t->rotation())) return;
  const double h = t->textHeight();
  if (isAnnotative(t)) {
    if (!listReal(ListText(58226, L"paper text height:"), -1, h)) return;
    if (!listReal(ListText(58227, L"model text height:"), -1, h)) return;
  } else if (!listReal(ListText(58274, L"Text height:"), -1, h)) {
    return;
  }
  wchar_t factor[64] = {0}, spacing[64] = {0};
  const double f = t->lineSpacingFactor();
  hxdbRToS2(f, 2, 6, factor, 0, 0);
  hxdbRToS2(f * h * 5.0 / 3.0, -1, -1, spacing, 0, 0);
  const OdString line = odFormatWide(L"%s ( %sx = %s)",
                                     t->lineSpacingStyle() == 1 ? ListText(58275, L"Multiple").text()
                                                                : ListText(58276, L"Exactly").text(),
                                     factor, spacing)
                            .c_str();
  if (!listLine(ListText(58277, L"Line spacing:"), line.c_str())) return;
  static const wchar_t* const kAttach[9] = {L"TopLeft",    L"TopCenter",    L"TopRight",
                                            L"MiddleLeft", L"MiddleCenter", L"MiddleRight",
                                            L"BottomLeft", L"BottomCenter", L"BottomRight"};
  const int at = int(t->attachment());
  const OdString attachment = at >= 1 && at <= 9 ? OdString(ListText(58277 + at, kAttach[at - 1]).text()) : OdString();
  if (!listLine(ListText(58287, L"Attachment:"), attachment.c_str())) return;
  static const wchar_t* const kFlow[5] = {L"LtoR", L"RtoL", L"TtoB", L"BtoT", L"By style"};
  const int flow = int(t->flowDirection());
  const OdString direction = flow >= 1 && flow <= 5 ? OdString(ListText(58288 + flow, kFlow[flow - 1]).text()) : OdString();
  if (!listLine(ListText(58288, L"Flow direction:"), direction.c_str())) return;
  listLine(ListText(58294, L"Contents:"), t->contents().c_str());
}

void HxadToleranceListPE::listDetails(const OdDbEntity* e) const {
  const OdDbFcf* f = OdDbFcf::cast(e).get();
  if (!f) return;
  OdGePoint3d location = f->location();
  if (!listUcsPoint(ListText(58300, L"Location:"), location)) return;
  if (!listLine(ListText(58301, L"Text value:"), f->text().c_str())) return;
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(f->dimensionStyle().openObject().get());
  listLine(ListText(58126, L"Dimension style:"), style.isNull() ? L"" : style->getName().c_str());
}

void HxadShapeListPE::listDetails(const OdDbEntity* e) const {
  const OdDbShape* s = OdDbShape::cast(e).get();
  if (!s) return;
  OdString file;
  OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(s->styleId().openObject().get());
  if (!style.isNull()) {
    file = style->fileName();
    if (!style->bigFontFileName().isEmpty())
      file = odFormatWide(L"%s %s", style->fileName().c_str(), style->bigFontFileName().c_str()).c_str();
  }
  const OdString from = odFormatWide(L"%s %s", ListText(58702, L"From file:").text(), file.c_str()).c_str();
  if (!listLine(s->name().c_str(), from.c_str())) return;
  OdGePoint3d origin = s->position();
  if (!listUcsPoint(ListText(58700, L"origin point "), origin)) return;
  if (!listReal(ListText(58684, L"Scale "), -1, s->size())) return;
  OdGeVector3d n;
  ucsNormalVector(n);
  if (s->normal() == n)
    listAngle(ListText(58701, L"rotation angle "), wrapAngle(s->rotation()));
  else
    listDirection(ListText(58552, L"Extrusion direction relative to UCS: "), s->normal());
}
