// The joiners of arcs and of elliptical arcs: they extend the source
// counter-clockwise over the selected arcs of its circle (or ellipse),
// erase what they joined and close the source into a circle (or a closed
// ellipse) when the arcs go all the way round. Their selection offers
// cLose, which closes the source at once.
#pragma once

#include "JoinFactory.h"

class OdDbArc;
class OdDbEllipse;

class CJoinCircle : public CJoinFactory {
 public:
  explicit CJoinCircle(JoinKind kind);
  ~CJoinCircle() override;

  // The selection loop with cLose; 5100 when ended with Enter after at
  // least one pass, else -5001 (also after cLose).
  int selectArcs(const wchar_t* prompt);
  // A keyword typed at the first prompt; true when the source was closed.
  bool applyKeyword(const wchar_t* keyword);
  // The accumulated set into m_joinIds; 5100 or -5001.
  int collectSelection(const ads_name accumulated);
  // Joins m_joinIds to the source, turns a closed result into a circle,
  // prints the result; 5100.
  int joinArcs(bool sourceMode);
  // Merges one arc of the source's circle; false when refused.
  bool mergeArc(OdDbArc* source, OdDbArc* candidate);

  OdDbObjectId m_joinSourceId;
  OdDbObjectIdArray m_joinIds;
  CJoinFactory* m_command = nullptr;
  OdInt32 m_reportedCount = 0;
};

class CJoinEllipse : public CJoinFactory {
 public:
  explicit CJoinEllipse(JoinKind kind);
  ~CJoinEllipse() override;

  int selectEllipticalArcs(const wchar_t* prompt);
  bool applyKeyword(const wchar_t* keyword);
  int collectSelection(const ads_name accumulated);
  int joinEllipticalArcs(bool sourceMode);
  bool isOnSourceEllipse(const OdDbObjectId& id);
  bool mergeEllipticalArc(OdDbEllipse* source, OdDbEllipse* candidate);

  CJoinFactory* m_command = nullptr;
  OdDbObjectIdArray m_joinIds;
  OdDbObjectId m_joinSourceId;
  OdInt32 m_reportedCount = 0;
};

// Asks whether arcs that form a full circle become a circle; on Yes (or
// Enter) the source's end angle goes round to its start. True for yes.
bool askConvertToCircle(double startAngle, OdDbArc* source);

// Where a candidate arc starts and ends seen counter-clockwise about the
// source's normal: its own start and end, exchanged when its normal points
// the other way.
void arcEndsAboutSource(const OdDbArc* source, const OdDbArc* candidate, OdGePoint3d& start, OdGePoint3d& end);
