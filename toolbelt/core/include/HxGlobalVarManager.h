// Process-wide store of named values that commands keep between runs: a
// key is registered with a mode (1 application-wide, 2 one value per open
// drawing), then typed values are stored and read under it. Per-drawing
// values belong to the host's current document and are dropped when that
// document is destroyed.
//
// Results: 0 done; 1 no value; 2 registered already with the same mode; 3
// registered already with another mode; 4 not registered; 5 the value has
// another kind; 6 the key's mode is neither 1 nor 2, or an id array under a
// mode 1 key.
#pragma once

// The library exports what its public headers declare.
#pragma GCC visibility push(default)

#include <map>
#include <mutex>

#include "AtlStr.h"
#include "DbObjectId.h"
#include "GePoint2d.h"
#include "GePoint3d.h"
#include "GeVector2d.h"
#include "GeVector3d.h"
#include "HxApDocManager.h"
#include "resbuf.h"

// A chunk of bytes of the host: length, then the buffer.
typedef ads_binary tdx_binary;

// An object a module keeps under a key; the store releases it through its
// first operation.
class IGlobalVar {
 public:
  virtual void release() = 0;

 protected:
  virtual ~IGlobalVar() = default;
};

class HxGlobalVarManager : public HxApDocManagerReactor {
 public:
  enum { kModeApp = 1, kModeDoc = 2 };
  enum { kKindObject = 10000 };

  // The store, created on first use.
  static HxGlobalVarManager* instance();
  // The store or null; never creates.
  static HxGlobalVarManager* instancePtr();

  ~HxGlobalVarManager() override;
  HxGlobalVarManager(const HxGlobalVarManager&) = delete;
  HxGlobalVarManager& operator=(const HxGlobalVarManager&) = delete;

  bool init();
  int reg(int mode, CString key);
  int unreg(CString key);
  int getMode(CString key);

  int set(CString key, short value);
  int set(CString key, long value);
  int set(CString key, double value);
  int set(CString key, void* value);
  int set(CString key, const wchar_t* value);
  int set(CString key, const CString& value);
  int set(CString key, const ads_name& value);
  int set(CString key, const tdx_binary& value);
  int set(CString key, const OdGePoint2d& value);
  int set(CString key, const OdGePoint3d& value);
  int set(CString key, const OdGeVector2d& value);
  int set(CString key, const OdGeVector3d& value);
  int set(CString key, const OdDbObjectIdArray& value);

  int get(CString key, short& value);
  int get(CString key, long& value);
  int get(CString key, double& value);
  int get(CString key, void*& value);
  // A new text the caller frees with odutDelString.
  int get(CString key, wchar_t*& value);
  int get(CString key, CString& value);
  int get(CString key, ads_name& value);
  // The length and a new buffer the caller frees with odutDelBuffer.
  int get(CString key, tdx_binary& value);
  int get(CString key, OdGePoint2d& value);
  int get(CString key, OdGePoint3d& value);
  int get(CString key, OdGeVector2d& value);
  int get(CString key, OdGeVector3d& value);
  int get(CString key, OdDbObjectIdArray& value);
  // The object kept under the key, made by factory on first use (per
  // document for mode 2). A value of another kind under the key gives 5
  // and leaves result as it was.
  int get(int mode, CString key, IGlobalVar** result, IGlobalVar* (*factory)());

  void documentToBeDestroyed(HxApDocument* doc) override;

 private:
  HxGlobalVarManager() = default;

  typedef std::map<CString, resbuf*> RbMap;
  typedef std::map<CString, OdDbObjectIdArray> IdMap;

  int getToRb(CString key, resbuf*& record);
  int getFromApp(CString key, resbuf*& record);
  int getFromDoc(CString key, resbuf*& record);
  int getFromDoc(CString key, OdDbObjectIdArray& ids);
  int setToApp(CString key, resbuf* record);
  int setToDoc(CString key, resbuf* record);
  int setToDoc(CString key, const OdDbObjectIdArray& ids);
  int setPoint(CString key, double x, double y, double z);
  int setRecord(CString key, resbuf* record);
  int getPoint(CString key, double& x, double& y, double& z);
  void unregFromApp(CString key);
  void unregFromDoc(CString key);
  void unregIDArrayFromDoc(CString key);
  int eraseIDArrayDocMap(HxApDocument* doc);
  void clearIdArrayMap();
  static void releaseRecord(resbuf* record);
  void writeLog(const wchar_t* format, ...) {}

  RbMap* m_app = nullptr;
  std::map<HxApDocument*, RbMap>* m_docs = nullptr;
  std::map<CString, int>* m_modes = nullptr;
  std::map<HxApDocument*, IdMap>* m_idArrays = nullptr;

  static HxGlobalVarManager* _pInstance;
  static std::recursive_mutex _Mutex;
};

#pragma GCC visibility pop
