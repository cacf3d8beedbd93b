// ARC: one circular arc by three points, start-centre (end, angle or
// chord), start-end (centre, angle, direction or radius), centre first, or
// continued tangentially from the last line or arc (Enter at the first
// prompt). The second point comes from a rubber band from the first; the
// arc drag (arcjig.h) finishes every arc.
#pragma once

#include "DbLine.h"
#include "DbObjectId.h"
#include "GePoint3d.h"
#include "JigBases.h"
#include "OdString.h"
#include "RxCommand.h"
#include "SmartPtr.h"

class hxrxArcCmd : public RxCommand {
  DW_DECLARE_COMMAND(hxrxArcCmd)
 public:
  const wchar_t* idString() const override { return L"ARCCMD"; }
  // RTNORM when an arc was made, RTERROR otherwise (cancel included).
  int execute() override;
};

// The rubber band of the second point: the jig draws nothing itself (its
// line is invisible), the host's band from the base point is the feedback.
class HxArc2rdPntJig : public AcEdJigEx {
 public:
  HxArc2rdPntJig();
  ~HxArc2rdPntJig() override;

  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override;

  // 0 with the point (WCS, at the base point's UCS elevation), 1 cancel,
  // 2 Enter, 3 keyword (index written), -1 anything else.
  int run(const OdGePoint3d& base, OdGePoint3d& point, int& keyword, const OdString& prompt,
          const OdString& keywords);

  OdSmartPtr<OdDbLine> m_line;
  bool m_hasBase = false;
  OdGePoint3d m_current;
  OdGePoint3d m_base;
  OdString m_keywords;
  OdString m_prompt;
  bool m_acquired = false;
};

// The second-point jig as a host input: RTNORM with the point, RTCAN,
// RTKWORD with keyword index 1 or 2, RTERROR for anything else.
int acquireArcPoint(const OdGePoint3d& base, const wchar_t* prompt, const wchar_t* keywords, OdGePoint3d& point,
                    int& keyword);
// The whole prompt sequence; the id of the new arc or the null id.
OdDbObjectId runArcCommand();
