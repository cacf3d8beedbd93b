#include "hxmdAbout.h"

#include "CLmSystem.h"
#include "HxApProductInfo.h"
#include "AfxDocking.h"
#include "HxEdHostWindows.h"
#include "hxed.h"
#include "hxmdCommands.h"
#include "hxmdDialogTemplates.h"
#include "hxmdTexts.h"

IMPLEMENT_DYNAMIC(CAboutdlg, CHxUiDialog)

CAboutdlg::CAboutdlg(CWnd* parent) : CHxUiDialog(kHxmdAboutDialog, parent) {}

BOOL CAboutdlg::OnInitDialog() {
  CHxUiDialog::OnInitDialog();
  CLmSystem* sys = CLmSystem::instance();
  const wchar_t* product = sys ? sys->productName() : L"";
  ResText title(42709, L"关于 %s");
  SetWindowText(odFormatWide(title.load(), product).c_str());
  ResText name(42710, L"二维与三维绘图");
  SetDlgItemText(42701, name.load());
  ResText purpose(42712, L"绘图、注释与设计的工具。");
  ResText purposeMore(42713, L" 本程序由其自身的源代码构建。");
  SetDlgItemText(42706, (std::wstring(purpose.load()) + purposeMore.load()).c_str());
  SetDlgItemText(42707, odFormatWide(L"%s %s", product, sys ? sys->versionText() : L"").c_str());
  SetDlgItemText(42708, sys ? sys->copyrightText() : L"");
  SetDlgItemText(42704, sys ? sys->licenceText() : L"");
  return TRUE;
}

void hxmdPrintProductInfo(const resbuf* info) {
  hxutPrintf(L"%s", L"-------------- Product informations: -----------------\n");
  for (const resbuf* rb = info; rb && rb->rbnext; rb = rb->rbnext->rbnext) {
    const wchar_t* first = rb->restype == RTSTR && rb->resval.rstring ? rb->resval.rstring : L"";
    const resbuf* second = rb->rbnext;
    const wchar_t* value = second->restype == RTSTR && second->resval.rstring ? second->resval.rstring : L"";
    hxutPrintf(L"%s", (std::wstring(first) + value + L"\n").c_str());
  }
  hxutPrintf(L"%s", L"-------------- Product informations End-----------------\n");
}

void hxmdCmdAbout() {
  CAboutdlg dialog(hxedGetHxadFrame());
  dialog.DoModal();
}

void hxmdCmdProductinfo() {
  resbuf* info = hxapProductInfo();
  hxmdPrintProductInfo(info);
  odutRelRb(info);
}

void hxmdCmdHelp() { hxedFunHelp(nullptr, nullptr, 0); }
