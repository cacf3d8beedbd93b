// The joiner of lines: lengthens the source line over every selected line
// on the same infinite line and erases those lines.
#pragma once

#include "JoinFactory.h"

class CJoinLine : public CJoinFactory {
 public:
  explicit CJoinLine(JoinKind kind);
  ~CJoinLine() override;

  // Selects the lines to join into m_joinIds; 5100 or -5001.
  virtual int selectObjects(const wchar_t* prompt);
  // Joins every collinear line of m_joinIds, prints the count; 5100.
  int joinLines(bool sourceMode);
  // Merges one collinear line into the source and erases it; 5100, or
  // -5001 when either cannot be opened for write.
  int mergeLine(const OdDbObjectId& id);

  OdDbObjectIdArray m_joinIds;
  OdDbObjectId m_joinSourceId;
};
