// BOUNDARY and -BOUNDARY: picks of internal points, the options dialogue,
// and the creation of boundary polylines or regions from the loops kept.
#include "BoundaryCmds.h"

#include <cstdarg>
#include <cwchar>
#include <cwctype>
#include <string>

#include "CommandTable.h"
#include "CornerJig.h"
#include "EdVarHelpers.h"
#include "EntityHelpers.h"
#include "HxGlobalVarManager.h"
#include "PromptHelpers.h"
#include "ResText.h"
#include "RxSelectSet.h"
#include "hxdbUcs.h"
#include "lmutadsSysVar.h"

DW_DEFINE_COMMAND_ENTRY(CHxSubBoundaryCmd, L"-BOUNDARYCMD")
DW_DEFINE_COMMAND_ENTRY(CHxBoundaryCmd, L"BOUNDARYCMD")

namespace {

const double kPi = 3.141592653589793;

std::wstring upper(std::wstring s) {
  for (wchar_t& c : s) c = wchar_t(std::towupper(c));
  return s;
}

// The answer, compared without regard to case over its own length, begins
// the word.
bool isPrefixOf(const std::wstring& answer, const wchar_t* word) {
  std::wstring w = upper(word), a = upper(answer);
  return a.size() <= w.size() && w.compare(0, a.size(), a) == 0;
}

std::wstring format(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::wstring text = odFormatWideV(fmt, args);
  va_end(args);
  return text;
}

OdGeVector3d ucsNormal() { return ucsXDir().crossProduct(ucsYDir()); }

}  // namespace

CHxBoundaryBase::~CHxBoundaryBase() {
  if (m_ss[0] || m_ss[1]) {
    edHighlightSelection(m_ss, false);
    hxedSSFree(m_ss);
    m_ss[0] = m_ss[1] = 0;
  }
}

bool BSubBoundaryCommandListener::confirmCurveCount(int count) {
  if (count < 1000) return true;
  hxutPrintf(ResText(121697, L"\n选择%d个，\n").load(), count);
  for (;;) {
    wchar_t answer[260] = {0};
    int r = hxedGetString(0, ResText(121698, L"是否确实要执行此操作？<N>").load(), answer, 260);
    if (r == RTNONE || r == RTCAN) return false;
    if (r != RTNORM) continue;
    if (isPrefixOf(answer, L"no")) return false;
    if (isPrefixOf(answer, L"yes")) return true;
    hxutPrintf(L"%s", ResText(121699, L"请回答“是”或“否”。\n").load());
  }
}

CHxSubBoundaryCmd::CHxSubBoundaryCmd() : m_objectTypeName(ResText(21686, L"多线段").load()), m_builder(true) {}

int CHxSubBoundaryCmd::execute() {
  if (m_islandDetection) m_builder.setIslandDetection();
  else m_builder.setRayCastingNearest();
  m_builder.unhighlightObjectSet(m_builder.m_selectedObjects);
  OdGeVector3d normal = ucsNormal();
  for (;;) {
    short osmode = 0;
    if (edGetVarShort(L"OSMODE", osmode) != RTNORM) osmode = 0;
    edSetVarShort(L"OSMODE", 0);
    OdGePoint3d picked;
    int r = edGetPointWithJig(nullptr, ResText(21687, L"\n指定内部点或 [高级选项(A)]: ").load(),
                              ResKeyword(40001, L"Undo Advanced _Undo Advanced").load(), picked, true);
    edSetVarShort(L"OSMODE", osmode);
    if (r == RTNONE) break;
    if (r == RTCAN) return RTCAN;
    if (r == RTKWORD) {
      wchar_t kw[260] = {0};
      hxedGetInput(kw, 260);
      if (std::wcscmp(kw, L"Advanced") == 0) {
        if (advancedOptions() == RTCAN) return RTNORM;
      } else if (std::wcscmp(kw, L"Undo") == 0) {
        if (m_builder.undoLastAdd() == 0) hxutPrintf(L"%s", ResText(20833, L"\n无边界可放弃。").load());
      }
      continue;
    }
    if (r != RTNORM) continue;
    // The jig answers the point in world coordinates.
    const OdGePoint3d point = picked;
    OdDbObjectIdArray ids;
    BSubBoundaryCommandListener listener;
    m_builder.m_pickListener = &listener;
    int pick;
    short measuring = 0;
    HxGlobalVarManager* globals = HxGlobalVarManager::instance();
    if (globals->get(L"g_MeasureGeom", measuring) == 0 && measuring == 1) {
      pick = m_builder.pickBoundaryAtPointQuiet(point, normal, ids);
      globals->set(L"g_MeasureGeom", short(0));
    } else {
      pick = m_builder.pickBoundaryAtPoint(normal, ids, false, point);
    }
    m_builder.m_pickListener = nullptr;
    if (pick == kPickFound || pick == kPickNothingVisible) continue;
    if (pick == kPickOnObject) hxedPrompt(ResText(20855, L"\n点在对象上。").load());
    else if (pick == kPickDuplicate) hxedPrompt(ResText(27451, L"\n和已有边界重复").load());
    else hxedPrompt(ResText(48053, L"\n未发现有效的图案填充边界。").load());
  }

  if (m_objectType == 1 && !m_builder.canConvertToPolylines()) {
    if (m_polylineOnly) return RTNORM;
    const std::wstring question = ResText(43108, L"无法导出多段线边界。是否创建面域？").load();
    if (lmutads::isCalledLispOrArx()) {
      int answer = 1;
      int r = edGetYesNo(question.c_str(), true, &answer, true);
      if (r == RTNORM || r == RTNONE) {
        if (!answer) return RTNORM;
        m_objectType = 0;
      } else {
        return RTCAN;
      }
    } else {
      for (;;) {
        hxedInitGet(1, nullptr);
        wchar_t answer[260] = {0};
        int r = hxedGetString(0, (question + L"? <Y>").c_str(), answer, 260);
        if (r == RTCAN) return RTCAN;
        if (r != RTNORM) {
          m_objectType = 0;
          break;
        }
        if (isPrefixOf(answer, L"yes")) {
          m_objectType = 0;
          break;
        }
        if (isPrefixOf(answer, L"no")) return RTNORM;
        hxutPrintf(L"%s", ResText(121699, L"请回答“是”或“否”。\n").load());
      }
    }
  }

  short plinetype = 1;
  if (lmutads::getVar(L"PLINETYPE", plinetype, true) != RTNORM) plinetype = 1;
  OdGeTol tol(m_builder.pointTolerance(), m_builder.pointTolerance());
  OdDbObjectIdArray created;
  m_builder.createBoundaryEntities(created, normal, m_objectType == 1, plinetype != 0, false, tol,
                                   getCurrentUcsWithElevation());
  int n = int(created.size());
  if (m_objectType == 1) {
    if (n > 0) hxutPrintf(ResText(21688, L"\nBOUNDARY 已创建 %d 个多段线").load(), n);
  } else {
    hxutPrintf(ResText(43120, L"\n已提取 %d 个环。\n已创建 %d 个面域。").load(), n, n);
    if (n > 0) hxutPrintf(ResText(21689, L"\nBOUNDARY 已创建 %d 个面域").load(), n);
  }
  return RTNORM;
}

int CHxSubBoundaryCmd::advancedOptions() {
  for (;;) {
    hxedInitGet(0, ResKeyword(20221, L"Boundary Island Object eXit _Boundary Island Object eXit").load());
    wchar_t kw[260] = {0};
    int r = hxedGetKword(ResText(21690, L"\n输入选项 [边界集(B)/孤岛检测(I)/对象类型(O)]:").load(), kw, 260);
    if (r == RTCAN) return RTCAN;
    if (r == RTNONE) return RTNORM;
    if (r != RTNORM) continue;
    int s = RTNORM;
    OdString k(kw);
    if (k.iCompare(L"Boundary") == 0) s = askBoundarySet();
    else if (k.iCompare(L"Island") == 0) s = askIslandDetection();
    else if (k.iCompare(L"Object") == 0) s = askObjectType();
    else if (k.iCompare(L"eXit") == 0) return RTNORM;
    if (s == RTCAN) return RTCAN;
  }
}

int CHxSubBoundaryCmd::askIslandDetection() {
  short mode = 1;
  if (edGetVarShort(L"HPISLANDDETECTIONMODE", mode) != RTNORM) mode = 1;
  int answer = mode != 0 ? 1 : 0;
  int r = edGetYesNo(ResText(20841, L"\n是否需要孤岛检测？").load(), mode != 0, &answer, true);
  if (r == RTNORM || r == RTNONE) {
    if (r == RTNONE) answer = mode != 0 ? 1 : 0;
    if (answer) {
      m_builder.setIslandDetection();
    } else {
      m_builder.setRayCastingNearest();
      r = askRayCasting();
    }
  }
  return r;
}

int CHxSubBoundaryCmd::askRayCasting() {
  std::wstring prompt = format(ResText(20842, L"\n输入射线投射类型 [最近点(N)/+X/-X/+Y/-Y/角度(A)] <%s>: ").load(), L"+X");
  for (;;) {
    wchar_t answerBuf[260] = {0};
    int r = hxedGetString(0, prompt.c_str(), answerBuf, 260);
    if (r != RTNORM) return r;
    std::wstring answer = answerBuf;
    double angle = 0.0;
    if (answer.empty()) {
      angle = 0.0;
    } else if (answer == L"+") {
      edPrintAndStopLisp(ResText(28152, L"\n回复不明确，请澄清...").load());
      prompt = ResText(28153, L"\n+X 或 +Y?").load();
      continue;
    } else if (isPrefixOf(answer, L"Nearest") || isPrefixOf(answer, L"_Nearest")) {
      m_builder.setRayCastingNearest();
      return RTNORM;
    } else if (answer.size() == 2 && upper(answer) == L"+X") {
      angle = 0.0;
    } else if (answer.size() == 2 && upper(answer) == L"-X") {
      angle = kPi;
    } else if (answer.size() == 2 && upper(answer) == L"+Y") {
      angle = kPi / 2;
    } else if (answer.size() == 2 && upper(answer) == L"-Y") {
      angle = 3 * kPi / 2;
    } else if (isPrefixOf(answer, L"Angle") || isPrefixOf(answer, L"_Angle")) {
      hxedInitGet(0, nullptr);
      r = hxedGetAngle(nullptr, ResText(20843, L"\n指定射线投射角度: ").load(), &angle);
    } else {
      hxedPrompt(ResText(21697, L"\n无效的选项关键字。").load());
      continue;
    }
    m_builder.setRayCastingAngle(angle);
    return r;
  }
}

int CHxSubBoundaryCmd::askObjectType() {
  for (;;) {
    std::wstring prompt = format(ResText(21691, L"\n输入边界对象类型 [面域(R)/多段线(P)] <%s>:").load(), m_objectTypeName.c_str());
    hxedInitGet(0, ResKeyword(20222, L"Region Polyline OPolyline _Region Polyline OPolyline").load());
    wchar_t kw[260] = {0};
    int r = hxedGetKword(prompt.c_str(), kw, 260);
    if (r == RTCAN || r == RTNONE) return r;
    if (r != RTNORM) continue;
    OdString k(kw);
    if (k.iCompare(L"Polyline") == 0) {
      m_objectTypeName = ResText(21692, L"多线段").load();
      m_objectType = 1;
      m_polylineOnly = 0;
    } else if (k.iCompare(L"OPolyline") == 0) {
      m_objectTypeName = ResText(21692, L"多线段").load();
      m_objectType = 1;
      m_polylineOnly = 1;
    } else if (k.iCompare(L"Region") == 0) {
      m_objectTypeName = ResText(21693, L"面域").load();
      m_objectType = 0;
    } else {
      continue;
    }
    return r;
  }
}

int CHxSubBoundaryCmd::askBoundarySet() {
  hxedInitGet(0, ResKeyword(20220, L"New Everything _New Everything").load());
  wchar_t kw[260] = {0};
  int r = hxedGetKword(ResText(20839, L"\n指定候选边界集 [新建(N)/全部(E)] <全部>: ").load(), kw, 260);
  if (r == RTCAN) return RTCAN;
  if (r != RTNORM && r != RTNONE) return r;
  if (r == RTNORM && OdString(kw).iCompare(L"New") == 0) {
    RxSelectSet ss;
    RxSelectSet::SelSetStatus s = ss.userSelect(ResText(21694, L"\n选择对象: ").load(), nullptr, nullptr);
    if (s == RxSelectSet::kSelSetNormal) {
      OdDbObjectIdArray ids;
      ss.asIdArray(ids);
      m_builder.setBoundarySet(ids);
    } else if (s == RxSelectSet::kSelSetCancel) {
      return RTCAN;
    }
    return RTNORM;
  }
  hxedPrompt(ResText(21695, L"\n正在选择所有可见对象...").load());
  RxSelectSet all;
  if (all.screenSelect(nullptr, false, false) == RxSelectSet::kSelSetNormal && all.length() > 0)
    hxedPrompt(ResText(21696, L"\n正在分析所选数据...").load());
  else
    hxedPrompt(ResText(20851, L"\n屏幕上找不到任何对象。").load());
  m_builder.setBoundarySet(OdDbObjectIdArray());
  return RTNORM;
}

int CHxBoundaryCmd::execute() {
  int dialog = hxedInitDialog(0);
  // The dialog of BOUNDARY is not offered by this host yet: without it the
  // command-line dialogue runs, as it does from a script or LISP.
  (void)dialog;
  CHxSubBoundaryCmd sub;
  return sub.execute();
}
