// Hyperlinks of objects: an ordered list of addresses, each with a
// description and a named location inside the target. The drawing keeps
// them as extended data of the application "PE_URL" (the address as the
// first text, then a braced list with the description, the named location
// and the flags), one such group per hyperlink; the protocol extension
// OdDbEntityHyperlinkPE, registered on every object, reads and writes them.
#pragma once

#include "DbObject.h"
#include "OdString.h"
#include "RxObject.h"

#include <vector>

#define kOdDbHyperlinkApp L"PE_URL"

class OdDbHyperlink {
 public:
  enum HLinkFlags { kUndefined = 0, kConvertDwgToDwf = 1 };

  const OdString& name() const { return m_name; }
  void setName(const OdString& name) { m_name = name; }
  const OdString& description() const { return m_description; }
  void setDescription(const OdString& description) { m_description = description; }
  const OdString& subLocation() const { return m_subLocation; }
  void setSubLocation(const OdString& subLocation) { m_subLocation = subLocation; }
  // What a user is shown: the description, or the address without one.
  OdString getDisplayString() const { return m_description.isEmpty() ? m_name : m_description; }
  OdInt32 flags() const { return m_flags; }
  void setFlags(OdInt32 flags) { m_flags = flags; }
  // 0 for a hyperlink of the object itself, 1 for one of the block
  // definition of a block reference.
  int getNestedLevel() const { return m_nestedLevel; }
  void setNestedLevel(int level) { m_nestedLevel = level; }
  bool isOutermostContainer() const { return m_nestedLevel == 0; }

 private:
  OdString m_name;
  OdString m_description;
  OdString m_subLocation;
  OdInt32 m_flags = 0;
  int m_nestedLevel = 0;
};

// An ordered list of hyperlinks handed to the caller, who releases it.
class OdDbHyperlinkCollection : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbHyperlinkCollection);
  OdDbHyperlinkCollection() = default;

  void addHead(const OdString& name, const OdString& description, const OdString& subLocation = OdString());
  void addTail(const OdString& name, const OdString& description, const OdString& subLocation = OdString());
  // Inserts before the hyperlink at the index (an index past the end adds
  // at the tail; a negative one at the head).
  void addAt(int index, const OdString& name, const OdString& description,
             const OdString& subLocation = OdString());
  void removeHead();
  void removeTail();
  void removeAt(int index);
  void removeAll() { m_items.clear(); }
  int count() const { return int(m_items.size()); }
  // The hyperlink at the index; null when the index is out of range.
  OdDbHyperlink* item(int index) const;
  // Appends a copy of a hyperlink (flags and nesting level included).
  void append(const OdDbHyperlink& link) { m_items.push_back(link); }

 private:
  mutable std::vector<OdDbHyperlink> m_items;
};
typedef OdSmartPtr<OdDbHyperlinkCollection> OdDbHyperlinkCollectionPtr;

// The hyperlink protocol of objects (registered on OdDbObject).
class OdDbEntityHyperlinkPE : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbEntityHyperlinkPE);

  // A new collection with the object's hyperlinks: only the first with
  // oneOnly; for a block reference, those of its block definition follow
  // (nesting level 1) unless ignoreBlockDefinition. eNullObjectPointer for
  // a null object.
  virtual OdResult getHyperlinkCollection(const OdDbObject* object, OdDbHyperlinkCollectionPtr& collection,
                                          bool oneOnly = false, bool ignoreBlockDefinition = true);
  // The hyperlinks of the innermost of nested containers (the last id that
  // opens), as above.
  virtual OdResult getHyperlinkCollection(const OdDbObjectIdArray& containers, OdDbHyperlinkCollectionPtr& collection,
                                          bool oneOnly = false, bool ignoreBlockDefinition = true);
  // Replaces the object's hyperlinks (the object open for writing and in a
  // drawing); an empty or null collection removes them. Hyperlinks of a
  // nesting level other than 0 are not stored.
  virtual OdResult setHyperlinkCollection(OdDbObject* object, const OdDbHyperlinkCollection* collection);
  virtual OdUInt32 getHyperlinkCount(const OdDbObject* object, bool ignoreBlockDefinition = true);
  virtual bool hasHyperlink(const OdDbObject* object, bool ignoreBlockDefinition = true);
};
typedef OdSmartPtr<OdDbEntityHyperlinkPE> OdDbEntityHyperlinkPEPtr;
