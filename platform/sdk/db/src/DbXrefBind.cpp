// Binding the records external references brought into a drawing: single
// records (with the dependent records they refer to) or all of one
// reference's, named "ref$N$name" or merged into the drawing's own records.
#include <map>
#include <set>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbLayerTable.h"
#include "DbImpl.h"
#include "DbMemoryFiler.h"
#include "DbSymbolTable.h"
#include "DbXrefMan.h"

namespace {

// A record a reference brought: dependent, named "ref|name".
bool isReferenceRecord(const OdDbSymbolTableRecord* rec) {
  return rec->isDependent() && rec->getName().find(L'|') > 0;
}

// The records of this drawing that an object refers to in its data (a
// layer names its linetype there, so that one is asked for).
void referencedIds(const OdDbObject* obj, std::vector<OdDbObjectId>& out) {
  OdDbDxfItemArray items;
  oddbFileOut(obj, items, OdDb::kCopyFiler);
  for (const auto& it : items)
    if (it.kind == OdDbDxfItem::kId && !it.id.isNull()) out.push_back(it.id);
  if (auto* layer = OdDbLayerTableRecord::cast(obj).get()) out.push_back(layer->linetypeObjectId());
  if (auto* complex = dynamic_cast<const OdDbComplexEntitySupport*>(obj)) {
    OdDbObjectIdArray subs;
    complex->subEntityIds(subs);
    for (const auto& id : subs)
      if (const OdDbObject* sub = oddbRawObject(id)) referencedIds(sub, out);
  }
}

// The reference's record for binding, or null when the id is none.
OdDbSymbolTableRecord* referenceRecord(OdDbDatabase* db, const OdDbObjectId& id) {
  OdDbSymbolTableRecord* rec = oddbRaw<OdDbSymbolTableRecord>(id);
  if (!rec || id.isErased() || id.database() != db || !isReferenceRecord(rec)) return nullptr;
  return rec;
}

// What the records to bind refer to, bound with them: a bound layer must
// not keep a linetype that goes when the reference is reloaded or
// detached. Reference blocks nested in them stay references.
std::vector<OdDbObjectId> withNested(OdDbDatabase* db, const OdDbObjectIdArray& ids) {
  std::vector<OdDbObjectId> order;
  std::set<OdDbObjectId> seen;
  std::vector<OdDbObjectId> work(ids.begin(), ids.end());
  while (!work.empty()) {
    OdDbObjectId id = work.front();
    work.erase(work.begin());
    if (!seen.insert(id).second) continue;
    order.push_back(id);
    OdDbSymbolTableRecord* rec = oddbRaw<OdDbSymbolTableRecord>(id);
    std::vector<OdDbObjectId> refs;
    referencedIds(rec, refs);
    if (auto* block = OdDbBlockTableRecord::cast(rec).get()) {
      OdDbObjectIdArray ents;
      block->getEntityIds(ents);
      for (const auto& e : ents)
        if (const OdDbObject* o = oddbRawObject(e)) referencedIds(o, refs);
    }
    for (const auto& r : refs) {
      if (seen.count(r) || r == rec->ownerId()) continue;
      OdDbSymbolTableRecord* nested = referenceRecord(db, r);
      if (!nested) continue;
      auto* block = OdDbBlockTableRecord::cast(nested).get();
      if (block && block->isFromExternalReference()) continue;
      work.push_back(r);
    }
  }
  return order;
}

// Everything that refers to a merged record refers to its target instead;
// the merged records and what they own are left to be erased.
void redirect(OdDbDatabase* db, const std::map<OdDbObjectId, OdDbObjectId>& merged) {
  OdDbObjectIdArray all;
  db->getAllObjectIds(all);
  for (const auto& id : all) {
    OdDbObject* o = oddbRawObject(id);
    if (!o || merged.count(id) || merged.count(o->ownerId())) continue;
    OdDbDxfItemArray items;
    oddbFileOut(o, items, OdDb::kCopyFiler);
    bool changed = false;
    for (auto& it : items) {
      if (it.kind != OdDbDxfItem::kId) continue;
      auto m = merged.find(it.id);
      if (m == merged.end()) continue;
      it.id = m->second;
      changed = true;
    }
    auto* layer = OdDbLayerTableRecord::cast(o).get();
    auto lt = layer ? merged.find(layer->linetypeObjectId()) : merged.end();
    if (!changed && lt == merged.end()) continue;
    OdDbObjectPtr w;
    if (id.openObject(w, OdDb::kForWrite, false) != eOk) continue;
    if (changed) {
      OdDbObjectId owner = w->ownerId();
      w->assertWriteEnabled();  // the before-image for undo
      oddbFileIn(w, items, OdDb::kCopyFiler);
      OdDbObjectInternals::setOwnerRaw(w, owner);
    }
    if (lt != merged.end()) OdDbLayerTableRecord::cast(w)->setLinetypeObjectId(lt->second);
  }
}

void eraseRecord(const OdDbObjectId& id) {
  OdDbObjectPtr rec;
  if (id.openObject(rec, OdDb::kForWrite, false) != eOk) return;
  if (auto* block = OdDbBlockTableRecord::cast(rec).get()) {
    OdDbObjectIdArray ents;
    block->getEntityIds(ents);
    for (const auto& e : ents) {
      OdDbObjectPtr ent;
      if (e.openObject(ent, OdDb::kForWrite, false) == eOk) ent->erase();
    }
  }
  rec->erase();
}

}  // namespace

OdResult hxdbBindSymbolTableRecords(OdDbDatabase* pDb, const OdDbObjectIdArray& ids, bool insertBind) {
  if (!pDb || ids.isEmpty()) return eInvalidInput;
  for (const auto& id : ids)
    if (!referenceRecord(pDb, id)) return eInvalidInput;
  std::map<OdDbObjectId, OdDbObjectId> merged;
  try {
    for (const auto& id : withNested(pDb, ids)) {
      OdDbSymbolTableRecordPtr rec;
      {
        OdDbObjectPtr o;
        OdResult r = id.openObject(o, OdDb::kForWrite, false);
        if (r != eOk) return r;
        rec = OdDbSymbolTableRecord::cast(o);
      }
      OdDbSymbolTablePtr table = OdDbSymbolTable::cast(rec->ownerId().openObject());
      if (table.isNull()) return eInvalidInput;
      // "ref|name" (or "outer|inner|name" from a nested reference).
      const OdString name = rec->getName();
      OdString bound;
      if (insertBind) {
        OdString rest = name.mid(name.reverseFind(L'|') + 1);
        OdDbObjectId existing = table->getAt(rest, false);
        if (!existing.isNull() && existing != id) {
          merged[id] = existing;
          continue;
        }
        bound = rest;
      } else {
        for (int n = 0; bound.isEmpty() || table->has(bound); ++n) {
          OdString mark(odFormatWide(L"$%d$", n).c_str());
          bound = name;
          bound.replace(L"|", mark.c_str());
        }
      }
      OdResult r = rec->setName(bound);
      if (r != eOk) return r;
      rec->setFlags(OdInt16(rec->flags() & ~(16 | 32)));
    }
    if (!merged.empty()) {
      redirect(pDb, merged);
      for (const auto& m : merged) eraseRecord(m.first);
    }
  } catch (const OdError& e) {
    return e.code();
  }
  return eOk;
}
