// The rectangle jig that asks for the opposite corner of a rectangle while
// drawing it, and three prompts answered through a temporary host jig: a
// point, the sign of a typed angle, and a text.
#pragma once

#include "AtlStr.h"
#include "DbPolyline.h"
#include "HxEdJig.h"

class CHxGetCornerJig : public HxEdJig {
 public:
  CHxGetCornerJig() = default;
  ~CHxGetCornerJig() override;

  // Runs the drag from the first corner (UCS). 5100 with the corner in
  // the sample (UCS), -5002 on cancel, -5001 otherwise.
  int dragCorner(const OdGePoint3d& firstCorner, const CString& prompt);

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override { return m_entity.get(); }

  OdGePoint3d m_firstCorner;
  OdGePoint3d m_sample;
  OdGePoint3d m_lastSample;

 private:
  OdSmartPtr<OdDbPolyline> m_entity;
};

// The opposite corner of a rectangle from a first corner (both UCS).
int getCornerPoint(const wchar_t* prompt, const OdGePoint3d& firstCorner, OdGePoint3d& out);
// A point through a host jig, rubber-banded from the base point when given
// (WCS); the keyword of a -5005 answer comes from hxedGetInput.
int edGetPointWithJig(const OdGePoint3d* base, const wchar_t* prompt, const wchar_t* keywords, OdGePoint3d& out,
                      bool noLimits);
int edGetPointSimple(const wchar_t* prompt, OdGePoint3d& out);
// After an angle prompt: keeps the sign of an angle the user typed
// negative (the host answers 0 to 2π). Mode 1 answers its size below one
// turn and stores -1 through direction; mode 0 the negative angle.
double recoverTypedNegativeAngle(int mode, double* direction, double defaultAngle);
// A text through a host jig into a buffer of 2049 characters.
int edGetStringWithJig(wchar_t* buffer);
