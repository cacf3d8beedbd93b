// The XML DOM document, its nodes and node lists: load a file or a text,
// and select nodes with XPath.
#pragma once

#include "OleAuto.h"

struct IXMLDOMNodeList;

struct IXMLDOMNode : IDispatch {
  virtual HRESULT get_nodeName(BSTR* name) = 0;
  // The node's text with that of its descendants.
  virtual HRESULT get_text(BSTR* text) = 0;
  // The first node the XPath expression selects from this node: S_OK with
  // the node, S_FALSE with null when nothing matches, E_FAIL for a bad
  // expression.
  virtual HRESULT selectSingleNode(BSTR query, IXMLDOMNode** node) = 0;
  virtual HRESULT selectNodes(BSTR query, IXMLDOMNodeList** list) = 0;
};

struct IXMLDOMNodeList : IDispatch {
  virtual HRESULT get_length(LONG* length) = 0;
  virtual HRESULT get_item(LONG index, IXMLDOMNode** node) = 0;
  // The next node of the list's walk (S_FALSE with null at its end).
  virtual HRESULT nextNode(IXMLDOMNode** node) = 0;
  virtual HRESULT reset() = 0;
};

struct IXMLDOMDocument : IXMLDOMNode {
  virtual HRESULT get_async(VARIANT_BOOL* on) = 0;
  virtual HRESULT put_async(VARIANT_BOOL on) = 0;
  virtual HRESULT put_validateOnParse(VARIANT_BOOL on) = 0;
  virtual HRESULT put_resolveExternals(VARIANT_BOOL on) = 0;
  virtual HRESULT put_preserveWhiteSpace(VARIANT_BOOL on) = 0;
  // Loads a file named by a string variant; S_FALSE and VARIANT_FALSE when
  // it cannot be read or is no well-formed XML. Loading is synchronous.
  virtual HRESULT load(VARIANT source, VARIANT_BOOL* success) = 0;
  virtual HRESULT loadXML(BSTR text, VARIANT_BOOL* success) = 0;
};

extern const CLSID CLSID_DOMDocument60;
extern const IID IID_IXMLDOMNode;
extern const IID IID_IXMLDOMNodeList;
extern const IID IID_IXMLDOMDocument;
