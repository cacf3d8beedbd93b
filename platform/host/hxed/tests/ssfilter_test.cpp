#include <gtest/gtest.h>

#include <memory>

#include "hxedSSFilter.h"

namespace {

typedef std::unique_ptr<resbuf, void (*)(resbuf*)> Chain;
Chain chain(resbuf* rb) { return Chain(rb, odutRelRb); }

// Group 0 (the object type) in front of a list: odutBuildList ends at a 0.
resbuf* typed(const wchar_t* type, resbuf* rest) {
  resbuf* rb = odutNewRb(0);
  rb->resval.rstring = odutNewString(type);
  rb->rbnext = rest;
  return rb;
}
// A filter item of group 0 between other items.
resbuf* join(resbuf* a, resbuf* b) {
  resbuf* t = a;
  while (t->rbnext) t = t->rbnext;
  t->rbnext = b;
  return a;
}

// A red line on layer WALLS from (0,0) to (10,5) with data of "APP1".
Chain lineData() {
  double p0[3] = {0, 0, 0}, p1[3] = {10, 5, 0};
  return chain(typed(L"LINE", odutBuildList(8, L"WALLS", 62, 1, 10, p0, 11, p1, -3, 1001, L"APP1", 0)));
}

TEST(SelectionFilter, ItemsOperatorsAndGroups) {
  Chain data = lineData();
  double pt[3] = {5, 0, 0};
  struct Case {
    const char* name;
    Chain filter;
    bool match;
  } cases[] = {
      {"type", chain(typed(L"LINE", nullptr)), true},
      {"type wildcard", chain(typed(L"L*,ARC", nullptr)), true},
      {"type other", chain(typed(L"CIRCLE", nullptr)), false},
      {"layer case", chain(odutBuildList(8, L"walls", 0)), true},
      {"colour", chain(odutBuildList(62, 1, 0)), true},
      {"linetype by default", chain(odutBuildList(6, L"BYLAYER", 0)), true},
      {"relational point", chain(odutBuildList(-4, L">,*,*", 11, pt, 0)), true},
      {"relational point fails", chain(odutBuildList(-4, L"<,*,*", 11, pt, 0)), false},
      {"not equal", chain(odutBuildList(-4, L"!=", 62, 1, 0)), false},
      {"or", chain(join(odutBuildList(-4, L"<OR", 0), typed(L"CIRCLE", odutBuildList(8, L"WALLS", -4, L"OR>", 0)))),
       true},
      {"and", chain(join(odutBuildList(-4, L"<AND", 0), typed(L"LINE", odutBuildList(8, L"DOORS", -4, L"AND>", 0)))),
       false},
      {"not", chain(join(odutBuildList(-4, L"<NOT", 0), typed(L"CIRCLE", odutBuildList(-4, L"NOT>", 0)))), true},
      {"xor", chain(join(odutBuildList(-4, L"<XOR", 0), typed(L"LINE", odutBuildList(62, 1, -4, L"XOR>", 0)))), false},
      {"xdata app", chain(odutBuildList(-3, 1001, L"APP*", 0)), true},
      {"xdata other", chain(odutBuildList(-3, 1001, L"OTHER", 0)), false},
      {"bit and", chain(odutBuildList(-4, L"&", 62, 3, 0)), true},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(hxFilterIsValid(c.filter.get())) << c.name;
    EXPECT_EQ(hxFilterMatches(c.filter.get(), data.get()), c.match) << c.name;
  }
}

TEST(SelectionFilter, MalformedFiltersAreRefused) {
  Chain unbalanced = chain(join(odutBuildList(-4, L"<OR", 0), typed(L"LINE", nullptr)));
  Chain wrongClose = chain(join(odutBuildList(-4, L"<OR", 0), typed(L"LINE", odutBuildList(-4, L"AND>", 0))));
  Chain notTwo = chain(join(odutBuildList(-4, L"<NOT", 0), typed(L"LINE", odutBuildList(8, L"0", -4, L"NOT>", 0))));
  Chain badOp = chain(odutBuildList(-4, L"<<", 62, 1, 0));
  for (const resbuf* f : {unbalanced.get(), wrongClose.get(), notTwo.get(), badOp.get()}) {
    EXPECT_FALSE(hxFilterIsValid(f));
    EXPECT_FALSE(hxFilterMatches(f, lineData().get()));
  }
  EXPECT_TRUE(hxFilterMatches(nullptr, lineData().get()));
}

}  // namespace
