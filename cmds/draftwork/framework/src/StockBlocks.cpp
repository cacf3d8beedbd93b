#include "StockBlocks.h"

#include <cwctype>
#include <vector>

#include "DbArc.h"
#include "DbAttributeDefinition.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbDatabase.h"
#include "DbHostAppServices.h"
#include "DbLine.h"
#include "DbPolyline.h"
#include "DbSolid.h"
#include "GePoint2d.h"
#include "HxApDocManager.h"
#include "NamedObjects.h"
#include "ResText.h"

namespace {

struct ArrowRow {
  const wchar_t* name;
  const wchar_t* listName;
};

const ArrowRow kArrows[20] = {
    {L"", L""},
    {L"_ClosedBlank", L"_CLOSEDBLANK"},
    {L"_Closed", L"_CLOSED"},
    {L"_Dot", L"_DOT"},
    {L"_ArchTick", L"_ARCHTICK"},
    {L"_Oblique", L"_OBLIQUE"},
    {L"_Open", L"_OPEN"},
    {L"_Origin", L"_ORIGIN"},
    {L"_Origin2", L"_ORIGIN2"},
    {L"_Open90", L"_OPEN90"},
    {L"_Open30", L"_OPEN30"},
    {L"_DotSmall", L"_DOTSMALL"},
    {L"_DotBlank", L"_DOTBLANK"},
    {L"_Small", L"_SMALL"},
    {L"_BoxBlank", L"_BOXBLANK"},
    {L"_BoxFilled", L"_BOXFILLED"},
    {L"_DatumBlank", L"_DATUMBLANK"},
    {L"_DatumFilled", L"_DATUMFILLED"},
    {L"_Integral", L"_INTEGRAL"},
    {L"_None", L"_NONE"},
};

// The display names, by number (each its own literal for the resource
// library).
CString arrowDisplayText(int number) {
  switch (number) {
    case 0: return ResText(22846, L"实心闭合").load();
    case 1: return ResText(22847, L"空心闭合").load();
    case 2: return ResText(22848, L"闭合").load();
    case 3: return ResText(22849, L"点").load();
    case 4: return ResText(22850, L"建筑标记").load();
    case 5: return ResText(22851, L"倾斜").load();
    case 6: return ResText(22852, L"打开").load();
    case 7: return ResText(22853, L"原点").load();
    case 8: return ResText(22854, L"原点 2").load();
    case 9: return ResText(22855, L"打开90").load();
    case 10: return ResText(22856, L"打开30").load();
    case 11: return ResText(22857, L"小点").load();
    case 12: return ResText(22858, L"空心点").load();
    case 13: return ResText(22859, L"小").load();
    case 14: return ResText(22860, L"空心框").load();
    case 15: return ResText(22861, L"实心框").load();
    case 16: return ResText(22862, L"空心基准三角形").load();
    case 17: return ResText(22863, L"实心基准三角形").load();
    case 18: return ResText(22864, L"积分").load();
    case 19: return ResText(22865, L"无").load();
    default: return CString();
  }
}

OdDbDatabase* currentDatabase() {
  HxApDocument* doc = hxDocManagerPtr()->curDocument();
  return doc ? doc->database() : nullptr;
}

// Builds the entities of one block with the properties every stock
// arrowhead entity gets: layer 0, colour ByBlock, linetype BYBLOCK, the
// lineweight, then the geometry, then transparency ByBlock.
class ArrowBuilder {
 public:
  explicit ArrowBuilder(OdDbDatabase* db)
      : m_layer0(db->getLayerZeroId()), m_byBlock(db->getLinetypeByBlockId()) {}

  void line(double x0, double y0, double x1, double y1) {
    OdSmartPtr<OdDbLine> l = OdDbLine::createObject();
    common(l.get(), OdDb::kLnWtByBlock);
    l->setStartPoint(OdGePoint3d(x0, y0, 0));
    l->setEndPoint(OdGePoint3d(x1, y1, 0));
    finish(l.get());
  }
  void circle(double radius) {
    OdSmartPtr<OdDbCircle> c = OdDbCircle::createObject();
    common(c.get(), OdDb::kLnWtByBlock);
    c->setCenter(OdGePoint3d(0, 0, 0));
    c->setNormal(OdGeVector3d(0, 0, 1));
    c->setRadius(radius);
    finish(c.get());
  }
  void arc(double cx, double cy, double radius, double start, double end) {
    OdSmartPtr<OdDbArc> a = OdDbArc::createObject();
    common(a.get(), OdDb::kLnWtByBlock);
    a->setCenter(OdGePoint3d(cx, cy, 0));
    a->setRadius(radius);
    a->setStartAngle(start);
    a->setEndAngle(end);
    finish(a.get());
  }
  // A polyline of two vertices with the same bulge and width.
  void polyline(double x0, double y0, double x1, double y1, double bulge, double width, bool closed) {
    OdSmartPtr<OdDbPolyline> p = OdDbPolyline::createObject();
    common(p.get(), OdDb::kLnWtByLayer);
    p->addVertexAt(0, OdGePoint2d(x0, y0), bulge, width, width);
    p->addVertexAt(1, OdGePoint2d(x1, y1), bulge, width, width);
    p->setClosed(closed);
    p->setConstantWidth(width);
    finish(p.get());
  }
  void solid(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGePoint3d& d) {
    OdSmartPtr<OdDbSolid> s = OdDbSolid::createObject();
    common(s.get(), OdDb::kLnWtByLayer);
    s->setPointAt(0, a);
    s->setPointAt(1, b);
    s->setPointAt(2, c);
    s->setPointAt(3, d);
    finish(s.get());
  }

  std::vector<OdDbEntityPtr> entities;

 private:
  void common(OdDbEntity* e, OdDb::LineWeight weight) {
    e->setLayer(m_layer0);
    e->setColorIndex(0);
    e->setLinetype(m_byBlock);
    e->setLineWeight(weight);
  }
  void finish(OdDbEntity* e) {
    e->setTransparency(OdCmTransparency(OdCmTransparency::kByBlock));
    entities.push_back(OdDbEntityPtr(e));
  }
  OdDbObjectId m_layer0;
  OdDbObjectId m_byBlock;
};

void closedArrowLines(ArrowBuilder& b) {
  b.line(-1, 0.1667, 0, 0);
  b.line(-1, -0.1667, 0, 0);
  b.line(-1, 0.1667, -1, -0.1667);
}

void buildArrow(int number, ArrowBuilder& b) {
  switch (number) {
    case 1: closedArrowLines(b); break;
    case 2: closedArrowLines(b); b.line(0, 0, -1, 0); break;
    case 3: b.polyline(-0.25, 0, 0.25, 0, 1.0, 0.5, true); b.line(-0.5, 0, -1, 0); break;
    case 4: b.polyline(-0.5, -0.5, 0.5, 0.5, 0.0, 0.15, false); break;
    case 5: b.line(-0.5, -0.5, 0.5, 0.5); break;
    case 6: b.line(-1, 0.1667, 0, 0); b.line(-1, -0.1667, 0, 0); b.line(0, 0, -1, 0); break;
    case 7: b.circle(0.5); b.line(0, 0, -1, 0); break;
    case 8: b.circle(0.5); b.circle(0.25); b.line(-0.5, 0, -1, 0); break;
    case 9: b.line(-0.5, 0.5, 0, 0); b.line(0, 0, -0.5, -0.5); b.line(0, 0, -1, 0); break;
    case 10: b.line(-1, 0.2679, 0, 0); b.line(0, 0, -1, -0.2679); b.line(0, 0, -1, 0); break;
    case 11: b.polyline(-0.0625, 0, 0.0625, 0, 1.0, 0.5, true); break;
    case 12: b.circle(0.5); b.line(-0.5, 0, -1, 0); break;
    case 13: b.circle(0.25); break;
    case 14:
      b.line(-0.5, -0.5, 0.5, -0.5);
      b.line(0.5, -0.5, 0.5, 0.5);
      b.line(0.5, 0.5, -0.5, 0.5);
      b.line(-0.5, 0.5, -0.5, -0.5);
      b.line(-0.5, 0, -1, 0);
      break;
    case 15:
      b.solid(OdGePoint3d(-0.5, 0.5, 0), OdGePoint3d(0.5, 0.5, 0), OdGePoint3d(-0.5, -0.5, 0), OdGePoint3d(0.5, -0.5, 0));
      b.line(-0.5, 0, -1, 0);
      break;
    case 16: b.line(0, 0.5774, -1, 0); b.line(-1, 0, 0, -0.5774); b.line(0, -0.5774, 0, 0.5774); break;
    case 17:
      b.solid(OdGePoint3d(0, 0.5774, 0), OdGePoint3d(-1, 0, 0), OdGePoint3d(0, -0.5774, 0), OdGePoint3d(0, -0.5774, 0));
      break;
    case 18:
      b.arc(0.4449, -0.0913, 0.4542, 1.780235837034216, 2.9321531433504737);
      b.arc(-0.4449, 0.0913, 0.4542, 4.921828490624009, 6.073745796940266);
      break;
    default: break;  // 19: an empty block
  }
}

// Makes a block record of the entities and adds it to the current
// drawing's block table.
OdDbObjectId addBlock(const OdString& name, std::vector<OdDbEntityPtr>& entities, OdDbDatabase* unitsFrom) {
  OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::createObject();
  record->setName(name);
  record->setPathName(OdString());
  if (unitsFrom) record->setBlockInsertUnits(unitsFrom->insunits());
  // The record is made a member of the drawing first, so that its entities
  // join the drawing with it.
  OdDbObjectId id;
  if (!addBlockRecord(record, id)) return OdDbObjectId();
  OdDbBlockTableRecordPtr open = oddbOpen<OdDbBlockTableRecord>(id, OdDb::kForWrite);
  if (open.isNull()) return id;
  for (OdDbEntityPtr& e : entities) open->appendOdDbEntity(e.get());
  entities.clear();
  return id;
}

}  // namespace

const wchar_t* stockArrowBlockName(int number) { return number >= 0 && number < 20 ? kArrows[number].name : nullptr; }

const wchar_t* stockArrowListName(int number) {
  return number >= 0 && number < 20 ? kArrows[number].listName : nullptr;
}

OdDbObjectId getStockArrowBlockId(int number) {
  OdDbDatabase* db = currentDatabase();
  if (!db || number < 1 || number > 19) return OdDbObjectId();
  OdString name = kArrows[number].name;
  if (hasBlockNamed(name, db)) return getBlockIdByName(name);
  ArrowBuilder b(db);
  buildArrow(number, b);
  return addBlock(name, b.entities, nullptr);
}

CString arrowBlockDisplayName(const OdString& blockName) {
  if (blockName.isEmpty()) return arrowDisplayText(0);
  for (int i = 1; i < 20; ++i)
    if (blockName.compareNoCase(kArrows[i].name) == 0) return arrowDisplayText(i);
  return CString(blockName.c_str());
}

// ---------------------------------------------------------------------------
// Predefined callout blocks

namespace {

const wchar_t* const kPredef[6] = {L"_DetailCallout", L"_TagSlot", L"_TagCircle",
                                   L"_TagBox",        L"_TagHexagon", L"_TagTriangle"};

// Imperial value or metric value.
struct Size {
  double imperial, metric;
  double of(bool m) const { return m ? metric : imperial; }
};

// New entities take the drawing's current settings first; what the block
// fixes is set over them.
void setByBlock(OdDbEntity* e) {
  e->setDatabaseDefaults(oddbHostApplicationServices()->workingDatabase());
  OdCmColor c;
  c.setColorIndex(0);
  e->setColor(c);
}

OdDbEntityPtr attribute(bool metric, Size px, Size py, Size ay, const OdString& text, const OdString& tag,
                        const OdString& prompt, Size height) {
  OdSmartPtr<OdDbAttributeDefinition> a = OdDbAttributeDefinition::createObject();
  setByBlock(a.get());
  a->setPosition(OdGePoint3d(px.of(metric), py.of(metric), 0));
  a->setTextString(text);
  a->setTag(tag);
  a->setPrompt(prompt);
  a->setHorizontalMode(OdDb::kTextCenter);
  a->setAlignmentPoint(OdGePoint3d(0, ay.of(metric), 0));
  a->setHeight(height.of(metric));
  return OdDbEntityPtr(a);
}

OdDbEntityPtr tagAttribute(bool metric) {
  return attribute(metric, {-0.40625, -1.3}, {-0.046875, -1.5}, {-0.046875, -1.5}, L"TAGNUMBER", L"TAGNUMBER",
                   ResText(22845, L"输入标记编号").load(), {0.09375, 3});
}

OdDbEntityPtr closedPolyline(const std::vector<OdGePoint2d>& pts) {
  OdSmartPtr<OdDbPolyline> p = OdDbPolyline::createObject();
  setByBlock(p.get());
  p->setNormal(OdGeVector3d(0, 0, 1));
  for (unsigned i = 0; i < pts.size(); ++i) p->addVertexAt(i, pts[i]);
  p->setClosed(true);
  return OdDbEntityPtr(p);
}

OdDbEntityPtr circleOf(double cx, double cy, double r) {
  OdSmartPtr<OdDbCircle> c = OdDbCircle::createObject();
  setByBlock(c.get());
  c->setCenter(OdGePoint3d(cx, cy, 0));
  c->setNormal(OdGeVector3d(0, 0, 1));
  c->setRadius(r);
  return OdDbEntityPtr(c);
}

OdDbEntityPtr lineOf(double x0, double y0, double x1, double y1) {
  OdSmartPtr<OdDbLine> l = OdDbLine::createObject();
  setByBlock(l.get());
  l->setStartPoint(OdGePoint3d(x0, y0, 0));
  l->setEndPoint(OdGePoint3d(x1, y1, 0));
  return OdDbEntityPtr(l);
}

OdDbEntityPtr arcOf(double cx, double cy, double r, double a0, double a1) {
  OdSmartPtr<OdDbArc> a = OdDbArc::createObject();
  setByBlock(a.get());
  a->setCenter(OdGePoint3d(cx, cy, 0));
  a->setNormal(OdGeVector3d(0, 0, 1));
  a->setRadius(r);
  a->setStartAngle(a0);
  a->setEndAngle(a1);
  return OdDbEntityPtr(a);
}

std::vector<OdDbEntityPtr> predefEntities(unsigned number, bool m) {
  const double pi = 3.14159265358979323846;
  double k = m ? 32.0 : 1.0;  // only for values that scale exactly
  std::vector<OdDbEntityPtr> e;
  switch (number) {
    case 0: {
      double r = m ? 8 : 0.25;
      e.push_back(circleOf(0, 0, r));
      e.push_back(lineOf(r, 0, -r, 0));
      e.push_back(attribute(m, {-0.140625, -4.5}, {0.0208333, 1}, {0.0208333, 1}, ResText(22842, L"视图编号").load(),
                            ResText(22842, L"视图编号").load(), ResText(22843, L"输入视图编号").load(), {0.09375, 3}));
      e.push_back(attribute(m, {-0.140625, -4.5}, {-0.15625, -6}, {-0.15625, -6}, L"图纸编号", L"图纸编号",
                            L"输入图纸编号", {0.09375, 3}));
      break;
    }
    case 1: {
      double c = 0.125 * k;
      e.push_back(arcOf(-c, 0, c, pi / 2, 3 * pi / 2));
      e.push_back(arcOf(c, 0, c, 3 * pi / 2, pi / 2));
      e.push_back(lineOf(-c, c, c, c));
      e.push_back(lineOf(-c, -c, c, -c));
      e.push_back(tagAttribute(m));
      break;
    }
    case 2:
      e.push_back(circleOf(0, 0, 0.125 * k));
      e.push_back(tagAttribute(m));
      break;
    case 3: {
      double c = 0.125 * k;
      e.push_back(closedPolyline({{-c, c}, {c, c}, {c, -c}, {-c, -c}}));
      e.push_back(tagAttribute(m));
      break;
    }
    case 4:
      if (m)
        e.push_back(closedPolyline({{-4.6188, 0}, {-2.3094, 4}, {2.3094, 4}, {4.6188, 0}, {2.3094, -4}, {-2.3094, -4}}));
      else
        e.push_back(closedPolyline({{-0.144338, 0},
                                    {-0.0721688, 0.125},
                                    {0.0721688, 0.125},
                                    {0.144338, 0},
                                    {0.0721688, -0.125},
                                    {-0.0721688, -0.125}}));
      e.push_back(tagAttribute(m));
      break;
    case 5:
      if (m)
        e.push_back(closedPolyline({{-6.9282, -4}, {0, 8}, {6.9282, -4}}));
      else
        e.push_back(closedPolyline({{-0.216506, -0.125}, {0, 0.25}, {0.216506, -0.125}}));
      e.push_back(tagAttribute(m));
      break;
    default: break;
  }
  return e;
}

}  // namespace

const wchar_t* predefBlockName(unsigned number) { return number < 6 ? kPredef[number] : nullptr; }

OdDbObjectId getPredefBlockId(unsigned number) {
  OdDbDatabase* working = oddbHostApplicationServices()->workingDatabase();
  if (!working || number > 5) return OdDbObjectId();
  OdString name = kPredef[number];
  if (hasBlockNamed(name, currentDatabase())) return getBlockIdByName(name);
  bool metric = working->getMEASUREMENT() == 1;
  std::vector<OdDbEntityPtr> entities = predefEntities(number, metric);
  return addBlock(name, entities, working);
}
