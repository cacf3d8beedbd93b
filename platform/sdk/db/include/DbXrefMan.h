// External references: blocks whose content comes from another drawing
// file. The manager attaches and overlays drawings (read from their files),
// loads, unloads and reloads them, detaches them and binds them into the
// host drawing; the graph tells which references the host uses directly
// and which only through other references.
#pragma once

#include <vector>

#include "DbObjectId.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbBlockTableRecord;

class OdDbXRefMan {
 public:
  // A new reference block named blockName whose content is the model space
  // of the drawing at path; its id in blockId. eFileNotFound when the file
  // does not exist, eInvalidInput for a name in use or an empty path, the
  // read error when the file does not read.
  static OdResult attach(OdDbDatabase* pHostDb, const OdString& path, const OdString& blockName, bool overlay,
                         bool reserved, const OdString& password, OdDbObjectId& blockId);
  // Points a reference block at another file (and name) and loads it.
  static OdResult redefine(OdDbBlockTableRecord* pBlock, OdDbDatabase* pHostDb, const OdString& path,
                           const OdString& blockName, bool overlay, bool reserved, const OdString& password);
  // Removes a reference block and every insert of it.
  static OdResult detach(OdDbBlockTableRecord* pBlock, bool reserved = false);
  // Reads the reference's file into its block again.
  static OdResult load(OdDbBlockTableRecord* pBlock, bool reserved = false);
  // Empties the block and marks it unloaded.
  static OdResult unload(OdDbBlockTableRecord* pBlock, bool reserved = false);
  // Loads every reference of the drawing that is not unloaded.
  static OdResult loadAll(OdDbDatabase* pHostDb, bool reserved1 = false, bool reserved2 = false);
  // Makes the reference an ordinary block of the host: its content stays,
  // its link to the file goes. insertBind keeps the names of the records
  // it brought as they are; otherwise they are prefixed "name$0$".
  static OdResult bind(OdDbBlockTableRecord* pBlock, bool insertBind, bool quiet = true);
  // Whether the reference's file changed since it was last read.
  static bool fileChanged(const OdDbBlockTableRecord* pBlock);
};

// Whether a reference block holds the content of its file.
bool oddbXrefIsResolved(const OdDbBlockTableRecord* pBlock);

// Binds single records that external references brought into the drawing
// ("ref|name": layers, linetypes, text and dimension styles, blocks, ...)
// and makes them the drawing's own: with insertBind the record takes its
// plain name, and where the drawing has a record of that name already the
// reference's record is merged into it (what referred to it refers to the
// drawing's record, and it is erased); otherwise it is named "ref$N$name"
// with the lowest N free. The dependent records a bound record refers to
// (a layer's linetype, a style's font style, what a block's entities use)
// are bound with it; reference blocks themselves are left to the
// reference's bind. eInvalidInput, and nothing changed, for a null
// database, no ids, or an id that is not a reference's record of this
// drawing; a rename the table refuses gives its error.
OdResult hxdbBindSymbolTableRecords(OdDbDatabase* pDb, const OdDbObjectIdArray& ids, bool insertBind);

class OdDbXrefGraphNode {
 public:
  enum { kFirstLevel = 0x10 };
  OdDbObjectId btrId() const { return m_btrId; }
  OdString name() const { return m_name; }
  OdDb::XrefStatus xrefStatus() const { return m_status; }
  OdUInt8 flags() const { return m_flags; }
  bool isNested() const { return (m_flags & kFirstLevel) == 0; }

 private:
  friend class OdDbXrefGraph;
  OdDbObjectId m_btrId;
  OdString m_name;
  OdDb::XrefStatus m_status = OdDb::kXrfNotAnXref;
  OdUInt8 m_flags = 0;
};

class OdDbXrefGraph {
 public:
  void reset() { m_nodes.clear(); }
  int numNodes() const { return int(m_nodes.size()); }
  const OdDbXrefGraphNode* xrefNode(int index) const;
  const OdDbXrefGraphNode* findNode(const OdDbObjectId& btrId) const;
  // The references of a drawing (with ghosts: unreferenced ones too).
  static OdResult getFrom(OdDbDatabase* pDb, OdDbXrefGraph& graph, bool includeGhosts = false);

 private:
  std::vector<OdDbXrefGraphNode> m_nodes;
};
