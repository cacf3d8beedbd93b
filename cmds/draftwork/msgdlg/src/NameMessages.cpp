#include "NameMessages.h"

#include "HxMessageDlg.h"
#include "ResText.h"
#include "hxui.h"

int showInvalidNameMessage(int kind) {
  CHxMessageDlg dlg;
  switch (kind) {
    case 0: dlg.setTitle(ResText(25442, L"块 - 不支持的字符").load()); break;
    case 1: dlg.setTitle(ResText(25443, L"标注样式 - 不支持的字符").load()); break;
    case 2: dlg.setTitle(ResText(25444, L"多重引线样式 - 不支持的字符").load()); break;
    case 3: dlg.setTitle(ResText(25445, L"视图 - 不支持的字符").load()); break;
    default: break;
  }
  dlg.addMessage(ResText(25446, L"名称 包含不支持的字符。").load(), true);
  dlg.addMessage(ResText(25447, L"不支持以下字符：\n    \\ < > / ? \" : ; * | , = `").load(), false);
  dlg.setShowOk(false);
  dlg.setCancelText(ResText(25448, L"关闭(&C)").load());
  return int(dlg.DoModal());
}

int showEmptyNameMessage(const wchar_t* title) {
  CHxMessageDlg dlg;
  dlg.setTitle(title);
  dlg.setShowIcon(false);
  dlg.addMessage(ResText(25449, L"名称 必须至少有一个字符长。").load(), true);
  dlg.setShowOk(false);
  dlg.setCancelText(ResText(25448, L"关闭(&C)").load());
  return int(dlg.DoModal());
}
