// SHAPE: inserts one shape of the drawing's loaded shape files, asked by
// name (or listed with "?"), dragged into place by insertion point,
// height and rotation. The last name used stays in SHPNAME.
#pragma once

#include "DbShape.h"
#include "HxEdJig.h"
#include "OdArray.h"
#include "RxCommand.h"

struct ShapeFileEntry {
  OdString fileName;
  OdArray<OdString> shapeNames;
};

class CHxShapeCmd : public RxCommand {
  DW_DECLARE_COMMAND(CHxShapeCmd)
 public:
  const wchar_t* idString() const override { return L"SHAPECMD"; }
  int execute() override;

  void collectShapeFiles();
  int askShapeName();
  int listShapes();
  // 0 with the shape made (erased until placed), else the failure.
  int prepareShape(const OdString& name, OdDbShapePtr& shape);
  // Opens the object as a shape for write: 16 for a null id, 46 when it
  // is no shape, the open's failure otherwise.
  static int openShape(OdDbShapePtr& shape, const OdDbObjectId& id);

  const OdArray<ShapeFileEntry>& listFiles() const { return m_listFiles; }
  const OdArray<ShapeFileEntry>& lookupFiles() const { return m_lookupFiles; }

 private:
  OdString m_shapeName;
  OdDbShapePtr m_shape;
  OdArray<ShapeFileEntry> m_listFiles;
  OdArray<ShapeFileEntry> m_lookupFiles;
};

// Drags a shape in three stages: insertion point, height, rotation.
class ShapeJig : public HxEdJig {
 public:
  explicit ShapeJig(OdDbShape* shape) : m_shape(shape) {}
  // RTNORM after the rotation, RTCAN when a stage ended otherwise.
  int run();
  DragStatus sampler() override;
  bool update() override;
  OdDbEntity* entity() const override { return m_shape; }

 private:
  DragStatus samplePoint();
  DragStatus sampleHeight();
  DragStatus sampleRotation();
  bool updatePoint();
  bool updateHeight();
  bool updateRotation();

  OdDbShape* m_shape;
  OdGePoint3d m_insertionPoint;
  OdGePoint3d m_previousPoint;
  double m_height = 1.0;
  double m_previousHeight = 1.0;
  double m_rotation = 0.0;
  double m_previousRotation = 0.0;
  bool m_pickedInsertionPoint = false;
  DragStatus (ShapeJig::*m_samplerStage)() = &ShapeJig::samplePoint;
  bool (ShapeJig::*m_updateStage)() = &ShapeJig::updatePoint;
};
