#include "CommandSSGetFilter.h"

#include <algorithm>
#include <map>

#include "DbAttribute.h"
#include "DbBlockReference.h"
#include "DbEntity.h"
#include "DbText.h"
#include "GeMatrix3d.h"
#include "HxApDocManager.h"
#include "RxClass.h"
#include "RxCommand.h"

namespace {

std::map<HxApDocument*, OdArray<CCommandSSGetFilterReactor*>>& filterMap() {
  static std::map<HxApDocument*, OdArray<CCommandSSGetFilterReactor*>> s_map;
  return s_map;
}

bool isTable(const OdDbObject* obj) {
  for (OdRxClass* c = obj->isA(); c; c = c->myParent())
    if (c->name() == L"OdDbTable") return true;
  return false;
}

// A single-line text that looks like the attribute.
OdDbEntityPtr textFromAttribute(const OdDbAttribute* att) {
  OdSmartPtr<OdDbText> text = OdDbText::createObject();
  // Defaults first, so that placing the text in the drawing keeps the
  // attribute's colour set below.
  if (att->database()) text->setDatabaseDefaults(att->database());
  text->setPosition(att->position());
  text->setTextString(att->textString());
  text->setTextStyle(att->textStyle());
  text->setHeight(att->height());
  text->setRotation(att->rotation());
  text->setColor(att->color());
  text->setAlignmentPoint(att->alignmentPoint());
  text->setOblique(att->oblique());
  text->setWidthFactor(att->widthFactor());
  text->setHorizontalMode(att->horizontalMode());
  text->setVerticalMode(att->verticalMode());
  text->setNormal(att->normal());
  text->setThickness(att->thickness());
  text->mirrorInX(att->isMirroredInX());
  text->mirrorInY(att->isMirroredInY());
  return OdDbEntityPtr(text);
}

}  // namespace

CCommandSSGetFilterReactor::~CCommandSSGetFilterReactor() {
  for (const OdDbObjectId& id : m_copies) {
    OdDbObjectPtr obj = id.openObject(OdDb::kForWrite);
    if (obj.isNull()) continue;
    obj->erase();
  }
  m_nestedPicks.clear();
}

void CCommandSSGetFilterReactor::ssgetAddFilter(int, HxEdSelectionSetService& service, const OdDbObjectIdArray& current,
                                                const OdDbObjectIdArray& added) {
  if (!m_owner) return;
  OdDbObjectIdArray removed;
  OdArray<int> toRemove;
  for (int i = 0; i < int(added.size()); ++i) {
    const OdDbObjectId id = added[i];
    if (std::find(m_copies.begin(), m_copies.end(), id) != m_copies.end() || m_owner->isObjectRejected(id)) {
      toRemove.push_back(i);
      removed.push_back(id);
      continue;
    }
    OdDbObjectPtr obj = id.openObject();
    if (obj.isNull() || !obj->isKindOf(OdDbBlockReference::desc()) || obj->isKindOf(OdDbMInsertBlock::desc()) ||
        isTable(obj.get()))
      continue;
    obj.release();
    resbuf* desc = nullptr;
    if (service.ssNameX(true, i, desc) != RTNORM || !desc) {
      odutRelRb(desc);
      continue;
    }
    // Elements in order, to find the run of four 3D points and the third
    // element.
    std::vector<resbuf*> items;
    for (resbuf* rb = desc; rb; rb = rb->rbnext) items.push_back(rb);
    for (size_t k = 0; k + 3 < items.size(); ++k) {
      if (items[k]->restype != RT3DPOINT || items[k + 1]->restype != RT3DPOINT ||
          items[k + 2]->restype != RT3DPOINT || items[k + 3]->restype != RT3DPOINT)
        continue;
      auto vec = [&](size_t j) {
        return OdGeVector3d(items[j]->resval.rpoint[0], items[j]->resval.rpoint[1], items[j]->resval.rpoint[2]);
      };
      OdGeVector3d xAxis = vec(k), yAxis = vec(k + 1), zAxis = vec(k + 2);
      OdGePoint3d origin(items[k + 3]->resval.rpoint[0], items[k + 3]->resval.rpoint[1],
                         items[k + 3]->resval.rpoint[2]);
      OdDbObjectId nestedId;
      if (items.size() < 3 || items[2]->restype != RTENAME ||
          oddbGetObjectId(nestedId, items[2]->resval.rlname) != eOk || nestedId.isNull()) {
        k += 3;
        continue;
      }
      OdDbObjectIdArray& picked = m_nestedPicks[id];
      if (std::find(picked.begin(), picked.end(), nestedId) != picked.end()) {
        toRemove.push_back(i);
        break;
      }
      picked.push_back(nestedId);
      OdDbEntityPtr nested = OdDbEntity::cast(nestedId.openObject().get());
      if (nested.isNull()) {
        k += 3;
        continue;
      }
      OdDbEntityPtr copy;
      if (const OdDbAttribute* att = dynamic_cast<const OdDbAttribute*>(nested.get()))
        copy = textFromAttribute(att);
      else
        copy = OdDbEntity::cast(nested->clone().get());
      nested.release();
      if (copy.isNull()) break;
      OdGeMatrix3d m;
      m.setCoordSystem(origin, xAxis, yAxis, zAxis);
      copy->transformBy(m);
      OdDbObjectId copyId = appendToCurrentSpace(copy, nullptr, true);
      // A copy that cannot be placed leaves the user's pick as it was.
      if (copyId.isNull()) break;
      {
        m_copies.push_back(copyId);
        ads_name name;
        oddbGetAdsName(name, copyId);
        resbuf* add = odutBuildList(RTLB, RTSHORT, 4, RTENAME, name, RTLONG, OdInt32(0), RTLE, 0);
        service.add(add, nullptr, false);
        odutRelRb(add);
      }
      toRemove.push_back(i);
      break;
    }
    odutRelRb(desc);
  }
  service.remove(toRemove);
  m_owner->onSelectionAdded(current, added, removed);
}

void CCommandSSGetFilterReactor::ssgetAddFailed(int mode, void* service, const OdDbObjectIdArray& current,
                                                const OdDbObjectIdArray& failed, void* points) {
  if (m_owner) m_owner->onSelectionAddFailed(mode, service, current, failed, points);
}

void addSSgetFilterInputContextReactor(HxApDocument* doc, CCommandSSGetFilterReactor* filter) {
  if (!doc || !filter) return;
  auto& list = filterMap()[doc];
  if (std::find(list.begin(), list.end(), filter) != list.end()) return;
  list.push_back(filter);
  if (doc->inputPointManager()) doc->inputPointManager()->addInputContextReactor(filter);
}

void removeSSgetFilterInputContextReactor(HxApDocument* doc, CCommandSSGetFilterReactor* filter) {
  auto it = filterMap().find(doc);
  if (it == filterMap().end()) return;
  auto& list = it->second;
  auto pos = std::find(list.begin(), list.end(), filter);
  if (pos == list.end()) return;
  list.erase(pos);
  if (list.empty()) filterMap().erase(it);
  if (doc && doc->inputPointManager()) doc->inputPointManager()->removeInputContextReactor(filter);
}

OdArray<CCommandSSGetFilterReactor*> ssgetFiltersOf(HxApDocument* doc) {
  auto it = filterMap().find(doc);
  return it == filterMap().end() ? OdArray<CCommandSSGetFilterReactor*>() : it->second;
}
