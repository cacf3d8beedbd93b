// XPLODE: explodes compound objects one by one or all together and gives
// the pieces a colour, layer, linetype or lineweight chosen for the run,
// the layer and colour of the exploded block, or leaves them as they are.
// The LISP function C:XPLODE builds one on the stack and runs its body.
#pragma once

#include "CmColor.h"
#include "DbObjectId.h"
#include "ExplodeCmd.h"
#include "OdString.h"
#include "resbuf.h"

class CHxXplodeCmd : public CHxExplodeCmd {
  DW_DECLARE_COMMAND(CHxXplodeCmd)
 public:
  CHxXplodeCmd() { reportWidthLoss = false; }
  const wchar_t* idString() const override { return L"C:XplodeCmd"; }
  const wchar_t* groupName() const override { return L"XplodeCmd"; }
  OdUInt32 commandFlags() const override { return 2054; }
  int functionCode() const override { return 0; }
  int execute() override { return run(); }

  // The XPLODE body.
  int run();
  int xplode() { return run(); }

  int filterXplodeSelection(const ads_name set);
  bool askOptions();
  bool askColor();
  bool askLinetype();
  bool askLineweight();
  bool askLayer();
  int explodeObject(const ads_name entity);
  int explodeSingle(const ads_name entity);
  int explodeIndividually(const ads_name set);
  int explodeGlobally(const ads_name set);
  void reportResult();
  // The text reportResult prints.
  OdString resultText() const;

  int afterExplode(OdDbEntity* source, OdRxObjectPtrArray& pieces) override;
  int afterBlockExplode(OdDbBlockReference* blockReference, const OdDbObjectIdArray& newIds) override;

  OdCmColor color;
  bool colorSet = false;
  OdString linetypeName;
  bool linetypeSet = false;
  int lineweight = -1;
  double lineweightMm = 0.0;
  bool lineweightSet = false;
  OdString layerName;
  bool layerSet = false;
  bool inheritFromParent = false;
  bool explodeOnly = false;

 private:
  // The piece rules on one piece; false when a change fails.
  bool applyToPiece(OdDbEntity* piece, const OdDbEntity* source);
};

// Whether XPLODE refuses an object (by its class and, for block
// references, their definition).
bool isNotXplodable(const OdDbObjectId& id);
// The standard lineweight (hundredths of a millimetre) for a width in
// millimetres.
int xplodeLineweightFor(double millimetres);
// The default text of the lineweight prompt for a lineweight value.
OdString xplodeLineweightDefault(int lineweight);
