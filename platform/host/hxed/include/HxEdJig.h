// Interactive input with a preview: a command derives from HxEdJig,
// answers samplers and updates, and calls drag(). In the console every
// typed answer is one sample: the drag reads it through the acquire
// functions, lets update() apply it, and ends with it.
#pragma once

#include "GePoint3d.h"
#include "OdString.h"
#include "RxObject.h"
#include "SmartPtr.h"

class OdDbEntity;
class OdDbDatabase;
class OdDbObjectId;
class OdDbDimDataPtrArray;
class OdGeMatrix3d;

class HxEdJig : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(HxEdJig);
  // Jigs live on the stack or belong to their command.
  void addRef() override {}
  void release() override {}

  enum DragStatus {
    kModeless = -17,
    kNoChange = -6,
    kOther = -3,      // other typed text (kAcceptOtherInputString)
    kCancel = -4,
    kNull = -1,       // Enter
    kNormal = 0,
    kKW1 = 1, kKW2, kKW3, kKW4, kKW5, kKW6, kKW7, kKW8, kKW9
  };
  enum UserInputControls {
    kGovernedByOrthoMode = 0x0001,
    kNullResponseAccepted = 0x0002,
    kDontEchoCancelForCtrlC = 0x0004,
    kDontUpdateLastPoint = 0x0008,
    kNoDwgLimitsChecking = 0x0010,
    kNoZeroResponseAccepted = 0x0020,
    kNoNegativeResponseAccepted = 0x0040,
    kAccept3dCoordinates = 0x0080,
    kAcceptMouseUpAsPoint = 0x0100,
    kAnyBlankTerminatesInput = 0x0200,
    kInitialBlankTerminatesInput = 0x0400,
    kAcceptOtherInputString = 0x0800,
    kGovernedByUCSDetect = 0x1000,
    kNoZDirectionOrtho = 0x2000,
    kImpliedFaceForUCSChange = 0x4000,
    kUseBasePointElevation = 0x8000,
    kDisableDirectDistanceInput = 0x10000
  };
  enum CursorType { kNoSpecialCursor = -1, kCrosshair = 0, kRectCursor, kRubberBand, kNotRotated, kTargetBox,
                    kRotatedCrosshair, kCrosshairNoRotate, kInvisible, kEntitySelect, kParallelogram,
                    kEntitySelectNoPersp, kPkfirstOrGrips, kCrosshairDashed };

  HxEdJig();
  ~HxEdJig() override;

  // Runs the drag: one sample, applied with update() when it is normal.
  // Answers the sampler's status (a repeated value counts as normal).
  virtual DragStatus drag();
  virtual DragStatus sampler();
  virtual bool update();
  virtual OdDbEntity* entity() const;
  // Dimension input of the preview (none in the console).
  virtual OdDbDimDataPtrArray* dimData(double dimScale);
  virtual OdResult setDimValue(const void* dimData, double value);
  virtual DragStatus acquireAngleEx(double& angle, const OdGePoint3d& basePoint);
  virtual DragStatus acquireDistEx(double& distance, const OdGePoint3d& basePoint);
  // The distance from the base point, with the point it was taken from:
  // pointGiven is true when the answer was a point (then point is that
  // point, WCS), false for a typed distance (point is the base point).
  DragStatus acquireDistEx(double& distance, const OdGePoint3d& basePoint, OdGePoint3d& point, bool& pointGiven);

  // Acquisition, for samplers. Points come in world coordinates; angles
  // are directions from the UCS X axis, 0 to 2π. Inside a sampler the first
  // acquisition reads the answer and later ones read it again;
  // acquireString gives the raw text of that answer (outside a drag: of
  // the answer read last).
  DragStatus acquirePoint(OdGePoint3d& point);
  DragStatus acquirePoint(OdGePoint3d& point, const OdGePoint3d& basePoint);
  DragStatus acquireDist(double& distance);
  DragStatus acquireDist(double& distance, const OdGePoint3d& basePoint);
  DragStatus acquireAngle(double& angle);
  DragStatus acquireAngle(double& angle, const OdGePoint3d& basePoint);
  DragStatus acquireString(OdString& text);
  DragStatus acquireString(wchar_t* text, size_t size = 2049);

  void setDispPrompt(const wchar_t* prompt, ...);
  const OdString& dispPrompt() const { return m_prompt; }
  void setKeywordList(const wchar_t* keywords);
  const OdString& keywordList() const { return m_keywords; }
  void setUserInputControls(int controls) { m_controls = controls; }
  int userInputControls() const { return m_controls; }
  void setSpecialCursorType(int type) { m_cursor = type; }
  int specialCursorType() const { return m_cursor; }

  // Adds the entity to the current space of a database (the working one
  // when null) and answers its id.
  OdDbObjectId append(OdDbDatabase* database = nullptr, bool doClose = true);

 protected:
  // For a sampler that refuses the answer it read: the next acquisition
  // of the sample reads a new answer.
  void readNextAnswer() { m_sampleRead = false; }

 private:
  enum Kind { kPointKind, kDistKind, kAngleKind, kStringKind };
  DragStatus acquire(Kind kind, const OdGePoint3d* base, double* value, OdGePoint3d* point, OdString* text);
  OdString m_prompt;
  OdString m_keywords;
  int m_controls = 0;
  int m_cursor = kNoSpecialCursor;
  bool m_inSampler = false;
  bool m_sampleRead = false;
  int m_sampleStatus = kNormal;
  OdString m_sampleText;
  bool m_distFromPoint = false;
};
