// LEADER and DIMLEADER: a leader drawn vertex by vertex with the leader
// jig, then an annotation at its last vertex (typed or edited multiline
// text, a tolerance frame, a copy of a text, frame or block reference, an
// inserted block, or none). The same object serves the legacy dimensioning
// mode (leader mode 0): its own prompts, dimension text, and the leader
// exploded into plain entities at the end. QLEADER derives from it and
// reuses the annotation services.
#pragma once

#include "CmColor.h"
#include "DbObjectId.h"
#include "DimRxCommand.h"
#include "GePoint3d.h"
#include "GeVector3d.h"
#include "OdString.h"
#include "SmartPtr.h"
#include "resbuf.h"

class OdDbLeader;
class OdDbMText;
class OdDbEntity;
class OdDbObject;

class CHxLeaderCmd : public CHxDimRxCommand {
  DW_DECLARE_COMMAND(CHxLeaderCmd)
 public:
  CHxLeaderCmd();
  ~CHxLeaderCmd() override;

  OdUInt32 commandFlags() const override { return 0; }
  const wchar_t* idString() const override { return L"LEADERCMD"; }
  int execute() override;

  // --- Annotation services (statuses RTNORM, RTNONE, RTERROR, RTCAN) ---
  // A new leader (not in the drawing) with the current dimension style and
  // arrowhead; null without a current drawing.
  OdSmartPtr<OdDbLeader> createLeader();
  // The style-derived values and the frame of the annotation at the
  // leader's last vertex.
  int computeAnnotationFrame();
  // Location (WCS), attachment and offset of a text by the placement modes
  // for text left and right of the leader end (0 to 4).
  void computeTextPlacement(int leftMode, int rightMode, OdGePoint3d& location, int& attachment,
                            OdGeVector3d& offset) const;
  // A new multiline text open for write, already in the current space (its
  // id in annotationId).
  OdSmartPtr<OdDbMText> createAnnotationMText();
  int setupAnnotationMText(OdDbMText* text, int attachment, const OdString& contents,
                           const OdGePoint3d& location) const;
  void shiftAnnotationLeft(OdDbEntity* entity) const;
  int promptAnnotationText();
  int promptAnnotationOption();
  int annotateTolerance();
  int annotateBlock();
  int annotateMText();
  int copyAnnotation(const ads_name picked);
  int promptFormat();
  int promptDimensionText();
  void applyAnnotationScale();
  void explodeLeader();
  static void setObjectScaleList(OdDbObject* object, const OdString& scaleName);

  // --- State (the names QLEADER uses) ---
  bool isQuickLeader = false;
  bool underlineLastLine = false;
  bool useQuickAttachment = false;
  OdSmartPtr<OdDbLeader> leader;
  OdDbObjectId annotationId;
  OdCmColor textColor;
  OdCmColor fillColor;
  int fillMode = 0;
  bool annotationShifted = false;
  bool annotative = false;
  double scale = 0.0;
  OdGePoint3d annotationPoint;
  OdGeVector3d normal;
  OdGeVector3d textDirection;
  double textAngle = 0.0;
  bool textOnRight = false;
  OdDbObjectId textStyleId;
  OdCmColor newTextColor;
  int dimTad = 0;
  double gap = 0.0;
  double textHeight = 0.0;
  OdGeVector3d annotationOffset;
  int leftAttachMode = 0;
  int rightAttachMode = 0;
  int leaderMode = -1;
};

// Appends typed lines to the text after paragraph separators ("\P") until
// an empty line: RTNORM, or the status of the prompt.
int promptNextTextLines(OdString& text);
// Whether the picked object can be copied as an annotation: a tolerance
// frame, block reference, multiline text, text, attribute or attribute
// definition.
bool isCopyableAnnotation(const ads_name picked);
// Which side of the leader end the annotation goes to: the UCS angle from
// the last vertex back to the one before lies in [pi/2, 3pi/2].
bool leaderTextOnRight(double backAngle);
