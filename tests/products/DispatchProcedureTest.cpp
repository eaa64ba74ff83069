// p_Daten runs a type code's procedure without looking its name up again at every depth of the
// embedment searches: for every code it is the procedure its name finds, a test's own
// procedure of that name before the registry's, and none for a code without one.
#include <gtest/gtest.h>

#include "platform/TestHooks.h"
#include "products/Dispatch.h"
#include "support/QevTest.h"

namespace qev::products {
namespace {

class DispatchProcedure : public QevTest {};

int calls = 0;
void counting(int) { ++calls; }

TEST_F(DispatchProcedure, EveryCodeRunsTheProcedureItsNameFinds) {
  for (const DispatchEntry& e : dispatchEntries()) {
    EXPECT_NE(procedureFor(e.code), nullptr) << e.code;
    EXPECT_EQ(procedureFor(e.code), lookupProcedure(e.proc)) << e.code << " " << e.proc;
  }
  for (int c : {0, 59400, 60400, 104600}) EXPECT_EQ(procedureFor(c), nullptr) << c;
}

TEST_F(DispatchProcedure, ATestsOwnProcedureComesFirstAndGoesWithTheHooks) {
  const ProductProc registered = procedureFor(22000);
  testHooks().procedures[procedureNameFor(22000)] = &counting;
  EXPECT_EQ(procedureFor(22000), &counting);
  EXPECT_EQ(procedureFor(37100), lookupProcedure(procedureNameFor(37100)));  // the others stay
  testHooks() = {};
  EXPECT_EQ(procedureFor(22000), registered);
}

TEST_F(DispatchProcedure, PDatenRunsTheOwnProcedureOfTheLoadedType) {
  state().Anker = 22000;
  state().maxDuebelTyp = 3;
  testHooks().procedures[procedureNameFor(22000)] = &counting;
  calls = 0;
  uDaten::p_Daten(2);
  uDaten::p_Daten(4);  // beyond the type's sizes: the defaults only
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace qev::products
