// The command table of the general command library: one record per
// command, in registration order. The records are built by static
// initialisation, each appending itself to the module's command list; the
// load step registers the list with the SDK command stack and the unload
// step removes it again.
#include "hxmdCommandTable.h"

#include "EdCommandStack.h"
#include "Win32Module.h"
#include "hxmdCommands.h"
#include "hxmdTexts.h"

namespace {

HxmdCommandRecord* g_head = nullptr;
HxmdCommandRecord* g_tail = nullptr;

}  // namespace

HxmdCommandRecord::HxmdCommandRecord(const wchar_t* group, const wchar_t* globalName, OdInt32 stringId,
                                     const wchar_t* localName, OdUInt32 flags, OdEdCommandFunction function)
    : m_group(group),
      m_globalName(globalName),
      m_localName(localName),
      m_function(function),
      m_flags(flags),
      m_resourceModule(L"hxadres"),
      m_next(nullptr),
      m_stringId(stringId) {
  if (!g_head)
    g_head = this;
  else
    g_tail->m_next = this;
  g_tail = this;
}

HxmdCommandRecord* HxmdCommandRecord::head() { return g_head; }

void registerCommandTable() {
  for (HxmdCommandRecord* r = g_head; r; r = r->m_next) {
    // The localised name is read once per process; later loads reuse it.
    if (r->m_stringId != -1) {
      KwlText text(r->m_stringId, r->m_localName.c_str());
      r->m_localName = text.load();
      r->m_stringId = -1;
    }
    OdEdCommandStackPtr stack = odedRegCmds();
    // A name the stack already knows is left to it: the result is not
    // looked at.
    stack->addCommand(r->m_group, r->m_globalName, r->m_localName.c_str(), r->m_flags, r->m_function, nullptr, -1,
                      GetModuleHandleW(r->m_resourceModule), nullptr);
  }
}

void removeCommandTable() {
  for (HxmdCommandRecord* r = g_head; r; r = r->m_next) {
    OdEdCommandStackPtr stack = odedRegCmds();
    stack->removeCmd(OdString(r->m_group), OdString(r->m_globalName));
  }
}

namespace {

// HXMD_CMD(group, global name, string id of the localised name (-1: none),
// compiled-in localised name, flags, command function). Each record must
// stand on one line: the keyword library's command names are gathered from
// these lines.
#define HXMD_CMD(group, global, id, local, flags, function) HxmdCommandRecord(group, global, id, local, flags, &function)

// The records in registration order: "HXAD", with the "HXSELECTION" group
// after MEMSTAT and the two VBA groups after CONFIGUPDATE.
HxmdCommandRecord g_records[] = {
    HXMD_CMD(L"HXAD", L"APPLOAD", 64639, L"APPLOAD", 0x410010, hxmdCmdAppload),
    HXMD_CMD(L"HXAD", L"ABOUT", 64501, L"ABOUT", 0x1, hxmdCmdAbout),
    HXMD_CMD(L"HXAD", L"PRODUCTINFO", 64502, L"PRODUCTINFO", 0x11, hxmdCmdProductinfo),
    HXMD_CMD(L"HXAD", L"ADDSELECTED", 64665, L"ADDSELECTED", 0x410006, hxmdCmdAddselected),
    HXMD_CMD(L"HXAD", L"AUDIT", 64503, L"AUDIT", 0x410010, hxmdCmdAudit),
    HXMD_CMD(L"HXAD", L"CLOSE", 64504, L"CLOSE", 0x410010, hxmdCmdClose),
    HXMD_CMD(L"HXAD", L"drawingrecovery", 64505, L"drawingrecovery", 0x410010, hxmdCmdDrawingrecovery),
    HXMD_CMD(L"HXAD", L"drawingrecoveryhide", 64506, L"drawingrecoveryhide", 0x410010, hxmdCmdDrawingrecoveryhide),
    HXMD_CMD(L"HXAD", L"EXPORTLAYOUT", 64507, L"EXPORTLAYOUT", 0x20, hxmdCmdExportlayout),
    HXMD_CMD(L"HXAD", L"HELP", 64508, L"HELP", 0x410011, hxmdCmdHelp),
    HXMD_CMD(L"HXAD", L"?", 64509, L"?", 0x410011, hxmdCmdHelp),
    HXMD_CMD(L"HXAD", L"LAYOUT_CONTROL", 64510, L"LAYOUT_CONTROL", 0x810010, hxmdCmdLayoutControl),
    HXMD_CMD(L"HXAD", L"MULTIPLE", 64666, L"MULTIPLE", 0x410010, hxmdCmdMultiple),
    HXMD_CMD(L"HXAD", L"NETLOAD", 64648, L"NETLOAD", 0x200000, hxmdCmdNetload),
    HXMD_CMD(L"HXAD", L"NEW", 64511, L"NEW", 0x10010, hxmdCmdNew),
    HXMD_CMD(L"HXAD", L"QNEW", 64512, L"QNEW", 0x410010, hxmdCmdQnew),
    HXMD_CMD(L"HXAD", L"open", 64513, L"open", 0x410010, hxmdCmdOpen),
    HXMD_CMD(L"HXAD", L"dxfin", 64514, L"dxfin", 0x410010, hxmdCmdDxfin),
    HXMD_CMD(L"HXAD", L"recover", 64515, L"recover", 0x410010, hxmdCmdRecover),
    HXMD_CMD(L"HXAD", L"PURGE", 64516, L"PURGE", 0x2410000, hxmdCmdPurge),
    HXMD_CMD(L"HXAD", L"-PURGE", 64517, L"-PURGE", 0x2410000, hxmdCmdDashPurge),
    HXMD_CMD(L"HXAD", L"CLOSEALL", 64519, L"CLOSEALL", 0x2410010, hxmdCmdCloseall),
    HXMD_CMD(L"HXAD", L"QUIT", 64518, L"QUIT", 0x2410010, hxmdCmdQuit),
    HXMD_CMD(L"HXAD", L"CLOSEOTHERS", 64520, L"CLOSEOTHERS", 0x2410010, hxmdCmdCloseothers),
    HXMD_CMD(L"HXAD", L"REFEDIT", 64521, L"REFEDIT", 0x2000016, hxmdCmdRefedit),
    HXMD_CMD(L"HXAD", L"-REFEDIT", 64522, L"-REFEDIT", 0x2000016, hxmdCmdDashRefedit),
    HXMD_CMD(L"HXAD", L"REFSET", 64523, L"REFSET", 0x2, hxmdCmdRefset),
    HXMD_CMD(L"HXAD", L"REFCLOSE", 64524, L"REFCLOSE", 0x10, hxmdCmdRefclose),
    HXMD_CMD(L"HXAD", L"SAVE", 64526, L"SAVE", 0x2410010, hxmdCmdSave),
    HXMD_CMD(L"HXAD", L"QSAVE", 64527, L"QSAVE", 0x2410010, hxmdCmdQsave),
    HXMD_CMD(L"HXAD", L"SAVEAS", 64528, L"SAVEAS", 0x2410010, hxmdCmdSaveas),
    HXMD_CMD(L"HXAD", L"DXFOUT", 64529, L"DXFOUT", 0x2410010, hxmdCmdDxfout),
    HXMD_CMD(L"HXAD", L"SAVEALL", 64663, L"SAVEALL", 0x2410010, hxmdCmdSaveall),
    HXMD_CMD(L"HXAD", L"SCRIPT", 64530, L"SCRIPT", 0x10011, hxmdCmdScript),
    HXMD_CMD(L"HXAD", L"RSCRIPT", 64531, L"RSCRIPT", 0x10011, hxmdCmdRscript),
    HXMD_CMD(L"HXAD", L"DELAY", 64532, L"DELAY", 0x10011, hxmdCmdDelay),
    HXMD_CMD(L"HXAD", L"RESUME", 64533, L"RESUME", 0x10011, hxmdCmdResume),
    HXMD_CMD(L"HXAD", L"LMZSK", 64669, L"LMZSK", 0x800011, hxmdCmdLmzsk),
    HXMD_CMD(L"HXAD", L"ZIXUN", 64534, L"ZIXUN", 0x800011, hxmdCmdZixun),
    HXMD_CMD(L"HXAD", L"XOPEN", 64535, L"XOPEN", 0x410012, hxmdCmdXopen),
    HXMD_CMD(L"HXAD", L"HXM", 64540, L"HXM", 0x410010, hxmdCmdHxm),
    HXMD_CMD(L"HXAD", L"ARX", 64541, L"ARX", 0x410010, hxmdCmdArx),
    HXMD_CMD(L"HXAD", L"CHSPACE", 64542, L"CHSPACE", 0x22, hxmdCmdChspace),
    HXMD_CMD(L"HXAD", L"DROPGEOM", 64543, L"DROPGEOM", 0x810002, hxmdCmdDropgeom),
    HXMD_CMD(L"HXAD", L"EXPLODETEXT", 64544, L"EXPLODETEXT", 0x410002, hxmdCmdExplodetext),
    HXMD_CMD(L"HXAD", L"HATCHTOBACK", 64660, L"HATCHTOBACK", 0x410010, hxmdCmdHatchtoback),
    HXMD_CMD(L"HXAD", L"Magnifier", 64545, L"Magnifier", 0x1000001, hxmdCmdMagnifier),
    HXMD_CMD(L"HXAD", L"MENU", 64546, L"MENU", 0x0, hxmdCmdMenu),
    HXMD_CMD(L"HXAD", L"MENULOAD", 64547, L"MENULOAD", 0x0, hxmdCmdMenuload),
    HXMD_CMD(L"HXAD", L"MENUUNLOAD", 64548, L"MENUUNLOAD", 0x0, hxmdCmdMenuunload),
    HXMD_CMD(L"HXAD", L"CUILOAD", 64549, L"CUILOAD", 0x0, hxmdCmdCuiload),
    HXMD_CMD(L"HXAD", L"CUIUNLOAD", 64550, L"CUIUNLOAD", 0x0, hxmdCmdCuiunload),
    HXMD_CMD(L"HXAD", L"REINIT", 64551, L"REINIT", 0x0, hxmdCmdReinit),
    HXMD_CMD(L"HXAD", L"AI_VIEWPORTS_ALERT", 64552, L"AI_VIEWPORTS_ALERT", 0x1, hxmdCmdAiViewportsAlert),
    HXMD_CMD(L"HXAD", L"H::MNLOAD", 64553, L"H::MNLOAD", 0x800001, hxmdCmdHMnload),
    HXMD_CMD(L"HXAD", L"NUDGE", 64668, L"NUDGE", 0x1c10006, hxmdCmdNudge),
    HXMD_CMD(L"HXAD", L"INSERTOBJ", 64554, L"INSERTOBJ", 0x410010, hxmdCmdInsertobj),
    HXMD_CMD(L"HXAD", L"OLESOPEN", 64555, L"OLEOPEN", 0x410016, hxmdCmdOlesopen),
    HXMD_CMD(L"HXAD", L"OLESCALE", 64556, L"OLESCALE", 0x410016, hxmdCmdOlescale),
    HXMD_CMD(L"HXAD", L"OLERESET", 64557, L"OLERESET", 0x410016, hxmdCmdOlereset),
    HXMD_CMD(L"HXAD", L"OLECONVERT", 64558, L"OLECONVERT", 0x410016, hxmdCmdOleconvert),
    HXMD_CMD(L"HXAD", L"OLELINKS", 64649, L"OLELINKS", 0x410012, hxmdCmdOlelinks),
    HXMD_CMD(L"HXAD", L"PASTECLIP", 64559, L"PASTECLIP", 0x410000, hxmdCmdPasteclip),
    HXMD_CMD(L"HXAD", L"PASTEBLOCK", 64560, L"PASTEBLOCK", 0x410000, hxmdCmdPasteblock),
    HXMD_CMD(L"HXAD", L"PASTEORIG", 64561, L"PASTEORIG", 0x410000, hxmdCmdPasteorig),
    HXMD_CMD(L"HXAD", L"PASTESPEC", 64562, L"PASTESPEC", 0x410000, hxmdCmdPastespec),
    HXMD_CMD(L"HXAD", L"TEXTSCR", 64563, L"TEXTSCR", 0x10011, hxmdHostTextScr),
    HXMD_CMD(L"HXAD", L"GRAPHSCR", 64564, L"GRAPHSCR", 0x10011, hxmdHostGraphScr),
    HXMD_CMD(L"HXAD", L"COPYHIST", 64565, L"COPYHIST", 0x10010, hxmdCmdCopyhist),
    HXMD_CMD(L"HXAD", L"LOGFILEON", 64566, L"LOGFILEON", 0x10010, hxmdCmdLogfileon),
    HXMD_CMD(L"HXAD", L"LOGFILEOFF", 64567, L"LOGFILEOFF", 0x10010, hxmdCmdLogfileoff),
    HXMD_CMD(L"HXAD", L"COMMANDLINE", 64568, L"COMMANDLINE", 0x10010, hxmdCmdCommandline),
    HXMD_CMD(L"HXAD", L"COMMANDLINEHIDE", 64569, L"COMMANDLINEHIDE", 0x10010, hxmdCmdCommandlinehide),
    HXMD_CMD(L"HXAD", L"COPYCLIP", 64570, L"COPYCLIP", 0x410006, hxmdCmdCopyclip),
    HXMD_CMD(L"HXAD", L"CUTCLIP", 64571, L"CUTCLIP", 0x410002, hxmdCmdCutclip),
    HXMD_CMD(L"HXAD", L"COPYBASE", 64572, L"COPYBASE", 0x10006, hxmdCmdCopybase),
    HXMD_CMD(L"HXAD", L"COPYLINK", 64573, L"COPYLINK", 0x2010000, hxmdCmdCopylink),
    HXMD_CMD(L"HXAD", L"OOPS", 64574, L"OOPS", 0x410010, hxmdCmdOops),
    HXMD_CMD(L"HXAD", L"UNDELETE", 64575, L"UNDELETE", 0x410010, hxmdCmdUndelete),
    HXMD_CMD(L"HXAD", L"ai_selall", 64576, L"ai_selall", 0x410016, hxmdCmdAiSelall),
    HXMD_CMD(L"HXAD", L"SETVAR", 64577, L"SETVAR", 0x10001, hxmdCmdSetvar),
    HXMD_CMD(L"HXAD", L"UNDEFINE", 64578, L"UNDEFINE", 0x410010, hxmdCmdUndefine),
    HXMD_CMD(L"HXAD", L"REDEFINE", 64579, L"REDEFINE", 0x410010, hxmdCmdRedefine),
    HXMD_CMD(L"HXAD", L"FIELD", 64580, L"FIELD", 0x410000, hxmdCmdField),
    HXMD_CMD(L"HXAD", L"UPDATEFIELD", 64581, L"UPDATEFIELD", 0x410002, hxmdCmdUpdatefield),
    HXMD_CMD(L"HXAD", L"DVIEW", 63259, L"DVIEW", 0x10046, hxmdCmdDview),
    HXMD_CMD(L"HXAD", L"3DORBIT", 64583, L"3DORBIT", 0x10007, hxmdCmd3dorbit),
    HXMD_CMD(L"HXAD", L"3DFORBIT", 64584, L"3DFORBIT", 0x10007, hxmdCmd3dforbit),
    HXMD_CMD(L"HXAD", L"3DCORBIT", 64585, L"3DCORBIT", 0x10007, hxmdCmd3dcorbit),
    HXMD_CMD(L"HXAD", L"3DXORBIT", 64586, L"3DXORBIT", 0x10007, hxmdCmd3dxorbit),
    HXMD_CMD(L"HXAD", L"3DYORBIT", 64587, L"3DYORBIT", 0x10007, hxmdCmd3dyorbit),
    HXMD_CMD(L"HXAD", L"3DZORBIT", 64588, L"3DZORBIT", 0x10007, hxmdCmd3dzorbit),
    HXMD_CMD(L"HXAD", L"RTROT", 64589, L"RTROT", 0x10007, hxmdCmd3dorbit),
    HXMD_CMD(L"HXAD", L"RTROTX", 64590, L"RTROTX", 0x10007, hxmdCmd3dxorbit),
    HXMD_CMD(L"HXAD", L"RTROTY", 64591, L"RTROTY", 0x10007, hxmdCmd3dyorbit),
    HXMD_CMD(L"HXAD", L"RTROTZ", 64592, L"RTROTZ", 0x10007, hxmdCmd3dzorbit),
    HXMD_CMD(L"HXAD", L"3DORBITCTR", 64593, L"3DORBITCTR", 0x10007, hxmdCmd3dorbitctr),
    HXMD_CMD(L"HXAD", L"3DORBITTRANSPARENT", 64594, L"3DORBITTRANSPARENT", 0x810007, hxmdCmd3dorbittransparent),
    HXMD_CMD(L"HXAD", L"PAN", 64595, L"PAN", 0x10001, hxmdCmdPan),
    HXMD_CMD(L"HXAD", L"-PAN", 64596, L"-PAN", 0x10001, hxmdCmdDashPan),
    HXMD_CMD(L"HXAD", L"RTPAN", 64597, L"RTPAN", 0x10011, hxmdCmdRtpan),
    HXMD_CMD(L"HXAD", L"REDRAW", 64598, L"REDRAW", 0x10005, hxmdCmdRedraw),
    HXMD_CMD(L"HXAD", L"REDRAWALL", 64599, L"REDRAWALL", 0x10005, hxmdCmdRedrawall),
    HXMD_CMD(L"HXAD", L"REGEN", 64600, L"REGEN", 0x10014, hxmdCmdRegen),
    HXMD_CMD(L"HXAD", L"REGENALL", 64601, L"REGENALL", 0x10014, hxmdCmdRegenall),
    HXMD_CMD(L"HXAD", L"REGENAUTO", 64602, L"REGENAUTO", 0x10001, hxmdCmdRegenauto),
    HXMD_CMD(L"HXAD", L"SHADE", 64500, L"SHADE", 0x2010041, hxmdCmdShade),
    HXMD_CMD(L"HXAD", L"ZOOM", 64603, L"ZOOM", 0x10003, hxmdCmdZoom),
    HXMD_CMD(L"HXAD", L"RTZOOM", 64604, L"RTZOOM", 0x10011, hxmdCmdRtzoom),
    HXMD_CMD(L"HXAD", L"CLEANSCREENON", 64612, L"CLEANSCREENON", 0x410010, hxmdCmdCleanscreenon),
    HXMD_CMD(L"HXAD", L"CLEANSCREENOFF", 64613, L"CLEANSCREENOFF", 0x410010, hxmdCmdCleanscreenoff),
    HXMD_CMD(L"HXAD", L"FEATURES", -1, L"FEATURES", 0x3210000, hxmdCmdFeatures),
    HXMD_CMD(L"HXAD", L"GC", 64614, L"GC", 0x610010, hxmdCmdGc),
    HXMD_CMD(L"HXAD", L"MEMSTAT", 64615, L"MEMSTAT", 0x610010, hxmdCmdMemstat),
    HXMD_CMD(L"HXSELECTION", L"ISOLATEOBJECTS", 64616, L"ISOLATEOBJECTS", 0x2010003, hxmdCmdIsolateobjects),
    HXMD_CMD(L"HXSELECTION", L"HIDEOBJECTS", 64617, L"HIDEOBJECTS", 0x2010003, hxmdCmdHideobjects),
    HXMD_CMD(L"HXSELECTION", L"UNISOLATEOBJECTS", 64618, L"UNISOLATEOBJECTS", 0x2010003, hxmdCmdUnisolateobjects),
    HXMD_CMD(L"HXAD", L"MSLIDE", 64619, L"MSLIDE", 0x410000, hxmdCmdMslide),
    HXMD_CMD(L"HXAD", L"MSNAPSHOT", 64620, L"MSNAPSHOT", 0x410000, hxmdCmdMsnapshot),
    HXMD_CMD(L"HXAD", L"VSLIDE", 64621, L"VSLIDE", 0x410000, hxmdCmdVslide),
    HXMD_CMD(L"HXAD", L"VSNAPSHOT", 64622, L"VSNAPSHOT", 0x410000, hxmdCmdVsnapshot),
    HXMD_CMD(L"HXAD", L"SYSWINDOWS", 64623, L"SYSWINDOWS", 0x10000, hxmdCmdSyswindows),
    HXMD_CMD(L"HXAD", L"WCASCADE", 64624, L"WCASCADE", 0x10000, hxmdCmdWcascade),
    HXMD_CMD(L"HXAD", L"WHTILE", 64625, L"WHTILE", 0x10000, hxmdCmdWhtile),
    HXMD_CMD(L"HXAD", L"WIARRANGE", 64626, L"WIARRANGE", 0x10000, hxmdCmdWiarrange),
    HXMD_CMD(L"HXAD", L"WVTILE", 64627, L"WVTILE", 0x10000, hxmdCmdWvtile),
    HXMD_CMD(L"HXAD", L"-TOOLBAR", 64628, L"-TOOLBAR", 0x410010, hxmdCmdDashToolbar),
    HXMD_CMD(L"HXAD", L"TOOLBAR", 64629, L"TOOLBAR", 0x410010, hxmdCmdToolbar),
    HXMD_CMD(L"HXAD", L"TBCONFIG", 64630, L"TBCONFIG", 0x410010, hxmdCmdTbconfig),
    HXMD_CMD(L"HXAD", L"TRAYSETTINGS", 64631, L"TRAYSETTINGS", 0x410010, hxmdCmdTraysettings),
    HXMD_CMD(L"HXAD", L"WINDOWMANAGER", 64632, L"WINDOWMANAGER", 0x1210000, hxmdCmdWindowmanager),
    HXMD_CMD(L"HXAD", L"MTEXT", 64605, L"MTEXT", 0x410000, hxmdCmdMtext),
    HXMD_CMD(L"HXAD", L"-MTEXT", 64606, L"-MTEXT", 0x410000, hxmdCmdDashMtext),
    HXMD_CMD(L"HXAD", L"TEXT", 64607, L"TEXT", 0x410010, hxmdCmdText),
    HXMD_CMD(L"HXAD", L"-TEXT", 64608, L"-TEXT", 0x410010, hxmdCmdDashText),
    HXMD_CMD(L"HXAD", L"DTEXT", 64661, L"DTEXT", 0x410010, hxmdCmdText),
    HXMD_CMD(L"HXAD", L"MTEDIT", 64609, L"MTEDIT", 0x410012, hxmdCmdMtedit),
    HXMD_CMD(L"HXAD", L"DDEDIT", 64610, L"DDEDIT", 0x410012, hxmdCmdDdedit),
    HXMD_CMD(L"HXAD", L"TEXTEDIT", 64611, L"TEXTEDIT", 0x410012, hxmdCmdTextedit),
    HXMD_CMD(L"HXAD", L"OCMP", 64659, L"OCMP", 0x10000, hxmdCmdOcmp),
    HXMD_CMD(L"HXAD", L"OPTIONS", 64636, L"OPTIONS", 0x10010, hxmdCmdOptions),
    HXMD_CMD(L"HXAD", L"+OPTIONS", 64637, L"+OPTIONS", 0x10010, hxmdCmdPlusOptions),
    HXMD_CMD(L"HXAD", L"CONFIG", 64638, L"CONFIG", 0x10010, hxmdCmdConfig),
    HXMD_CMD(L"HXAD", L"SECURITY", 64664, L"SECURITY", 0x10000, hxmdCmdSecurity),
    HXMD_CMD(L"HXAD", L"MREDO", 64536, L"MREDO", 0x1410000, hxmdCmdMredo),
    HXMD_CMD(L"HXAD", L"REDO", 64537, L"REDO", 0x1410000, hxmdCmdRedo),
    HXMD_CMD(L"HXAD", L"U", 64538, L"U", 0x1410010, hxmdCmdU),
    HXMD_CMD(L"HXAD", L"UNDO", 64539, L"UNDO", 0x1410000, hxmdCmdUndo),
    HXMD_CMD(L"HXAD", L"UPDATE", -1, L"UPDATE", 0x10000, hxmdCmdUpdate),
    HXMD_CMD(L"HXAD", L"UPGRADE", -1, L"upgrade", 0x10000, hxmdCmdUpgrade),
    HXMD_CMD(L"HXAD", L"CONFIGUPDATE", -1, L"_CONFIGUPDATE", 0x410000, hxmdCmdConfigupdate),
    HXMD_CMD(L"HXADVBA", L"_VBAMAN", 64640, L"VBAMAN", 0x2200006, hxmdCmdVbaman),
    HXMD_CMD(L"HXADVBA", L"_VBARUN", 64641, L"VBARUN", 0x2200006, hxmdCmdVbarun),
    HXMD_CMD(L"HXADVBA", L"-VBARUN", 64642, L"-VBARUN", 0x610010, hxmdCmdDashVbarun),
    HXMD_CMD(L"HXADVBA", L"_VBALOAD", 64643, L"VBALOAD", 0x2200006, hxmdCmdVbaload),
    HXMD_CMD(L"HXADVBA", L"-VBALOAD", 64644, L"-VBALOAD", 0x610010, hxmdCmdDashVbaload),
    HXMD_CMD(L"HXADVBA", L"_VBAIDE", 64645, L"VBAIDE", 0x2200006, hxmdCmdVbaide),
    HXMD_CMD(L"HXADVBA", L"_VBASTMT", 64646, L"VBASTMT", 0x410010, hxmdCmdVbastmt),
    HXMD_CMD(L"HXADVBA", L"_VBAUNLOAD", 64647, L"VBAUNLOAD", 0x410010, hxmdCmdVbaunload),
    HXMD_CMD(L"HXADVBA", L"_VBANEW", 64662, L"VBANEW", 0x410010, hxmdCmdVbanew),
    HXMD_CMD(L"HXADVBA_ALIAS", L"_VBAMAN", -1, L"VBAMAN", 0x2200006, hxmdCmdVbaman),
    HXMD_CMD(L"HXADVBA_ALIAS", L"_VBARUN", -1, L"VBARUN", 0x2200006, hxmdCmdVbarun),
    HXMD_CMD(L"HXADVBA_ALIAS", L"-VBARUN", -1, L"-VBARUN", 0x610010, hxmdCmdDashVbarun),
    HXMD_CMD(L"HXADVBA_ALIAS", L"_VBALOAD", -1, L"VBALOAD", 0x2200006, hxmdCmdVbaload),
    HXMD_CMD(L"HXADVBA_ALIAS", L"-VBALOAD", -1, L"-VBALOAD", 0x610010, hxmdCmdDashVbaload),
    HXMD_CMD(L"HXADVBA_ALIAS", L"_VBAIDE", -1, L"VBAIDE", 0x2200006, hxmdCmdVbaide),
    HXMD_CMD(L"HXADVBA_ALIAS", L"_VBASTMT", -1, L"VBASTMT", 0x410010, hxmdCmdVbastmt),
    HXMD_CMD(L"HXADVBA_ALIAS", L"_VBAUNLOAD", -1, L"VBAUNLOAD", 0x410010, hxmdCmdVbaunload),
    HXMD_CMD(L"HXADVBA_ALIAS", L"_VBANEW", -1, L"VBANEW", 0x410010, hxmdCmdVbanew),
    HXMD_CMD(L"HXADVBA_ALIAS", L"_VBACOMPATIBLE", -1, L"VBACOMPATIBLE", 0x410010, hxmdCmdVbacompatible),
    HXMD_CMD(L"HXAD", L"-VPORTS", 64633, L"-VPORTS", 0x2410000, hxmdCmdDashVports),
    HXMD_CMD(L"HXAD", L"VPORTS", 64634, L"VPORTS", 0x2410000, hxmdCmdVports),
    HXMD_CMD(L"HXAD", L"+VPORTS", 64635, L"+VPORTS", 0x2410000, hxmdCmdPlusVports),
};

}  // namespace

size_t hxmdCommandRecordCount() { return sizeof(g_records) / sizeof(g_records[0]); }
