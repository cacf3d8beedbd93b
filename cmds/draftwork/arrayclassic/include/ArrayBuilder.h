// The classic array: independent copies of a selection in a grid of rows
// and columns (rectangular) or around a centre (polar), added to the
// current space. The commands that ask the user (-ARRAY, ARRAYCLASSIC,
// 3DARRAY) fill a parameter record and hand it with their selection to a
// short-lived builder, run it once and destroy it.
#pragma once

#include "GeMatrix3d.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "RxSelectSet.h"
#include "resbuf.h"

struct sRectArrayParam {
  OdInt32 rows;
  OdInt32 columns;
  double rowSpacing;
  double columnSpacing;
  double angle;  // degrees, counter-clockwise when ANGDIR is 0
  bool hasAngle;  // false: the rows turn by SNAPANG
};

struct sPolarArrayParam {
  OdGePoint3d center;     // UCS
  OdGePoint3d basePoint;  // UCS
  double fillAngle;
  double itemAngle;       // degrees, positive counter-clockwise about the UCS Z axis
  bool rotateItems;
  bool useObjectBasePoint;
  OdInt32 itemCount;      // the source objects included
};

class CArrayBuilder {
 public:
  CArrayBuilder();
  ~CArrayBuilder();
  CArrayBuilder(const CArrayBuilder&) = delete;
  CArrayBuilder& operator=(const CArrayBuilder&) = delete;

  // Makes the copies: rectangular (true) with a sRectArrayParam, polar with
  // a sPolarArrayParam. The builder takes over the host selection set (the
  // caller may take it back with selection().detach()). 5100, 5000 for a
  // null record or a clone that gave nothing, -5001 when a clone or a
  // conversion fails, -5002 on a user break (copies made stay).
  int run(bool rectangular, const void* record, const ads_name selection);
  // The same with the mode as an integer flag (1 rectangular, 0 polar).
  int run(int mode, const void* record, const ads_name selection) { return run(mode != 0, record, selection); }

  RxSelectSet& selection() { return m_selection; }

 private:
  int prepareTransforms();
  int copyRectangular();
  int copyPolar();
  int copyPolarRotated();
  int copyPolarTranslated();
  void resolveBasePoint();
  // Clones the selection into the current space and transforms each new
  // object (viewports keep their custom scale).
  int cloneAndTransform(const OdGeMatrix3d& xform, bool inTransaction);

  RxSelectSet m_selection;
  bool m_isRectangular = true;
  bool m_hasAngle = false;
  OdInt32 m_rows = 0, m_columns = 0;
  double m_rowSpacing = 0, m_columnSpacing = 0;
  double m_angle = 0;
  OdGeMatrix3d m_angleRotation;
  OdGeMatrix3d m_snapRotation;
  OdGePoint3d m_center;
  OdGePoint3d m_basePoint;
  OdInt32 m_itemCount = 0;
  double m_fillAngle = 0;
  double m_itemAngle = 0;
  bool m_rotateItems = true;
  bool m_useObjectBasePoint = true;
  OdGeVector3d m_polarAxis;
  bool m_protocolRegistered = false;
};

// The name the draw commands know the builder by.
typedef CArrayBuilder ClassicArrayEngine;
