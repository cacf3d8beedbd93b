#include "leadercmd.h"

#include "CommandTable.h"
#include "DbDatabase.h"
#include "DbLayerTableRecord.h"
#include "DbLeader.h"
#include "DimAssocPoint.h"
#include "HxApDocManager.h"
#include "ResText.h"
#include "hxdbUnits.h"
#include "hxed.h"
#include "leaderjig.h"

DW_DEFINE_COMMAND_ENTRY(CHxLeaderCmd, L"LEADERCMD")

namespace {

OdDbDatabase* currentDatabase() {
  HxApDocManager* dm = hxDocManagerPtr();
  HxApDocument* doc = dm ? dm->curDocument() : nullptr;
  return doc ? doc->database() : nullptr;
}

void printInvalidInput() { hxutPrintf(L"%s", ResText(21461, L"\nInvalid input.").load()); }

// A locked current layer is unlocked for the finishing work and locked
// again afterwards.
class CurrentLayerGuard {
 public:
  CurrentLayerGuard() {
    OdDbDatabase* db = currentDatabase();
    if (!db) return;
    m_layer = db->clayer();
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(m_layer.openObject(OdDb::kForWrite).get());
    if (layer.isNull()) return;
    if (layer->isLocked()) {
      m_unlocked = true;
      layer->setIsLocked(false);
    }
  }
  ~CurrentLayerGuard() {
    if (!m_unlocked) return;
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(m_layer.openObject(OdDb::kForWrite).get());
    if (!layer.isNull()) layer->setIsLocked(true);
  }

 private:
  OdDbObjectId m_layer;
  bool m_unlocked = false;
};

// One run of the vertex loop and its two ways to finish.
class LeaderRun {
 public:
  explicit LeaderRun(CHxLeaderCmd& cmd) : m_cmd(cmd), m_dimMode(cmd.leaderMode == 0) {}
  int run();

 private:
  int count() const { return m_cmd.leader->numVertices(); }
  void invalidPoint();
  bool firstPointRejected();
  // Adds the leader to the current space and opens it again for write;
  // false when that fails.
  bool appendLeader();
  void finishByKeyword();
  void finishByEnter();
  void keepOnCancel();

  CHxLeaderCmd& m_cmd;
  bool m_dimMode;
  bool m_invalidReported = false;
  DimAssocPointInfoArray m_association;
};

void LeaderRun::invalidPoint() {
  if (!m_invalidReported)
    hxedPromptF(L"%s", ResText(21459, L"\nInvalid point input.").load());
  else
    hxedPromptF(L"%s", ResText(21460, L"\nPoint is invalid").load());
  m_invalidReported = true;
}

// A start point that was typed as a bare distance is refused.
bool LeaderRun::firstPointRejected() {
  HxEdJig probe;
  wchar_t text[2049] = {0};
  probe.acquireString(text, 2049);
  double value = 0.0;
  if (text[0] && hxdbDisToF(text, -1, &value) == RTNORM) {
    m_cmd.leader->removeLastVertex();
    printInvalidInput();
    return true;
  }
  return false;
}

bool LeaderRun::appendLeader() {
  OdDbEntityPtr entity = m_cmd.leader;
  m_cmd.leader.release();
  OdDbObjectId id = appendToCurrentSpace(entity, currentDatabase(), true);
  if (id.isNull()) return false;
  m_cmd.leader = OdDbLeader::cast(id.openObject(OdDb::kForWrite).get());
  return !m_cmd.leader.isNull();
}

void eraseAnnotation(const OdDbObjectId& id) {
  if (id.isNull()) return;
  OdDbObjectPtr annotation = id.openObject(OdDb::kForWrite);
  if (!annotation.isNull()) annotation->erase();
}

void LeaderRun::finishByKeyword() {
  CurrentLayerGuard guard;
  if (!appendLeader()) return;
  int status = m_cmd.promptAnnotationText();
  if (status == RTNORM) {
    m_cmd.applyAnnotationScale();
    m_cmd.leader->attachAnnotation(m_cmd.annotationId);
    m_cmd.leader->evaluateLeader();
  } else {
    m_cmd.leader->erase();
    eraseAnnotation(m_cmd.annotationId);
  }
  m_cmd.leader.release();
}

void LeaderRun::finishByEnter() {
  {
    CurrentLayerGuard guard;
    if (appendLeader()) {
      if (m_dimMode) {
        int status = m_cmd.promptDimensionText();
        m_cmd.leader->attachAnnotation(m_cmd.annotationId);
        m_cmd.leader->evaluateLeader();
        if (status == RTNORM) m_cmd.leader->setDimgap(m_cmd.gap);
        m_cmd.explodeLeader();
      } else {
        int status = m_cmd.promptAnnotationText();
        if (status == RTNORM) {
          m_cmd.applyAnnotationScale();
          m_cmd.leader->attachAnnotation(m_cmd.annotationId);
          if (!m_cmd.annotationShifted) m_cmd.leader->evaluateLeader();
        } else {
          m_cmd.leader->erase();
          eraseAnnotation(m_cmd.annotationId);
        }
      }
    }
  }
  OdDbObjectId leaderId = m_cmd.leader.isNull() ? OdDbObjectId() : m_cmd.leader->objectId();
  m_cmd.leader.release();
  if (!leaderId.isNull() && !m_dimMode) createDimAssociation(1, &m_association, leaderId, OdDbObjectId());
}

void LeaderRun::keepOnCancel() {
  if (!appendLeader()) {
    m_cmd.leader.release();
    return;
  }
  m_cmd.explodeLeader();
  m_cmd.leader.release();
}

int LeaderRun::run() {
  for (;;) {
    const int n = count();
    CHxLeaderJig jig(m_cmd.leader.get(), 0);
    if (m_dimMode) jig.m_undoOnly = true;
    ResText prompt;
    if (m_dimMode && n == 0)
      prompt = ResText(21452, L"\nEndpoint of leader:");
    else if (m_dimMode)
      prompt = ResText(21453, L"\nTo point: ");
    else if (n == 0)
      prompt = ResText(21446, L"\nSpecify leader start point: ");
    else if (n == 1)
      prompt = ResText(21447, L"\nSpecify next point: ");
    else
      prompt = ResText(21448, L"\nSpecify next point or [Annotation/Format/Undo] <Annotation>: ");
    jig.setDispPrompt(L"%s", prompt.load());
    const int status = jig.acquireVertex(false);
    switch (status) {
      case HxEdJig::kNormal:
        if (count() == 1) {
          if (firstPointRejected()) continue;
          m_association.append(jig.firstPointAssociation());
        }
        m_invalidReported = false;
        continue;
      case HxEdJig::kKW1:
        if (!m_dimMode) {
          finishByKeyword();
          return RTNORM;
        }
        if (count() > 1)
          m_cmd.leader->removeLastVertex();
        else if (count() == 1)
          hxutPrintf(L"%s", ResText(25455, L"\n命令已全部放弃。").load());
        else
          invalidPoint();
        continue;
      case HxEdJig::kKW2:
        if (m_dimMode) invalidPoint();
        else m_cmd.promptFormat();
        continue;
      case HxEdJig::kKW3:
        if (m_dimMode) invalidPoint();
        else if (count() > 1) m_cmd.leader->removeLastVertex();
        else printInvalidInput();
        continue;
      case HxEdJig::kOther:
        if (m_dimMode) invalidPoint();
        else printInvalidInput();
        continue;
      case HxEdJig::kNull:
        if (count() >= 2) finishByEnter();
        return RTNORM;
      case HxEdJig::kCancel:
        if (m_dimMode) keepOnCancel();
        return RTNORM;
      default:
        return RTNORM;
    }
  }
}

}  // namespace

CHxLeaderCmd::CHxLeaderCmd() = default;

CHxLeaderCmd::~CHxLeaderCmd() = default;

int CHxLeaderCmd::execute() {
  leader = createLeader();
  if (leader.isNull()) return RTERROR;
  leaderMode = presetOrientation();
  LeaderRun run(*this);
  int status = run.run();
  leader.release();
  return status;
}
