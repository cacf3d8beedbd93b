// The overlap compare engine: two sets of planar curves, each moved so
// that its reference point lies at the origin, compared curve by curve;
// what only the base set has, what only the compare set has and what both
// share become new entities of three classes, inserted into a drawing at a
// point or written to a new drawing file.
#pragma once

#include <memory>
#include <vector>

#include "CmColor.h"
#include "DbObjectId.h"
#include "GePoint3d.h"
#include "OdArray.h"
#include "OdString.h"
#include "SmartPtr.h"

class OdDbDatabase;
class OdDbEntity;
class OdGeCurve3d;
typedef OdArray<OdDbObjectId> OdDbObjectIdArray;

// Classes of the result.
enum { kOcmpBaseOnly = 0, kOcmpCompareOnly = 1, kOcmpCommon = 2 };

struct OcmpSettings {
  OdCmColor colours[3];
  OdDbObjectId linetypeIds[3];
  OdDbObjectId layerIds[3];
  OdDbDatabase* database = nullptr;

  // The defaults of a drawing (yellow, red and grey, Continuous, CLAYER).
  void setDefaults(OdDbDatabase* db);
  // The drawing's "HXAD_OCMP" record over the defaults.
  void loadFromDrawing();
  // Writes what differs from the defaults, or removes the record.
  void saveToDrawing();
};

// Parameter intervals of a curve covered by the other set.
struct OverlapIntervals {
  std::vector<double> starts, ends;
  bool whole = false;
};

class CHxOverlapEnt {
 public:
  explicit CHxOverlapEnt(OdGeCurve3d* curve) : m_curve(curve) {}
  virtual ~CHxOverlapEnt();
  CHxOverlapEnt(const CHxOverlapEnt&) = delete;
  CHxOverlapEnt& operator=(const CHxOverlapEnt&) = delete;

  virtual OdGeCurve3d* curve() const { return m_curve; }
  virtual OdSmartPtr<OdDbEntity> createPart(double from, double to) const = 0;
  virtual OdSmartPtr<OdDbEntity> createWhole() const = 0;
  virtual bool calcOverlap(CHxOverlapEnt* other, OverlapIntervals& thisResult, OverlapIntervals& otherResult) = 0;

  void compareWith(CHxOverlapEnt* other);
  // Appends the uncovered pieces to remainder and, for a base curve, the
  // covered runs to common.
  void splitByOverlap(std::vector<OdSmartPtr<OdDbEntity>>& remainder,
                      std::vector<OdSmartPtr<OdDbEntity>>* common) const;
  bool isWhole() const { return m_whole; }
  const std::vector<double>& starts() const { return m_starts; }
  const std::vector<double>& ends() const { return m_ends; }

 private:
  void merge(const OverlapIntervals& result);
  std::vector<double> m_starts, m_ends;
  bool m_whole = false;
  OdGeCurve3d* m_curve;
};

// The object for a curve (line segment, circular or elliptical arc,
// composite), or null for another kind.
std::unique_ptr<CHxOverlapEnt> createOverlapEnt(OdGeCurve3d* curve);
void collectOverlapEnts(const OdDbObjectIdArray& ids, const OdGePoint3d& referencePoint,
                        std::vector<std::unique_ptr<CHxOverlapEnt>>& entsOut);

bool runOverlapCompare(OcmpSettings& settings, const OdDbObjectIdArray& baseIds, const OdGePoint3d& basePoint,
                       const OdDbObjectIdArray& compareIds, const OdGePoint3d& comparePoint, bool toFile,
                       const OdGePoint3d& insertionPoint, const OdString& outputPath);

// The colour chunk of the settings record, and its reading; reading
// answers false for a chunk that does not hold a colour.
std::vector<unsigned char> ocmpColourChunk(const OdCmColor& colour);
bool ocmpColourFromChunk(const unsigned char* data, size_t size, OdCmColor& colour);
