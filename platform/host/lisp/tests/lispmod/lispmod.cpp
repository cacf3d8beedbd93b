// A module for the interpreter's tests: it publishes LISP functions on the
// shared glue (defined with each drawing, message 3; invoked with message
// 5) that show what the host passes and hand back each kind of value.
#include <cwchar>
#include <string>

#include "HxRxApp.h"
#include "hxed.h"
#include "Win32Module.h"

// Built for the tests only: never one of the system's modules.
HX_TEST_MODULE_MARK;

namespace {

// (hxt-echo args...) gives its argument list back as a list.
int echoArgs() {
  hxedRetList(hxedGetArgs());
  return RTNORM;
}

// (hxt-types args...) gives the result-type codes of its argument list.
int argTypes() {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (const resbuf* rb = hxedGetArgs(); rb; rb = rb->rbnext) {
    *tail = odutNewRb(RTLONG);
    (*tail)->resval.rlong = rb->restype;
    tail = &(*tail)->rbnext;
  }
  hxedRetList(head);
  odutRelRb(head);
  return RTNORM;
}

// (hxt-ret "kind") hands back one value of that kind.
int returnKind() {
  const resbuf* a = hxedGetArgs();
  std::wstring kind = (a && a->restype == RTSTR) ? a->resval.rstring : L"";
  ads_point pt = {1.5, -2.0, 3.0};
  ads_name name = {0x1a2b, 7};
  if (kind == L"nil") hxedRetNil();
  else if (kind == L"t") hxedRetT();
  else if (kind == L"void") hxedRetVoid();
  else if (kind == L"real") hxedRetReal(2.5);
  else if (kind == L"int") hxedRetInt(-70000);
  else if (kind == L"point") hxedRetPoint(pt);
  else if (kind == L"str") hxedRetStr(L"text \"quoted\"");
  else if (kind == L"ename") hxedRetName(name, RTENAME);
  else if (kind == L"pickset") hxedRetName(name, RTPICKS);
  else if (kind == L"list") {
    resbuf* list = odutBuildList(RTSHORT, 1, RTLB, RTSTR, L"a", RTDOTE, RTREAL, 2.0, RTLE, RT3DPOINT, pt, RTT, 0);
    hxedRetList(list);
    odutRelRb(list);
  } else if (kind == L"val") {
    resbuf* v = odutBuildList(RTLB, RTSHORT, 1, RTSHORT, 2, RTLE, RTSTR, L"ignored", 0);
    hxedRetVal(v);
    odutRelRb(v);
  } else if (kind == L"twice") {
    hxedRetInt(1);
    hxedRetStr(L"last");
  } else if (kind == L"error") {
    return RTERROR;
  }
  // "none" sets no result.
  return RTNORM;
}

// (hxt-code) gives the function code the host invoked.
int funCode() {
  hxedRetInt(hxedGetFunCode());
  return RTNORM;
}

// (hxt-getsym "NAME") and (hxt-putsym "NAME" value) reach LISP variables.
int getSym() {
  const resbuf* a = hxedGetArgs();
  resbuf* value = nullptr;
  if (!a || a->restype != RTSTR || hxedGetSym(a->resval.rstring, &value) != RTNORM) return RTNORM;
  hxedRetList(value);
  odutRelRb(value);
  return RTNORM;
}

int putSym() {
  const resbuf* a = hxedGetArgs();
  if (!a || a->restype != RTSTR) return RTNORM;
  if (hxedPutSym(a->resval.rstring, a->rbnext) == RTNORM) hxedRetT();
  return RTNORM;
}

// C:HXTCMD: a command published as a LISP function.
int lispCommand() {
  hxutPrintf(L"HXTCMD ran\n");
  hxedRetVoid();
  return RTNORM;
}

// Registered for a direct call as well as by code.
int direct() {
  hxedRetStr(L"direct");
  return RTNORM;
}

class CLispTestApp : public HxRxArxApp {
 public:
  CLispTestApp() {
    addLispEntry({L"hxt-echo", 0, &echoArgs, 0});
    addLispEntry({L"hxt-types", 0, &argTypes, 0});
    addLispEntry({L"hxt-ret", 0, &returnKind, 0});
    addLispEntry({L"hxt-code", 0, &funCode, 0});
    addLispEntry({L"hxt-getsym", 0, &getSym, 0});
    addLispEntry({L"hxt-putsym", 0, &putSym, 0});
    addLispEntry({L"c:hxtcmd", 0, &lispCommand, 0});
    addLispEntry({L"hxt-direct", 0, &direct, 1});
  }
  void onRegisterComponents() override {}
};

CLispTestApp theApp;

}  // namespace

extern "C" __attribute__((visibility("default"))) int hxrxEntryPoint(OdUInt32 msg, void* pkt) {
  return theApp.dispatch(msg, pkt);
}
