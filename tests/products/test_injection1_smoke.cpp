#include <gtest/gtest.h>

#include "dispatch_inj1.h"
#include "state/uVar.h"

namespace qev::test {
TEST(Injection1, DorvetSlot0) {
  resetStateForTests();
  state().std_dfl = true;
  selectInj1Type(44000, 8);
  dispatchInj1(0);
  EXPECT_EQ(state().Mgew[0], 8);
}
}  // namespace qev::test
