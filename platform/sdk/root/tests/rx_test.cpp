#include <gtest/gtest.h>

#include "RxClass.h"
#include "RxDictionary.h"
#include "RxObjectImpl.h"

int g_alive = 0;

class Shape : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(Shape);
  Shape() { ++g_alive; }
  ~Shape() override { --g_alive; }
  virtual int corners() const = 0;
};
class Square : public Shape {
 public:
  ODRX_DECLARE_MEMBERS(Square);
  int corners() const override { return 4; }
};
class Triangle : public Shape {
 public:
  ODRX_DECLARE_MEMBERS(Triangle);
  int corners() const override { return 3; }
};
typedef OdSmartPtr<Shape> ShapePtr;
typedef OdSmartPtr<Square> SquarePtr;

// A protocol: an interface registered on classes from outside.
class Describer : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(Describer);
  virtual OdString describe(const Shape* s) const = 0;
};
class ShapeDescriber : public Describer {
 public:
  OdString describe(const Shape* s) const override { return OdString().format(L"%d corners", s->corners()); }
};
class SquareDescriber : public Describer {
 public:
  OdString describe(const Shape*) const override { return L"a square"; }
};
typedef OdSmartPtr<Describer> DescriberPtr;

ODRX_NO_CONS_DEFINE_MEMBERS(Shape, OdRxObject)
ODRX_CONS_DEFINE_MEMBERS(Square, Shape, RXIMPL_CONSTR(Square))
ODRX_CONS_DEFINE_MEMBERS(Triangle, Shape, RXIMPL_CONSTR(Triangle))
ODRX_NO_CONS_DEFINE_MEMBERS(Describer, OdRxObject)

namespace {

class RxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shape::rxInit();
    Square::rxInit();
    Triangle::rxInit();
    Describer::rxInit();
  }
  void TearDown() override {
    Describer::rxUninit();
    Triangle::rxUninit();
    Square::rxUninit();
    Shape::rxUninit();
    EXPECT_EQ(g_alive, 0);
  }
};

TEST_F(RxTest, ClassTreeAndCasts) {
  EXPECT_TRUE(Square::desc()->isDerivedFrom(Shape::desc()));
  EXPECT_TRUE(Square::desc()->isDerivedFrom(OdRxObject::desc()));
  EXPECT_FALSE(Shape::desc()->isDerivedFrom(Square::desc()));
  EXPECT_EQ(Square::desc()->name(), OdString(L"Square"));
  EXPECT_EQ(odrxClassDictionary()->getAt(L"Triangle").get(), Triangle::desc());

  SquarePtr sq = Square::createObject();
  EXPECT_EQ(sq->isA(), Square::desc());
  EXPECT_TRUE(sq->isKindOf(Shape::desc()));
  EXPECT_FALSE(sq->isKindOf(Triangle::desc()));
  EXPECT_FALSE(Triangle::cast(sq.get()).isNull() == false);
  EXPECT_EQ(Shape::cast(sq.get()).get(), sq.get());
  // A checked smart pointer refuses an object of another class.
  OdRxObjectPtr any = Triangle::createObject();
  EXPECT_THROW({ SquarePtr bad(any); }, OdError);
  ShapePtr ok(any);
  EXPECT_EQ(ok->corners(), 3);
  // An abstract class has no instances; an unregistered class refuses too.
  EXPECT_THROW(Shape::desc()->create(), OdError);
  Triangle::rxUninit();
  try {
    Triangle::createObject();
    FAIL();
  } catch (const OdError& e) {
    EXPECT_EQ(e.code(), eNotInitializedYet);
  }
  EXPECT_TRUE(Triangle::cast(any.get()).isNull());
  Triangle::rxInit();
}

TEST_F(RxTest, ProtocolExtensionsThroughQueryX) {
  SquarePtr sq = Square::createObject();
  OdRxObjectPtr tri = Triangle::createObject();
  EXPECT_TRUE(Describer::cast(sq.get()).isNull());

  auto general = OdRxObjectImpl<ShapeDescriber>::createObject();
  auto special = OdRxObjectImpl<SquareDescriber>::createObject();
  EXPECT_TRUE(Shape::desc()->addX(Describer::desc(), general.get()).isNull());
  // Registered on the parent: found for every subclass.
  EXPECT_EQ(Describer::cast(tri.get())->describe(static_cast<Shape*>(tri.get())), OdString(L"3 corners"));
  EXPECT_EQ(Describer::cast(sq.get())->describe(sq), OdString(L"4 corners"));
  // The subclass's own extension wins.
  Square::desc()->addX(Describer::desc(), special.get());
  EXPECT_EQ(Describer::cast(sq.get())->describe(sq), OdString(L"a square"));
  EXPECT_EQ(Square::desc()->getX(Describer::desc()).get(), special.get());
  // Removing gives back what was there.
  EXPECT_EQ(Square::desc()->delX(Describer::desc()).get(), special.get());
  EXPECT_EQ(Describer::cast(sq.get())->describe(sq), OdString(L"4 corners"));
  EXPECT_TRUE(Square::desc()->delX(Describer::desc()).isNull());
  // Replacing returns the previous extension.
  EXPECT_EQ(Shape::desc()->addX(Describer::desc(), special.get()).get(), general.get());
  Shape::desc()->delX(Describer::desc());
  EXPECT_TRUE(sq->x(Describer::desc()).isNull());
  EXPECT_EQ(special->numRefs(), 1);
  EXPECT_EQ(general->numRefs(), 1);
}

TEST_F(RxTest, SmartPointerLifetimes) {
  {
    SquarePtr a = Square::createObject();
    EXPECT_EQ(a->numRefs(), 1);
    SquarePtr b = a;
    EXPECT_EQ(a->numRefs(), 2);
    ShapePtr c(b);
    EXPECT_EQ(a->numRefs(), 3);
    SquarePtr d = std::move(b);
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(a->numRefs(), 3);
    c = nullptr;
    EXPECT_EQ(a->numRefs(), 2);
    d = a;  // self-equal assignment keeps the count
    EXPECT_EQ(a->numRefs(), 2);
    Square* raw = d.detach();
    EXPECT_EQ(a->numRefs(), 2);
    d.attach(raw);
    EXPECT_EQ(g_alive, 1);
  }
  EXPECT_EQ(g_alive, 0);
  // Objects held in a dictionary live as long as the entry.
  OdRxDictionaryPtr dict = odrxCreateRxDictionary();
  dict->putAt(L"x", Square::createObject().get());
  EXPECT_EQ(g_alive, 1);
  dict->remove(L"x");
  EXPECT_EQ(g_alive, 0);
}

TEST_F(RxTest, CloneCopiesThroughTheClass) {
  SquarePtr sq = Square::createObject();
  OdRxObjectPtr copy = sq->clone();
  ASSERT_FALSE(copy.isNull());
  EXPECT_NE(copy.get(), sq.get());
  EXPECT_EQ(copy->isA(), Square::desc());
}

TEST(RxRegistry, ClassNamesAreUniqueAndHierarchyRelinks) {
  OdRxClass* parent = newOdRxClass(L"TmpParent", OdRxObject::desc());
  OdRxClass* child = newOdRxClass(L"TmpChild", parent);
  EXPECT_EQ(newOdRxClass(L"TmpChild", parent), child);  // registered once
  EXPECT_TRUE(child->isDerivedFrom(parent));
  // Deleting the parent unlinks the child; registering it again and
  // rebuilding the hierarchy links the child to the new parent.
  deleteOdRxClass(parent);
  EXPECT_EQ(child->myParent(), nullptr);
  OdRxClass* parent2 = newOdRxClass(L"TmpParent", OdRxObject::desc());
  odrxBuildClassHierarchy();
  EXPECT_EQ(child->myParent(), parent2);
  deleteOdRxClass(child);
  deleteOdRxClass(parent2);
  EXPECT_FALSE(odrxClassDictionary()->has(L"TmpChild"));
}

TEST(RxDictionary, EntriesKeepIdsAndIterateInOrder) {
  OdRxDictionaryPtr d = odrxCreateRxDictionary(false);
  auto obj = [] { return OdRxDictionaryPtr(odrxCreateRxDictionary()); };
  OdUInt32 idA = 99, idB = 99;
  d->putAt(L"Alpha", obj().get(), &idA);
  d->putAt(L"beta", obj().get(), &idB);
  d->putAt(L"Gamma", obj().get());
  EXPECT_EQ(idA, 0u);
  EXPECT_EQ(idB, 1u);
  EXPECT_TRUE(d->has(L"ALPHA"));  // case-insensitive dictionary
  EXPECT_EQ(d->keyAt(1), OdString(L"beta"));
  EXPECT_FALSE(d->remove(L"BETA").isNull());
  EXPECT_EQ(d->idAt(L"gamma"), 2u);  // ids stay stable
  EXPECT_EQ(d->numEntries(), 2u);
  std::vector<OdString> keys;
  for (OdRxDictionaryIteratorPtr it = d->newIterator(); !it->done(); it->next()) {
    keys.push_back(it->getKey());
    d->remove(it->getKey());  // changing the dictionary while iterating is safe
  }
  EXPECT_EQ(keys, (std::vector<OdString>{L"Alpha", L"Gamma"}));
  EXPECT_EQ(d->numEntries(), 0u);
}

TEST(RxRegistry, SystemRegistryHoldsTheDictionaries) {
  EXPECT_FALSE(odrxSysRegistry()->getAt(ODRX_CLASS_DICTIONARY).isNull());
  odrxServiceDictionary()->putAt(L"MyService", odrxCreateRxDictionary().get());
  EXPECT_FALSE(odrxService(L"MyService").isNull());
  odrxServiceDictionary()->remove(L"MyService");
  EXPECT_TRUE(odrxService(L"MyService").isNull());
}

}  // namespace
