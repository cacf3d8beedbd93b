// JOIN: joins a source object with other objects so that one object
// remains. CJoinFactory is the command object: it asks for the source (or
// for several objects at once), decides what the source is, and runs the
// joiner for it on its own stack. It is also the base of every joiner, so
// its selection-filter answers and the keyword hand-over serve them all.
#pragma once

#include <memory>

#include "DbObjectId.h"
#include "OdArray.h"
#include "RxCommand.h"
#include "resbuf.h"

// What the source is. 32-bit.
enum JoinKind : OdInt32 {
  kJoinNone = 0,
  kJoinZeroLine = 1,    // a line of zero length: refused
  kJoinLine = 2,
  kJoinLwPolyline = 3,  // open
  kJoin2dPolyline = 4,  // open
  kJoin3dPolyline = 5,  // open
  kJoinArc = 6,
  kJoinEllipse = 7,     // elliptical arc (not closed)
  kJoinSpline = 8,      // spline or helix, open
  kJoinMixed = 9        // several objects for the multiple join
};

class CJoinFactory : public RxCommand {
  DW_DECLARE_COMMAND(CJoinFactory)
 public:
  CJoinFactory();
  explicit CJoinFactory(JoinKind kind);
  ~CJoinFactory() override;

  OdUInt32 commandFlags() const override { return 2; }
  bool isObjectRejected(const OdDbObjectId& id) override;
  void onSelectionAdded(const OdDbObjectIdArray& current, const OdDbObjectIdArray& added,
                        const OdDbObjectIdArray& removed) override;
  void onSelectionAddFailed(int flags, void* service, const OdDbObjectIdArray& current,
                            const OdDbObjectIdArray& failed, void* subentities) override;
  const wchar_t* idString() const override { return L"JoinCmd"; }
  int execute() override;

  // Asks for the source or for several objects; fills m_sourceId or m_ids
  // and sets m_kind. 5100, 5000 (Enter at the re-prompt), -5001 (nothing
  // usable) or the host's result of a cancelled prompt.
  virtual int selectSource();
  // 5100 when the object can be a source (m_kind set), else -5001.
  int classifyObject(const OdDbObjectId& id, bool highlight);
  // Replaces the last keyword typed at a joiner's selection.
  void setKeyword(const wchar_t* text);
  const wchar_t* keyword() const { return m_keyword.get(); }

  JoinKind kind() const { return m_kind; }
  const OdDbObjectId& sourceId() const { return m_sourceId; }
  const OdDbObjectIdArray& ids() const { return m_ids; }

 protected:
  std::unique_ptr<wchar_t[]> m_keyword;
  JoinKind m_kind = kJoinNone;
  OdDbObjectId m_sourceId;
  OdDbObjectIdArray m_ids;
};

// The command object the host runs.
RxCommand* createJoinCommand();

// The host's selection keyword and other-input callback the arc and
// elliptical-arc joiners install: hands the text to the running JOIN and
// ends the selection (a result of type 5006), or answers -5001 when no
// JOIN runs. The host owns the record.
resbuf* joinKeywordCallback(const wchar_t* text);

// Whether the first line's direction is parallel to that of every other
// (1e-6); true also when the first is no line.
bool allLinesParallel(const OdDbObjectIdArray& ids);
