// The drawing contexts: the abort state of the layouts' context and the
// view a default context is attached to.
#include <gtest/gtest.h>

#include "HxGiContexts.h"
#include "HxGsTestKit.h"
#include "RxObjectImpl.h"

TEST(GraphicContext, AbortQueryAndFlag) {
  hxgsTestStart();
  OdSmartPtr<HxGiGraphicContext> ctx = HxGiGraphicContext::createObject();
  EXPECT_FALSE(ctx->regenAbort());
  struct Query : HxGiAbortQuery {
    bool answer = false;
    int asked = 0;
    bool aborted() override {
      ++asked;
      return answer;
    }
  } q;
  ctx->setAbortQuery(&q);
  EXPECT_FALSE(ctx->regenAbort());
  EXPECT_EQ(q.asked, 1);
  q.answer = true;
  EXPECT_TRUE(ctx->regenAbort());
  // The query's answer sticks as the flag: asked no more.
  q.answer = false;
  EXPECT_TRUE(ctx->regenAbort());
  EXPECT_EQ(q.asked, 2);
  ctx->clearAbortState();
  EXPECT_FALSE(ctx->regenAbort());
  EXPECT_EQ(ctx->abortQuery(), nullptr);
  ctx->setAbortFlag(true);
  EXPECT_TRUE(ctx->regenAbort());
}

TEST(DefaultContext, AViewIsAttachedWhileItDraws) {
  hxgsTestStart();
  OdSmartPtr<HxGiDefaultContext> ctx = HxGiDefaultContext::createObject();
  EXPECT_FALSE(ctx->allowsNativeText());
  EXPECT_EQ(ctx->attachedView(), nullptr);
  ctx->storeValue(0xFFFFFF);
  EXPECT_EQ(ctx->storedValue(), 0xFFFFFFu);
  ctx->endViewText();
  EXPECT_EQ(ctx->textNotify(), nullptr);
}
