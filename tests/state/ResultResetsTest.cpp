#include <gtest/gtest.h>

#include "state/Arrangement.h"
#include "state/ResultResets.h"
#include "support/QevTest.h"

using namespace qev;
using namespace uSteuerung;

namespace {

class ResultReset : public QevTest {
 protected:
  void SetUp() override {
    setdbdub();
    fillAll();
  }
  // Results of an earlier run in every size and kind of action.
  void fillAll() {
    DesignState& s = state();
    s.var_NhSd.fill(Arr<double, 1, 10>{});
    for (int d = 0; d <= 30; ++d) {
      for (int a = 1; a <= 10; ++a) {
        s.var_NhSd[d][a] = 1;
        s.var_StatusNRkc[d][a] = 0.8;
        s.var_Psi_sus[d][a] = 0.7;
        s.var_Psi_ecN[d][a] = 0.9;
        s.var_PsiCc[d][a] = 1.1;
        s.var_NDubGruppe[d][a] = true;
        s.var_text_hef[d][a] = "hef";
        s.var_StatusVRkbSKR2[d][a] = 0.4;
        s.var_VhcDuebNr[d][a][3] = 2;
        for (int i = 1; i <= 6; ++i) {
          s.var_DuebelNi[d][a][i] = 5;
          s.var_DuebelNiDruck[d][a][i] = 6;
          s.var_DuebelQi[d][a][i][2] = 7;
          s.var_StatusNRksi[d][a][i] = 0.5;
          s.var_VElodcplus[d][a][i][4] = 3;
        }
        for (int k = 0; k <= 4; ++k) {
          s.var_StatusVRkc[d][a][k] = 0.6;
          for (int r = 0; r <= 3; ++r) {
            s.var_VRkc[d][a][k][r] = 12;
            s.var_beteiligteDuebel[d][a][k][r] = "1,2";
            s.var_ev_dyn[d][a][k][r][0] = 4;
            s.var_ev_dyn[d][a][k][r][2] = 4;
          }
        }
      }
      for (int a = 0; a <= 10; ++a) {
        s.var_IstDuebelOK[d][a] = true;
        s.var_MaxStatus[d][a] = 0.95;
      }
      s.alSeisNs[d] = 0.85;
      s.dRadius[d][3] = 40;
      s.var_ShowDuebel[d] = true;
      s.var_funcCheck[d] = 3;
    }
    s.dbBeton[2].recNRk = 30;
    s.dbSpalten[1].recText_hefSp = "x";
    s.dbPryout[1].recDubGruppe = true;
    s.fvk0 = 0.2;
    s.factorVrkb = 1.5;
    s.var_FehlerListe.setLength(11);
    for (int a = 0; a <= 10; ++a) s.var_FehlerListe[a].setLength(8);  // sizes 0..7
    s.var_FehlerListe[1][2] = {"too close to the edge"};
    s.var_HinweisListe.setLength(4);
    s.var_HelpListe.setLength(4);
  }
};

}  // namespace

TEST_F(ResultReset, ResistanceSideIsClearedForEverySizeAndKind) {
  deleteWiderstandsseite();
  const DesignState& s = state();
  for (int d = 0; d <= 30; ++d) {
    for (int a = 1; a <= 10; ++a) {
      EXPECT_EQ(s.var_StatusNRkc[d][a], 0);
      EXPECT_EQ(s.var_Psi_sus[d][a], 0);
      EXPECT_EQ(s.var_Psi_ecN[d][a], 0);
      EXPECT_FALSE(s.var_NDubGruppe[d][a]);
      EXPECT_EQ(s.var_text_hef[d][a], "");
      EXPECT_EQ(s.var_StatusVRkbSKR2[d][a], 0);
      EXPECT_EQ(s.var_VhcDuebNr[d][a][3], 0);
      EXPECT_EQ(s.var_StatusNRksi[d][a][6], 0);
      EXPECT_EQ(s.var_VElodcplus[d][a][6][4], 0);
      EXPECT_EQ(s.var_StatusVRkc[d][a][0], 0);
      EXPECT_EQ(s.var_VRkc[d][a][4][3], 0);
      EXPECT_EQ(s.var_beteiligteDuebel[d][a][0][0], "");
      EXPECT_EQ(s.var_ev_dyn[d][a][2][1][2], 0);
      EXPECT_EQ(s.var_NhSd[d][a], 1);  // anchor forces are the other reset's
      EXPECT_EQ(s.var_DuebelNi[d][a][1], 5);
    }
    EXPECT_FALSE(s.var_IstDuebelOK[d][0]);
    EXPECT_EQ(s.var_MaxStatus[d][10], 0);
    EXPECT_EQ(s.alSeisNs[d], 0);
    EXPECT_EQ(s.dRadius[d][3], 0);
    EXPECT_FALSE(s.var_ShowDuebel[d]);
    EXPECT_EQ(s.var_funcCheck[d], 0);
  }
  EXPECT_EQ(s.dbBeton[2].recNRk, 0);
  EXPECT_EQ(s.dbSpalten[1].recText_hefSp, "");
  EXPECT_FALSE(s.dbPryout[1].recDubGruppe);
  EXPECT_EQ(s.fvk0, 0);
  EXPECT_EQ(s.factorVrkb, 0);
  EXPECT_TRUE(s.var_FehlerListe.empty());
  EXPECT_TRUE(s.var_HinweisListe.empty());
  EXPECT_TRUE(s.var_HelpListe.empty());
}

TEST_F(ResultReset, AnchorForcesAreClearedForEverySizeAndKind) {
  deleteDuebelkraefte();
  const DesignState& s = state();
  for (int d = 0; d <= 30; ++d)
    for (int a = 1; a <= 10; ++a) {
      EXPECT_EQ(s.var_NhSd[d][a], 0);
      for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(s.var_DuebelNi[d][a][i], 0);
        EXPECT_EQ(s.var_DuebelNiDruck[d][a][i], 0);
        EXPECT_EQ(s.var_DuebelQi[d][a][i][2], 0);
      }
      EXPECT_EQ(s.var_StatusNRkc[d][a], 0.8);
    }
}

TEST_F(ResultReset, OneSizeAndKindOnlyAndSustainedLoadFactorBackToOne) {
  DesignState& s = state();
  s.dub_pic = 1;  // two anchors
  deleteWiderstandsseiteEinzeln(4, 3);
  EXPECT_EQ(s.var_Psi_sus[4][3], 1.0);
  EXPECT_EQ(s.var_StatusNRkc[4][3], 0);
  EXPECT_EQ(s.var_StatusVRkc[4][3][4], 0);
  EXPECT_EQ(s.var_VRkc[4][3][4][3], 0);
  EXPECT_EQ(s.var_beteiligteDuebel[4][3][1][1], "");
  EXPECT_EQ(s.var_ev_dyn[4][3][2][1][2], 0);
  // edge 0, row 0 and element 0 of the last index stay
  EXPECT_EQ(s.var_StatusVRkc[4][3][0], 0.6);
  EXPECT_EQ(s.var_VRkc[4][3][0][2], 12);
  EXPECT_EQ(s.var_VRkc[4][3][2][0], 12);
  EXPECT_EQ(s.var_ev_dyn[4][3][2][1][0], 4);
  // arrays of the full reset that the twin does not name keep their values
  EXPECT_EQ(s.var_Psi_ecN[4][3], 0.9);
  EXPECT_EQ(s.var_PsiCc[4][3], 1.1);
  EXPECT_TRUE(s.var_NDubGruppe[4][3]);
  EXPECT_TRUE(s.var_IstDuebelOK[4][3]);
  // the per-anchor statuses of the two anchors only
  EXPECT_EQ(s.var_StatusNRksi[4][3][1], 0);
  EXPECT_EQ(s.var_StatusNRksi[4][3][2], 0);
  EXPECT_EQ(s.var_StatusNRksi[4][3][3], 0.5);
  // other sizes and kinds unchanged
  EXPECT_EQ(s.var_Psi_sus[4][2], 0.7);
  EXPECT_EQ(s.var_Psi_sus[5][3], 0.7);
  EXPECT_EQ(s.var_StatusNRkc[3][3], 0.8);
  EXPECT_EQ(s.dbBeton[2].recNRk, 0);  // the working records go whole
}

TEST_F(ResultReset, MessageListOfTheSizeIsEmptiedWhenItHoldsLines) {
  DesignState& s = state();
  deleteWiderstandsseiteEinzeln(2, 1);
  EXPECT_TRUE(s.var_FehlerListe[1][2].empty());
  s.var_FehlerListe[3][1] = {"a"};
  deleteWiderstandsseiteEinzeln(2, 3);  // an empty list of that size and kind stays as it is
  EXPECT_TRUE(s.var_FehlerListe[3][2].empty());
  EXPECT_EQ(s.var_FehlerListe[3][1].size(), 1u);
  EXPECT_THROW(deleteWiderstandsseiteEinzeln(9, 1), RangeError);  // no list for size 9
}

TEST_F(ResultReset, ForcesOfOneSizeClearAllSixAnchorsWhateverTheArrangement) {
  DesignState& s = state();
  s.dub_pic = 0;  // a single anchor
  deleteDuebelkraefteEinzeln(7, 5);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(s.var_DuebelNi[7][5][i], 0);
    EXPECT_EQ(s.var_DuebelQi[7][5][i][2], 0);
    EXPECT_EQ(s.var_DuebelNiDruck[7][5][i], 6);  // not one of the twin's arrays
  }
  EXPECT_EQ(s.var_NhSd[7][5], 0);
  EXPECT_EQ(s.var_NhSd[7][4], 1);
  EXPECT_EQ(s.var_DuebelNi[6][5][1], 5);
}

// A design run marks the slots and kinds it writes; its reset clears those and leaves the
// rest, which no run wrote (the junk of the fixture stands for values of no run).
TEST_F(ResultReset, TheRunsResetClearsTheMarkedSlotsAndKindsOnly) {
  fillAll();
  markResults(3, 1u << 1 | 1u << 4);
  markResults(4, 1u << 1 | 1u << 4);
  markResults(9, 1u << 10);
  deleteErgebnisse();
  const DesignState& s = state();
  for (int d : {3, 4})
    for (int a : {1, 4}) {
      EXPECT_EQ(s.var_StatusNRkc[d][a], 0);
      EXPECT_EQ(s.var_Psi_sus[d][a], 0);
      EXPECT_EQ(s.var_text_hef[d][a], "");
      EXPECT_EQ(s.var_VhcDuebNr[d][a][3], 0);
      EXPECT_EQ(s.var_VRkc[d][a][4][3], 0);
      EXPECT_EQ(s.var_beteiligteDuebel[d][a][0][0], "");
      EXPECT_EQ(s.var_ev_dyn[d][a][2][1][2], 0);
      EXPECT_EQ(s.var_NhSd[d][a], 0);  // the forces with them
      EXPECT_EQ(s.var_DuebelQi[d][a][6][2], 0);
      EXPECT_FALSE(s.var_IstDuebelOK[d][a]);
    }
  // Kind 0 and the values of the slot itself go with any marked kind of the slot.
  EXPECT_FALSE(s.var_IstDuebelOK[3][0]);
  EXPECT_EQ(s.var_MaxStatus[9][0], 0);
  EXPECT_EQ(s.alSeisNs[3], 0);
  EXPECT_EQ(s.dRadius[9][3], 0);
  EXPECT_FALSE(s.var_ShowDuebel[4]);
  EXPECT_EQ(s.var_funcCheck[9], 0);
  EXPECT_EQ(s.var_StatusNRkc[9][10], 0);
  // What no run marked stays: other slots, and kinds beyond the last marked one of a slot.
  EXPECT_EQ(s.var_StatusNRkc[5][1], 0.8);
  EXPECT_EQ(s.var_DuebelNi[2][4][1], 5);
  EXPECT_EQ(s.var_StatusNRkc[3][5], 0.8);
  EXPECT_EQ(s.var_StatusNRkc[9][9], 0.8);
  EXPECT_TRUE(s.var_ShowDuebel[5]);
  EXPECT_EQ(s.alSeisNs[30], 0.85);
  // The working records, lists and scalars as the full reset leaves them.
  EXPECT_EQ(s.dbBeton[2].recNRk, 0);
  EXPECT_TRUE(s.var_FehlerListe.empty());
  EXPECT_EQ(s.factorVrkb, 0);
  // The marks are used up: the next reset leaves what is there.
  fillAll();
  deleteErgebnisse();
  EXPECT_EQ(s.var_StatusNRkc[3][1], 0.8);
  EXPECT_THROW(markResults(31, 2), RangeError);
  EXPECT_THROW(markResults(1, 1u << 11), RangeError);
}

TEST_F(ResultReset, SlotOrKindOutsideTheBoundsIsARangeError) {
  EXPECT_THROW(deleteDuebelkraefteEinzeln(31, 1), RangeError);
  EXPECT_THROW(deleteDuebelkraefteEinzeln(1, 0), RangeError);
  EXPECT_THROW(deleteWiderstandsseiteEinzeln(31, 1), RangeError);
  EXPECT_THROW(deleteWiderstandsseiteEinzeln(1, 11), RangeError);
  EXPECT_EQ(state().var_Psi_sus[30][10], 0.7);
}
