// Strings, variants, the class store and the XML document.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "MsXml6.h"
#include "OdString.h"

namespace {

TEST(ComStrings, KeepTheirLengthAndEmbeddedZeros) {
  BSTR s = SysAllocString(L"配色 book");
  EXPECT_EQ(SysStringLen(s), 7u);
  EXPECT_EQ(SysStringByteLen(s), 7u * sizeof(OLECHAR));
  EXPECT_STREQ(s, L"配色 book");
  SysFreeString(s);
  const OLECHAR raw[] = {L'a', 0, L'b'};
  BSTR z = SysAllocStringLen(raw, 3);
  EXPECT_EQ(SysStringLen(z), 3u);
  EXPECT_EQ(z[2], L'b');
  EXPECT_EQ(z[3], 0);
  SysFreeString(z);
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  SysFreeString(nullptr);
}

TEST(ComVariants, CopyOwnsItsStringAndClearEmpties) {
  VARIANT a, b;
  VariantInit(&a);
  VariantInit(&b);
  a.vt = VT_BSTR;
  a.bstrVal = SysAllocString(L"text");
  ASSERT_EQ(VariantCopy(&b, &a), S_OK);
  EXPECT_NE(b.bstrVal, a.bstrVal);
  EXPECT_STREQ(b.bstrVal, L"text");
  VariantClear(&a);
  EXPECT_EQ(a.vt, VT_EMPTY);
  EXPECT_STREQ(b.bstrVal, L"text");
  VariantClear(&b);
  EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
}

TEST(ComClassStore, CreatesRegisteredClassesByIdAndProgId) {
  IUnknown* obj = nullptr;
  EXPECT_EQ(CoCreateInstance(CLSID_DOMDocument60, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                             reinterpret_cast<void**>(&obj)),
            S_OK);
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(OleRun(obj), S_OK);
  IXMLDOMDocument* doc = nullptr;
  EXPECT_EQ(obj->QueryInterface(IID_IXMLDOMDocument, reinterpret_cast<void**>(&doc)), S_OK);
  EXPECT_EQ(obj->Release(), 1u);
  EXPECT_EQ(doc->Release(), 0u);

  CLSID found{};
  EXPECT_EQ(CLSIDFromProgID(L"msxml2.domdocument.6.0", &found), S_OK);
  EXPECT_EQ(found, CLSID_DOMDocument60);
  EXPECT_EQ(CLSIDFromProgID(L"No.Such.Class", &found), CO_E_CLASSSTRING);
  const CLSID unknown = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  EXPECT_EQ(CoCreateInstance(unknown, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&obj)),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(CoCreateInstance(CLSID_DOMDocument60, reinterpret_cast<IUnknown*>(&found), CLSCTX_ALL, IID_IUnknown,
                             reinterpret_cast<void**>(&obj)),
            CLASS_E_NOAGGREGATION);
}

class DomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CoCreateInstance(CLSID_DOMDocument60, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                               reinterpret_cast<void**>(&doc)),
              S_OK);
    doc->put_async(VARIANT_FALSE);
    doc->put_validateOnParse(VARIANT_FALSE);
    doc->put_resolveExternals(VARIANT_FALSE);
    doc->put_preserveWhiteSpace(VARIANT_FALSE);
  }
  void TearDown() override { doc->Release(); }
  bool loadText(const wchar_t* xml) {
    BSTR b = SysAllocString(xml);
    VARIANT_BOOL ok = VARIANT_FALSE;
    doc->loadXML(b, &ok);
    SysFreeString(b);
    return ok == VARIANT_TRUE;
  }
  // The text of the first node the query selects; "<none>" or "<error>".
  std::wstring first(IXMLDOMNode* from, const wchar_t* query) {
    BSTR q = SysAllocString(query);
    IXMLDOMNode* node = nullptr;
    HRESULT hr = from->selectSingleNode(q, &node);
    SysFreeString(q);
    if (FAILED(hr)) return L"<error>";
    if (hr == S_FALSE) return node ? L"<bad>" : L"<none>";
    BSTR text = nullptr;
    node->get_text(&text);
    std::wstring out(text ? text : L"");
    SysFreeString(text);
    node->Release();
    return out;
  }
  IXMLDOMDocument* doc = nullptr;
};

const wchar_t* kBook =
    L"<?xml version=\"1.0\"?>\n<colorBook>\n  <bookName> 配色系统 A </bookName>\n"
    L"  <colorPage><colorEntry><colorName>RED 1</colorName></colorEntry>"
    L"<colorEntry><colorName>BLUE 2</colorName></colorEntry></colorPage>\n</colorBook>";

TEST_F(DomTest, XPathFromTheDocumentAndFromNodes) {
  ASSERT_TRUE(loadText(kBook));
  EXPECT_EQ(first(doc, L"colorBook//bookName"), L"配色系统 A");
  EXPECT_EQ(first(doc, L"colorBook//colorName"), L"RED 1");
  EXPECT_EQ(first(doc, L"colorBook//missing"), L"<none>");
  EXPECT_EQ(first(doc, L"colorBook//[["), L"<error>");

  BSTR q = SysAllocString(L"//colorEntry");
  IXMLDOMNodeList* list = nullptr;
  ASSERT_EQ(doc->selectNodes(q, &list), S_OK);
  SysFreeString(q);
  LONG n = 0;
  list->get_length(&n);
  EXPECT_EQ(n, 2);
  IXMLDOMNode* entry = nullptr;
  ASSERT_EQ(list->get_item(1, &entry), S_OK);
  EXPECT_EQ(first(entry, L"colorName"), L"BLUE 2");  // relative to the node
  BSTR name = nullptr;
  entry->get_nodeName(&name);
  EXPECT_STREQ(name, L"colorEntry");
  SysFreeString(name);
  entry->Release();
  IXMLDOMNode* walk = nullptr;
  int count = 0;
  while (list->nextNode(&walk) == S_OK) {
    walk->Release();
    ++count;
  }
  EXPECT_EQ(count, 2);
  EXPECT_EQ(walk, nullptr);
  list->Release();
}

TEST_F(DomTest, FilesLoadByEitherSeparatorAndBadFilesFail) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("hx_com_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "good.acb") << odToUtf8(kBook);
  std::ofstream(dir / "bad.acb") << "<colorBook><bookName>unclosed";
  std::wstring folder = odFromUtf8(dir.string());
  for (wchar_t& c : folder)
    if (c == L'/') c = L'\\';
  struct Case {
    const wchar_t* file;
    bool ok;
  } cases[] = {{L"\\good.acb", true}, {L"\\bad.acb", false}, {L"\\none.acb", false}};
  for (const Case& c : cases) {
    VARIANT src;
    VariantInit(&src);
    src.vt = VT_BSTR;
    src.bstrVal = SysAllocString((L"C:" + folder + c.file).c_str());
    VARIANT_BOOL ok = VARIANT_TRUE;
    HRESULT hr = doc->load(src, &ok);
    VariantClear(&src);
    EXPECT_EQ(ok == VARIANT_TRUE, c.ok);
    EXPECT_EQ(hr, c.ok ? S_OK : S_FALSE);
  }
  EXPECT_EQ(first(doc, L"colorBook//bookName"), L"<none>");  // the failed load left no tree
  std::filesystem::remove_all(dir);
}

TEST_F(DomTest, WhiteSpaceIsKeptWhenAsked) {
  doc->put_preserveWhiteSpace(VARIANT_TRUE);
  ASSERT_TRUE(loadText(kBook));
  EXPECT_EQ(first(doc, L"colorBook/bookName"), L" 配色系统 A ");
}

TEST_F(DomTest, NodesKeepTheirDocumentAlive) {
  ASSERT_TRUE(loadText(kBook));
  BSTR q = SysAllocString(L"colorBook/bookName");
  IXMLDOMNode* node = nullptr;
  ASSERT_EQ(doc->selectSingleNode(q, &node), S_OK);
  SysFreeString(q);
  doc->Release();
  doc = nullptr;
  BSTR text = nullptr;
  EXPECT_EQ(node->get_text(&text), S_OK);
  EXPECT_STREQ(text, L"配色系统 A");
  SysFreeString(text);
  node->Release();
  ASSERT_EQ(CoCreateInstance(CLSID_DOMDocument60, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                             reinterpret_cast<void**>(&doc)),
            S_OK);
}

TEST_F(DomTest, ExternalEntitiesAreNotFetched) {
  std::filesystem::path secret = std::filesystem::temp_directory_path() / ("hx_secret_" + std::to_string(::getpid()));
  std::ofstream(secret) << "SECRET";
  std::wstring xml = L"<?xml version=\"1.0\"?><!DOCTYPE b [<!ENTITY x SYSTEM \"file://" +
                     odFromUtf8(secret.string()) + L"\">]><colorBook><bookName>&x;</bookName></colorBook>";
  loadText(xml.c_str());
  EXPECT_EQ(first(doc, L"colorBook/bookName").find(L"SECRET"), std::wstring::npos);
  std::filesystem::remove(secret);
}

}  // namespace
