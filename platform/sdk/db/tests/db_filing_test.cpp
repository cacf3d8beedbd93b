// Filing of every entity kind through the filers that lists of groups use:
// what an object writes, read back into it and written again, must be what
// it wrote the first time; and extended data goes out only for the
// applications asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbDimension.h"
#include "DbLine.h"
#include "DbMemoryFiler.h"
#include "RxClass.h"
#include "RxDictionary.h"
#include "RxObjectImpl.h"
#include "resbuf.h"

namespace {

// Groups in memory filed like a result-buffer list: the bag filer kind, a
// chosen format version, and release-12 reading in which every class level
// starts again at the first group (there are no subclass markers to find).
class ListFiler : public OdDbMemoryFiler {
 public:
  ListFiler(OdDbDatabase* db, OdDbDxfItemArray& items, OdDb::DwgVersion version)
      : OdDbMemoryFiler(db, OdDb::kBagFiler, items), m_list(items), m_version(version) {}
  OdDb::DwgVersion dwgVersion(OdDb::MaintReleaseVer*) const override { return m_version; }
  bool includesDefaultValues() const override { return false; }
  bool atSubclassData(const OdString& name) override {
    if (m_version > OdDb::vAC12) return OdDbMemoryFiler::atSubclassData(name);
    seek(0, OdDb::kSeekFromStart);
    return true;
  }
  bool atEOF() override {
    if (m_version > OdDb::vAC12) return OdDbMemoryFiler::atEOF();
    if (tell() >= m_list.size()) return true;
    const int c = m_list[size_t(tell())].code;
    return c == 0 || c == 1001 || c == -3;
  }

 private:
  OdDbDxfItemArray& m_list;
  OdDb::DwgVersion m_version;
};

// The object's list in the current format, without its leading type name.
OdDbDxfItemArray listOf(const OdDbObject* obj) {
  OdDbDxfItemArray items;
  ListFiler out(obj->database(), items, OdDb::kDHL_CURRENT);
  obj->dxfOut(&out, true, nullptr);
  if (!items.empty() && items.front().code == 0) items.erase(items.begin());
  return items;
}

OdResult readList(OdDbObject* obj, OdDbDxfItemArray items, OdDb::DwgVersion version) {
  ListFiler in(obj->database(), items, version);
  return obj->dxfIn(&in);
}

std::string dump(const OdDbDxfItemArray& items) {
  std::string out;
  for (const auto& it : items) {
    out += std::to_string(it.code);
    if (it.kind == OdDbDxfItem::kString) {
      std::wstring w(it.s.c_str());
      out += "=" + std::string(w.begin(), w.end());
    }
    out += " ";
  }
  return out;
}

std::vector<OdRxClass*> concreteEntityClasses() {
  std::vector<OdRxClass*> out;
  OdRxDictionaryPtr dict = odrxClassDictionary();
  for (OdRxDictionaryIteratorPtr it = dict->newIterator(); !it->done(); it->next()) {
    OdRxClass* c = static_cast<OdRxClass*>(it->object().get());
    if (!c->constructor() || !c->isDerivedFrom(OdDbEntity::desc()) || c->dxfName().isEmpty()) continue;
    const OdString dxf = c->dxfName();
    // Parts of complex entities and block definitions belong to their owners.
    if (dxf == L"VERTEX" || dxf == L"SEQEND" || dxf == L"BLOCK" || dxf == L"ENDBLK") continue;
    out.push_back(c);
  }
  return out;
}

class EntityFiling : public ::testing::Test {
 protected:
  OdDbDatabasePtr db{new OdDbDatabase(true)};

  // A default entity of the class in model space (null when the kind needs
  // data before it can join a drawing).
  OdDbObjectId add(OdRxClass* c) {
    OdDbEntityPtr ent = OdDbEntity::cast(c->create().get());
    if (ent.isNull()) return OdDbObjectId();
    ent->setDatabaseDefaults(db.get());
    OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    try {
      return ms->appendOdDbEntity(ent.get());
    } catch (const OdError&) {
      return OdDbObjectId();
    }
  }
};

// Reading its own list back, in the current format or (as lists of the
// release-12 kinds are read) release-12 style, changes nothing an object
// writes: no group is kept twice, none is lost.
TEST_F(EntityFiling, EveryKindReadsItsOwnListBackUnchanged) {
  int tried = 0;
  for (OdRxClass* c : concreteEntityClasses()) {
    const std::wstring wname(c->name().c_str());
    const std::string name(wname.begin(), wname.end());
    OdDbObjectId id = add(c);
    if (id.isNull()) continue;
    ++tried;
    OdDbObjectPtr obj = id.safeOpenObject(OdDb::kForWrite);
    const OdDbDxfItemArray first = listOf(obj.get());
    for (OdDb::DwgVersion version : {OdDb::kDHL_CURRENT, OdDb::vAC12}) {
      ASSERT_EQ(readList(obj.get(), first, version), eOk) << name;
      const OdDbDxfItemArray again = listOf(obj.get());
      EXPECT_TRUE(again == first) << name << (version == OdDb::vAC12 ? " (release 12)" : "") << "\n  "
                                  << dump(first) << "\n  " << dump(again);
    }
    // Copies file through the memory filer: twice gives the same groups.
    OdDbDxfItemArray copy1, copy2;
    oddbFileOut(obj.get(), copy1);
    ASSERT_EQ(oddbFileIn(obj.get(), copy1), eOk) << name;
    oddbFileOut(obj.get(), copy2);
    EXPECT_TRUE(copy1 == copy2) << name << " (copy)\n  " << dump(copy1) << "\n  " << dump(copy2);
  }
  EXPECT_GT(tried, 20);
}

// Every dimension kind, with its block made, through two round trips.
TEST_F(EntityFiling, DimensionsRoundTripIdentically) {
  const OdRxClass* kinds[] = {OdDbAlignedDimension::desc(),    OdDbRotatedDimension::desc(),
                              OdDbRadialDimension::desc(),     OdDbDiametricDimension::desc(),
                              OdDb2LineAngularDimension::desc(), OdDb3PointAngularDimension::desc(),
                              OdDbOrdinateDimension::desc()};
  for (const OdRxClass* k : kinds) {
    OdDbObjectId id = add(const_cast<OdRxClass*>(k));
    ASSERT_FALSE(id.isNull()) << k->name().c_str();
    OdDbObjectPtr dim = id.safeOpenObject(OdDb::kForWrite);
    const OdDbDxfItemArray first = listOf(dim.get());
    for (int round = 0; round < 2; ++round) {
      ASSERT_EQ(readList(dim.get(), first, OdDb::kDHL_CURRENT), eOk);
      const OdDbDxfItemArray again = listOf(dim.get());
      EXPECT_TRUE(again == first) << "round " << round << "\n  " << dump(first) << "\n  " << dump(again);
    }
  }
}

// ---------------------------------------------------------------- extended data

struct XDataCase {
  const char* name;
  bool allXdata;
  const wchar_t* regapps;
  std::vector<std::wstring> written;  // applications, in stored order
};

class XDataOut : public ::testing::TestWithParam<XDataCase> {};

TEST_P(XDataOut, WritesTheApplicationsAskedFor) {
  const XDataCase& c = GetParam();
  OdDbDatabasePtr db(new OdDbDatabase(true));
  OdDbLinePtr line = OdDbLine::createObject();
  line->setDatabaseDefaults(db.get());
  resbuf* xd = odutBuildList(1001, L"FIRST", 1000, L"one", 1001, L"SECOND", 1070, 2, 1001, L"THIRD", 1040, 3.0, 0);
  ASSERT_EQ(line->setXData(xd), eOk);
  odutRelRb(xd);
  OdDbDxfItemArray items;
  ListFiler out(db.get(), items, OdDb::kDHL_CURRENT);
  line->dxfOutXData(&out, c.allXdata, c.regapps);
  std::vector<std::wstring> apps;
  int starts = 0;
  for (const auto& it : items) {
    if (it.code == -3) ++starts;
    if (it.code == 1001) apps.push_back(it.s.c_str());
  }
  EXPECT_EQ(apps, c.written);
  // The section opens once, and only when something follows.
  EXPECT_EQ(starts, c.written.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Db, XDataOut,
    ::testing::Values(XDataCase{"all", true, nullptr, {L"FIRST", L"SECOND", L"THIRD"}},
                      XDataCase{"all_wins_over_a_list", true, L"SECOND", {L"FIRST", L"SECOND", L"THIRD"}},
                      XDataCase{"none_asked", false, nullptr, {}},
                      XDataCase{"empty_list", false, L"", {}},
                      XDataCase{"one", false, L"second", {L"SECOND"}},
                      XDataCase{"two_in_stored_order", false, L"THIRD,FIRST", {L"FIRST", L"THIRD"}},
                      XDataCase{"spaces_and_empty_names", false, L" THIRD , ,", {L"THIRD"}},
                      XDataCase{"unknown_only", false, L"OTHER", {}},
                      XDataCase{"star", false, L"*", {L"FIRST", L"SECOND", L"THIRD"}},
                      XDataCase{"star_in_a_list", false, L"FIRST,*", {L"FIRST", L"SECOND", L"THIRD"}}),
    [](const ::testing::TestParamInfo<XDataCase>& i) { return std::string(i.param.name); });

}  // namespace
