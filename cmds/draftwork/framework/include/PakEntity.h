// The preview entity: one temporary entity that stands for a set of
// source entities while a command drags them. It draws copies of the
// sources that allow it (and the sources themselves, under the
// transformation applied so far, where they do not), so the drawing is
// never changed by the preview. It is never added to a database.
#pragma once

#include <memory>

#include "DbEntity.h"
#include "GeMatrix3d.h"
#include "hxed.h"

class PakEntity : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(PakEntity);

  PakEntity();
  // Collects the entities of the host selection set; refresh non-zero
  // makes each transformation start from the source's current state.
  PakEntity(const ads_name selectionSet, int refresh);
  ~PakEntity() override;

  // The drawing SDK's heap holds preview entities.
  static void* operator new(size_t size);
  static void operator delete(void* p);

  // Collects the entities of an id array (last to first); false when none
  // could be opened.
  bool loadFromIds(const OdDbObjectIdArray& ids);
  // Makes the previews again from the stored sources and starts the
  // transformation again from identity; false without sources.
  bool rebuildClones();
  // Drops the previews and the sources.
  void releasePreviews();

  bool subWorldDraw(OdGiWorldDraw* pWd) const override;
  void subViewportDraw(OdGiViewportDraw* pVd) const override;
  OdResult subTransformBy(const OdGeMatrix3d& xform) override;

  // What the preview holds, for commands and their tests.
  unsigned int numPreviews() const { return m_previews.size(); }
  OdDbEntity* preview(unsigned int index) const { return m_previews[index].get(); }
  bool isClone(unsigned int index) const { return m_isClone[index] != 0; }
  const OdGeMatrix3d& transformation() const { return m_xform; }
  bool sourcesAreIds() const { return m_sourcesAreIds; }
  int refresh() const { return m_refresh; }

 protected:
  // Sources given as entities the caller owns (and keeps alive for as long
  // as the preview): clones of those that allow it, the others themselves.
  bool loadFromEntities(const OdArray<OdDbEntity*>& entities);

 private:
  struct Sources {
    OdDbObjectIdArray ids;
    OdArray<OdDbEntity*> entities;
  };
  bool collect(const OdDbObjectIdArray& idsLastFirst, bool makeVisible);
  void appendPreview(OdDbEntity* source, bool clonable, bool makeVisible);

  OdArray<OdRxObjectPtr> m_spare;
  // Owned clones, or the kept source entities held open.
  OdArray<OdDbEntityPtr> m_previews;
  std::unique_ptr<Sources> m_sources;
  bool m_sourcesAreIds = false;
  OdGeMatrix3d m_xform;
  OdArray<int> m_isClone;
  int m_refresh = 0;
};
typedef OdSmartPtr<PakEntity> PakEntityPtr;
