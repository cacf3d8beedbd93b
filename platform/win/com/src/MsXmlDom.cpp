// The XML DOM document on libxml2. Each load makes a new parsed tree that
// the document and the nodes taken from it share: a node stays readable
// after its document is released or loads another file.
#include "MsXml6.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <atomic>
#include <cwctype>
#include <memory>
#include <string>
#include <vector>

#include "OdString.h"
#include "Win32File.h"

const CLSID CLSID_DOMDocument60 = {0x88D96A05, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};
const IID IID_IXMLDOMNode = {0x2933BF80, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
const IID IID_IXMLDOMNodeList = {0x2933BF82, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
const IID IID_IXMLDOMDocument = {0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

namespace {

// The parsed tree of one load, shared by the document and its nodes.
struct Tree {
  xmlDocPtr doc = nullptr;
  bool preserveWhiteSpace = false;
  ~Tree() {
    if (doc) xmlFreeDoc(doc);
  }
};
typedef std::shared_ptr<Tree> TreePtr;

void quiet(void*, xmlErrorPtr) {}

BSTR toBstr(const std::string& utf8) {
  std::wstring w = odFromUtf8(utf8);
  return SysAllocStringLen(w.c_str(), UINT(w.size()));
}

std::string fromBstr(BSTR text) { return text ? odToUtf8(std::wstring(text, SysStringLen(text))) : std::string(); }

// Implements IDispatch's part for every DOM object: no type information.
template <class Interface>
class DispatchBase : public Interface {
 public:
  ULONG AddRef() override { return ULONG(++m_refs); }
  ULONG Release() override {
    long n = --m_refs;
    if (n == 0) delete this;
    return ULONG(n);
  }
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

 protected:
  virtual ~DispatchBase() = default;

 private:
  std::atomic<long> m_refs{1};
};

class DomNode;

// Runs an XPath expression from a node of a tree; false for a bad
// expression.
bool evaluate(const TreePtr& tree, xmlNodePtr from, BSTR query, std::vector<xmlNodePtr>& found) {
  if (!query) return false;
  if (!tree || !tree->doc || !from) return true;  // an empty document: nothing matches
  xmlXPathContextPtr ctx = xmlXPathNewContext(tree->doc);
  if (!ctx) return false;
  ctx->error = &quiet;
  ctx->node = from;
  std::string expr = fromBstr(query);
  xmlXPathObjectPtr result = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expr.c_str()), ctx);
  bool ok = result != nullptr && result->type == XPATH_NODESET;
  if (ok && result->nodesetval)
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) found.push_back(result->nodesetval->nodeTab[i]);
  if (result) xmlXPathFreeObject(result);
  xmlXPathFreeContext(ctx);
  return ok;
}

class DomNodeList : public DispatchBase<IXMLDOMNodeList> {
 public:
  DomNodeList(TreePtr tree, std::vector<xmlNodePtr> nodes) : m_tree(std::move(tree)), m_nodes(std::move(nodes)) {}
  HRESULT QueryInterface(REFIID riid, void** object) override;
  HRESULT get_length(LONG* length) override {
    if (!length) return E_POINTER;
    *length = LONG(m_nodes.size());
    return S_OK;
  }
  HRESULT get_item(LONG index, IXMLDOMNode** node) override;
  HRESULT nextNode(IXMLDOMNode** node) override {
    if (!node) return E_POINTER;
    if (m_next >= m_nodes.size()) {
      *node = nullptr;
      return S_FALSE;
    }
    return get_item(LONG(m_next++), node);
  }
  HRESULT reset() override {
    m_next = 0;
    return S_OK;
  }

 private:
  TreePtr m_tree;
  std::vector<xmlNodePtr> m_nodes;
  size_t m_next = 0;
};

template <class Interface>
class NodeBase : public DispatchBase<Interface> {
 public:
  HRESULT get_nodeName(BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    xmlNodePtr n = node();
    if (!n) return E_FAIL;
    std::string text = n->type == XML_DOCUMENT_NODE ? std::string("#document")
                       : n->type == XML_TEXT_NODE   ? std::string("#text")
                       : n->name                    ? std::string(reinterpret_cast<const char*>(n->name))
                                                    : std::string();
    *name = toBstr(text);
    return S_OK;
  }
  HRESULT get_text(BSTR* text) override {
    if (!text) return E_POINTER;
    *text = nullptr;
    xmlNodePtr n = node();
    if (!n) return E_FAIL;
    xmlChar* content = xmlNodeGetContent(n);
    std::wstring w = odFromUtf8(content ? reinterpret_cast<const char*>(content) : "");
    if (content) xmlFree(content);
    if (!tree()->preserveWhiteSpace) {
      size_t a = 0, b = w.size();
      while (a < b && std::iswspace(w[a])) ++a;
      while (b > a && std::iswspace(w[b - 1])) --b;
      w = w.substr(a, b - a);
    }
    *text = SysAllocStringLen(w.c_str(), UINT(w.size()));
    return S_OK;
  }
  HRESULT selectSingleNode(BSTR query, IXMLDOMNode** result) override;
  HRESULT selectNodes(BSTR query, IXMLDOMNodeList** result) override {
    if (!result) return E_POINTER;
    *result = nullptr;
    std::vector<xmlNodePtr> found;
    if (!evaluate(tree(), node(), query, found)) return E_FAIL;
    *result = new DomNodeList(tree(), std::move(found));
    return S_OK;
  }

 protected:
  virtual TreePtr tree() const = 0;
  virtual xmlNodePtr node() const = 0;
};

class DomNode : public NodeBase<IXMLDOMNode> {
 public:
  DomNode(TreePtr tree, xmlNodePtr node) : m_tree(std::move(tree)), m_node(node) {}
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IXMLDOMNode) {
      *object = static_cast<IXMLDOMNode*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }

 protected:
  TreePtr tree() const override { return m_tree; }
  xmlNodePtr node() const override { return m_node; }

 private:
  TreePtr m_tree;
  xmlNodePtr m_node;
};

template <class Interface>
HRESULT NodeBase<Interface>::selectSingleNode(BSTR query, IXMLDOMNode** result) {
  if (!result) return E_POINTER;
  *result = nullptr;
  std::vector<xmlNodePtr> found;
  if (!evaluate(tree(), node(), query, found)) return E_FAIL;
  if (found.empty()) return S_FALSE;
  *result = new DomNode(tree(), found.front());
  return S_OK;
}

HRESULT DomNodeList::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IXMLDOMNodeList) {
    *object = static_cast<IXMLDOMNodeList*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT DomNodeList::get_item(LONG index, IXMLDOMNode** node) {
  if (!node) return E_POINTER;
  if (index < 0 || size_t(index) >= m_nodes.size()) {
    *node = nullptr;
    return S_FALSE;
  }
  *node = new DomNode(m_tree, m_nodes[size_t(index)]);
  return S_OK;
}

class DomDocument : public NodeBase<IXMLDOMDocument> {
 public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IXMLDOMNode || riid == IID_IXMLDOMDocument) {
      *object = static_cast<IXMLDOMDocument*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT get_async(VARIANT_BOOL* on) override {
    if (!on) return E_POINTER;
    *on = m_async;
    return S_OK;
  }
  HRESULT put_async(VARIANT_BOOL on) override {
    m_async = on;  // loading is synchronous either way
    return S_OK;
  }
  HRESULT put_validateOnParse(VARIANT_BOOL on) override {
    m_validate = on != VARIANT_FALSE;
    return S_OK;
  }
  HRESULT put_resolveExternals(VARIANT_BOOL) override {
    return S_OK;  // external entities and documents are never fetched
  }
  HRESULT put_preserveWhiteSpace(VARIANT_BOOL on) override {
    m_preserveWhiteSpace = on != VARIANT_FALSE;
    return S_OK;
  }
  HRESULT load(VARIANT source, VARIANT_BOOL* success) override {
    if (success) *success = VARIANT_FALSE;
    if (source.vt != VT_BSTR || !source.bstrVal) return E_INVALIDARG;
    std::string path = hxWin32NativePath(source.bstrVal);
    return finish(xmlReadFile(path.c_str(), nullptr, options()), success);
  }
  HRESULT loadXML(BSTR text, VARIANT_BOOL* success) override {
    if (success) *success = VARIANT_FALSE;
    std::string utf8 = fromBstr(text);
    return finish(xmlReadMemory(utf8.data(), int(utf8.size()), "memory.xml", "UTF-8", options()), success);
  }

 protected:
  TreePtr tree() const override { return m_tree; }
  xmlNodePtr node() const override { return m_tree && m_tree->doc ? reinterpret_cast<xmlNodePtr>(m_tree->doc) : nullptr; }

 private:
  int options() const {
    int o = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    if (!m_preserveWhiteSpace) o |= XML_PARSE_NOBLANKS;
    if (m_validate) o |= XML_PARSE_DTDVALID;
    return o;
  }
  HRESULT finish(xmlDocPtr doc, VARIANT_BOOL* success) {
    m_tree = std::make_shared<Tree>();
    m_tree->preserveWhiteSpace = m_preserveWhiteSpace;
    if (!doc) return S_FALSE;
    m_tree->doc = doc;
    if (success) *success = VARIANT_TRUE;
    return S_OK;
  }

  TreePtr m_tree = std::make_shared<Tree>();
  VARIANT_BOOL m_async = VARIANT_TRUE;
  bool m_validate = true;
  bool m_preserveWhiteSpace = false;
};

HRESULT makeDocument(REFIID riid, void** object) {
  DomDocument* doc = new DomDocument;
  HRESULT hr = doc->QueryInterface(riid, object);
  doc->Release();
  return hr;
}

struct Registration {
  Registration() {
    xmlInitParser();
    hxComRegisterClass(CLSID_DOMDocument60, L"Msxml2.DOMDocument.6.0", &makeDocument);
  }
} s_registration;

}  // namespace
