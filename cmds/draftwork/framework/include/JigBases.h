// The module's two jig bases on the host jig: AcEdJigEx keeps its input
// options as members and acquires angles the plain way; CHxCommonJig
// dispatches its sampler to one of four acquisition steps (point,
// distance, angle, text) and reports an unchanged sample as no change.
#pragma once

#include "AtlStr.h"
#include "HxEdJig.h"

class AcEdJigEx : public HxEdJig {
 public:
  AcEdJigEx() = default;
  ~AcEdJigEx() override = default;

  static void* operator new(size_t size);
  static void operator delete(void* p);
  static void* operator new(size_t, void* where) { return where; }
  static void operator delete(void*, void*) {}

  // A non-empty text replaces the option text; null or empty clears it.
  void setOptionText(const wchar_t* text);
  const std::wstring& optionText() const { return m_optionText; }
  void setUserInputControls(int value) { m_userInputControls = value; }
  void setSpecialCursor(int value) { m_specialCursor = value; }
  void setSpecialCursor() { m_specialCursor = 2; }
  // Hands the options to the host jig: keyword list (when set), cursor,
  // user-input controls.
  void applyOptions();
  DragStatus acquireAngleEx(double& angle, const OdGePoint3d& basePoint) override;

 protected:
  std::wstring m_optionText;
  int m_userInputControls = 0;
  int m_specialCursor = 0;
  int m_reserved = 0;
};

class CHxCommonJig : public HxEdJig {
 public:
  enum AcquireMode { kPoint = 0, kDistance = 1, kAngle = 2, kText = 3 };
  // Characters kept of a text sample, the terminator not counted.
  static const int kTextCapacity = 259;

  CHxCommonJig() = default;
  ~CHxCommonJig() override = default;

  static void* operator new(size_t size);
  static void operator delete(void* p);
  static void* operator new(size_t, void* where) { return where; }
  static void operator delete(void*, void*) {}

  DragStatus sampler() override;
  OdDbEntity* entity() const override { return m_entity; }

  // The concrete jig's whole input loop.
  virtual int runInput() = 0;
  virtual DragStatus samplePoint();
  virtual DragStatus sampleDistance();
  virtual DragStatus sampleAngle();
  virtual DragStatus sampleText();

  void setKeywordText(const wchar_t* text);
  void setUserInputControls(int value) { m_userInputControls = value; }
  void setSpecialCursor(int value) { m_specialCursor = value; }
  void setAcquireMode(int mode) { m_acquireMode = mode; }
  // Changing the flag also sets the cursor: -1 with a base point, 11
  // without.
  void setUseBasePoint(int flag);
  void applyOptions();

  const CString& keywordText() const { return m_keywordText; }
  int specialCursor() const { return m_specialCursor; }
  int useBasePoint() const { return m_useBasePoint; }

  OdDbEntity* m_entity = nullptr;
  OdGePoint3d m_basePoint;
  OdGePoint3d m_lastPoint;
  double m_lastDistance = 0;
  double m_lastAngle = 0;
  wchar_t m_lastText[kTextCapacity + 1] = {0};

 protected:
  CString m_keywordText;
  int m_userInputControls = 0;
  int m_specialCursor = -1;
  int m_acquireMode = kPoint;
  int m_useBasePoint = 0;
};
