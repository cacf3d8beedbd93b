// OCMP: two drawings, or two selections with their reference points,
// overlaid and compared; the result inserted into the drawing at a point
// or written to a new drawing, each class in the colour, layer and
// linetype of the settings kept in the drawing.
#pragma once

#include "HxUiDialog.h"
#include "HxUiMRUCombo.h"
#include "hxmdOverlapEngine.h"

class CHxOcLayerComboBox : public CComboBox {
  DECLARE_DYNAMIC(CHxOcLayerComboBox)
};

class COverlapCmpDlg : public CHxUiDialog {
  DECLARE_DYNAMIC(COverlapCmpDlg)
  DECLARE_MESSAGE_MAP()
 public:
  COverlapCmpDlg(OcmpSettings* settings, CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  bool outputToFile = false;
  bool sourceIsFiles = false;
  OdString outputPath, basePath, comparePath;
  OdDbObjectIdArray baseIds, compareIds;
  OdGePoint3d basePoint, comparePoint;

 protected:
  void OnOK() override;
  afx_msg void OnSource();
  afx_msg void OnOutput();
  afx_msg void OnSelectBase();
  afx_msg void OnSelectCompare();
  afx_msg void OnSettings();
  afx_msg void OnBrowseBase();
  afx_msg void OnBrowseCompare();
  afx_msg void OnBrowseOutput();

 private:
  void refresh();
  void select(bool base);
  OcmpSettings* m_settings;
};

class COverlapSettingDlg : public CHxUiDialog {
  DECLARE_DYNAMIC(COverlapSettingDlg)
 public:
  COverlapSettingDlg(OcmpSettings* settings, CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

 private:
  OcmpSettings* m_settings;
  CHxUiTrueColorComboBox m_colours[3];
  CHxUiLineTypeComboBox m_linetypes[3];
  CHxOcLayerComboBox m_layers[3];
};

// A drawing read for comparing and the ids of its lines, arcs, circles,
// ellipses and light-weight polylines; null when it cannot be read.
OdSmartPtr<OdDbDatabase> readCompareDrawing(const OdString& path, OdDbObjectIdArray& idsOut);
// Asks for objects and a reference point; the host's status.
int selectCompareObjects(OdDbObjectIdArray& idsOut, OdGePoint3d& pointOut);
// Checks a path the dialog was given, telling the user what is wrong; the
// path may be completed in place.
bool checkOutputPath(OdString& path, bool forOutput);
OdString browseDrawingFile(const OdString& currentPath);
