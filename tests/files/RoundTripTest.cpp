#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FilesFixture.h"

namespace qev::test {
namespace {

class RoundTrip : public FilesFixture {};

// Every record's field away from its default, within what the reader accepts (a unit's one
// density is its default, and open head joints need visible joints).
void setEveryRecord(DesignState& s) {
  s.BearbNr = "P-4711";
  s.BauVorH = "Halle Süd";
  s.BemBauVor = "  zwei Blanks vorn";
  s.IngB1 = "Büro Ä";
  s.IngB2 = "Zeile 2";
  s.PosText = "Pos. 3.1";
  s.x = 310.5, s.y = 250.25, s.sx1 = 120, s.sy1 = 90, s.sy2 = 80;
  s.cx1 = 101, s.cx2 = 102, s.cy1 = 103, s.cy2 = 104;
  s.dub_pic = 7, s.RandTyp = 4;
  s.e = 12.5, s.t = 15;
  s.a3_Wert = true, s.AlphaM = 2;
  s.Anker = 65000, s.fckCube = 30, s.hBauteil = 350;
  s.Gerissen = false;
  s.but_rueckhaenge = 1, s.but_beweinfluss = 0, s.rissbew = 1, s.bohrloch = 2, s.bohrer = 1;
  s.user_ltemp = 24, s.user_ktemp = 40;
  s.festhef = false, s.user_hef = 110, s.user_dia = 3, s.fws = 2;
  // Rows 2 and 3 are the working rows of the fatigue search, not inputs (see below).
  for (int a : {1, 4, 5, 6, 7, 8, 9, 10})
    for (int c = 1; c <= 6; ++c) s.var_Fd[a][c] = a * 10 + c + 0.125 * (c % 2 ? -1 : 1);
  for (int k = 1; k <= 6; ++k) {
    s.Fsdmin[k] = -k - 0.5, s.Fsdmax[k] = k + 0.25, s.FEdmin[k] = -2.0 * k, s.FEdmax[k] = 3.0 * k;
  }
  s.userCatC = 2, s.redDisplacement = true, s.deltaNseis = 3.5, s.deltaVseis = 4.5;
  s.gel_image = 5, s.blum = 1.25, s.auss = 1, s.gebhoehe = 22;
  s.aPf = 0.1234, s.eG = 1.5, s.hGf = 2.25, s.aG = 3.0001, s.aBk = 4, s.av = 5, s.FG = 0.3, s.FA = 0.2, s.FBk = 7;
  s.rdbpriv = 4.5, s.FHa = 0.6, s.FHi = 0.7, s.hueg = 1.1;
  s.ueberlag = 11, s.naeher = 12, s.randbereich = 13, s.windzone = 2, s.standort = 3, s.fuellgrad = 2;
  s.selEinwirkung = 1, s.selGelTyp = 2, s.userGammaQ = 1.35, s.gelArtFaktor = 0.75;
  s.moertel = 3;
  s.lx1 = 40, s.ly1 = 35, s.ueberlag_kombi = 9, s.dex = -15, s.dey = 25, s.cyclic = true, s.sx2 = 110;
  s.user_df = 14, s.std_dfl = false, s.user_dfl = 22;
  // A solid unit with the user's larger dimensions (the table's are 240/115/71), visible joints
  // with open head joints: what the dialog lets a unit hold, so nothing is put back as shown.
  // Its one density is index 0.
  s.nZyklen = 5, s.selUntergrund = 1, s.selStrength = 2, s.selDensity = 0;
  s.userStLaenge = 240, s.userStBreite = 115, s.userStHoehe = 113, s.selMoertel = 1;
  s.selNuka = 1, s.selVerband = 1, s.selFugensichtb = 0, s.selStoFuvermoer = 1;
  s.userStein = true, s.boolStoFukleiner5 = false, s.userAuflast = 0.5, s.selMauerwerk = 2, s.cFuge = 60;
  s.boolRingspalt = true, s.fckCyl = 25, s.varCalcMeth = 3;
  for (int a = 1; a <= 10; ++a) s.var_alphaSus[a] = 0.05 * a;
  s.matAnbauteil = 1, s.boolBed4223 = false, s.boolBed6223 = true, s.MoertelDruckfestigkeit = 45;
  s.betondeckung = 35, s.spaltbew = 0;
}

TEST_F(RoundTrip, EveryRecordReadsBackIntoItsField) {
  DesignState& s = state();
  setEveryRecord(s);
  s.BauVorName = path("full.BO1");
  ASSERT_TRUE(uDatei::Speichern());
  const std::string written = slurp(s.BauVorName);
  // Read on top of a new design: written again, it gives the same file byte for byte.
  const uDatei::ReadResult r = uDatei::readProjectBytes(written, uDatei::freshInputs());
  ASSERT_EQ(r.kind, uDatei::ReadResult::Loaded);
  EXPECT_TRUE(r.boxes.empty());
  const uDatei::DesignInputs& d = r.design;
  uDatei::DesignInputs again = d;
  again.qev_Version = "Version 4.56";  // record 112 goes to version_alt, not to the program's own caption
  EXPECT_EQ(uDatei::formatProject(again), written);
  // The writer's record list (what judges a cut file) names the lines it wrote, in their order.
  std::vector<int> lines;
  for (std::size_t at = written.find("\r\n", written.find("\r\n") + 2); at + 2 < written.size();
       at = written.find("\r\n", at + 2))
    lines.push_back(std::stoi(written.substr(at + 2)));
  EXPECT_EQ(uDatei::writtenRecords(again), lines);
  EXPECT_EQ(lines.front(), 3);
  EXPECT_EQ(d.BemBauVor, "  zwei Blanks vorn");  // one blank is the separator, the text's own two stay
  EXPECT_EQ(d.IngB1, "Büro Ä");
  EXPECT_EQ(d.e1, 12.5 + 15 / 2.0);
  EXPECT_FALSE(d.Gerissen);
  EXPECT_EQ(d.but_gerissen, 0);
  EXPECT_EQ(d.aG.raw(), 30001);
  EXPECT_EQ(d.version_alt, " Version 4.56");  // record 112 keeps its leading blank
  EXPECT_EQ(d.fws_text, "R60");
  EXPECT_FALSE(d.boolUseKatDry);
  EXPECT_EQ(d.DateOfVersion, 220304);
  EXPECT_EQ(d.versionsindex, 450220304.0);
  // Derived after reading: the fatigue spans and the kinds of action to design.
  EXPECT_EQ(d.dFd[2], 3.0 * 2 + 2.0 * 2);
  EXPECT_EQ(d.sFd[1], 1.25 + 1.5);
  EXPECT_TRUE(d.var_kraftRechnen[8]);
  EXPECT_FALSE(d.var_kraftRechnen[7]);  // only the chosen fire class is stored
  EXPECT_TRUE(d.var_PressureLoads[1]);  // N of row 1 is 10.875 > 0, but Mx is 14.125
  EXPECT_EQ(d.lx2, 310.5 - 40 - 120 - 110);
  EXPECT_FALSE(d.loch_sym);
}

TEST_F(RoundTrip, AnOpenedFileBecomesTheDesign) {
  DesignState& s = state();
  setEveryRecord(s);
  // Six anchors in three columns and two rows: the arrangement has no sy2.
  for (int k = 0; k <= 48; ++k)
    if (s.dbdub[k].recduebanz == 6 && s.dbdub[k].recdir == 1) {
      s.dub_pic = k;
      break;
    }
  s.sy2 = 0;
  s.BauVorName = path("full.BO1");
  ASSERT_TRUE(uDatei::Speichern());
  const std::string written = slurp(s.BauVorName);
  uSteuerung::deleteAlleWerte();
  windows.log.clear();
  ASSERT_TRUE(uDatei::versionstest(path("full.BO1"), false));
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(s.BauVorName, path("full.BO1"));
  s.qev_Version = "Version 4.56";
  EXPECT_EQ(fileOfState(), written);
  EXPECT_GE(windows.refreshes, 1);
}

TEST_F(RoundTrip, RowsTwoAndThreeAndTheOtherFireRowsAreNotRestored) {
  DesignState& s = state();
  setEveryRecord(s);
  for (int c = 1; c <= 6; ++c) s.var_Fd[2][c] = s.var_Fd[3][c] = c;
  const std::string file = fileOfState();
  uSteuerung::deleteAlleWerte();
  put("f.BO1", file);
  ASSERT_TRUE(uDatei::versionstest(path("f.BO1"), false));
  for (int row : {2, 3, 7, 9, 10})
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(s.var_Fd[row][c], 0) << row << "," << c;
}

TEST_F(RoundTrip, ResetFirstGivesTheNewDesignsValuesToRecordsTheFileLacks) {
  DesignState& s = state();
  s.BauVorH = "alt";
  s.hBauteil = 999;
  put("short.BO1", "Version\r\n450220304\r\n3 Nur die Nummer\r\n");
  ASSERT_TRUE(uDatei::versionstest(path("short.BO1"), true));
  EXPECT_EQ(s.BearbNr, "Nur die Nummer");
  EXPECT_EQ(s.BauVorH, "");
  EXPECT_EQ(s.hBauteil, 240);
  // Without the reset as well: the file lacks records its writer always writes, so they are a
  // new design's whatever the open design held (and the warning says so).
  fakes.messages.boxes.clear();
  s.hBauteil = 999;
  ASSERT_TRUE(uDatei::versionstest(path("short.BO1"), false));
  EXPECT_EQ(s.hBauteil, 240);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Warning);
}

// The Boolean inputs of the file, one record each; record 177 holds the stand-off condition
// of the design method the file was saved under (6223 under methods 0 and 1, 4223 above).
struct Flag {
  const char* name;
  bool DesignState::*member;
};
const Flag kFlags[] = {
    {"a3_Wert", &DesignState::a3_Wert},
    {"Gerissen", &DesignState::Gerissen},
    {"festhef", &DesignState::festhef},
    {"redDisplacement", &DesignState::redDisplacement},
    {"cyclic", &DesignState::cyclic},
    {"std_dfl", &DesignState::std_dfl},
    {"userStein", &DesignState::userStein},
    {"boolStoFukleiner5", &DesignState::boolStoFukleiner5},
    {"boolRingspalt", &DesignState::boolRingspalt},
    {"boolBed6223", &DesignState::boolBed6223},
    {"boolBed4223", &DesignState::boolBed4223},
};

// Under every design method, each flag turned alone from its value in a new design: saved and
// opened again, every flag the file carries comes back as it was saved, the turned one
// included; a flag of the other method's record is the new design's again. A record read into
// another flag, or the condition of one method read into the other's, changes one of them.
TEST_F(RoundTrip, EachFlagComesBackAloneUnderEveryDesignMethod) {
  DesignState& s = state();
  for (int meth = 0; meth <= 3; ++meth) {
    for (const Flag& turned : kFlags) {
      uSteuerung::deleteAlleWerte();
      s.Anker = 44000;  // variable embedment: festhef is the user's choice
      s.varCalcMeth = meth;
      s.moertel = 2;
      s.MoertelDruckfestigkeit = 45;  // at least 30: record 178 leaves 4223 alone
      std::map<std::string, bool> fresh;
      for (const Flag& f : kFlags) fresh[f.name] = s.*f.member;
      s.*turned.member = !(s.*turned.member);
      std::map<std::string, bool> saved;
      for (const Flag& f : kFlags) saved[f.name] = s.*f.member;
      s.BauVorName = path("flags.BO1");
      ASSERT_TRUE(uDatei::Speichern()) << turned.name;
      // Every flag away from what was saved, so that only the file can bring it back.
      for (const Flag& f : kFlags) s.*f.member = !saved[f.name];
      ASSERT_TRUE(uDatei::versionstest(path("flags.BO1"), true)) << turned.name;
      const char* notCarried = meth <= 1 ? "boolBed4223" : "boolBed6223";
      for (const Flag& f : kFlags) {
        const bool want = std::string(f.name) == notCarried ? fresh[f.name] : saved[f.name];
        EXPECT_EQ(s.*f.member, want) << "method " << meth << ", " << turned.name << " turned: " << f.name;
      }
    }
  }
  EXPECT_TRUE(fakes.messages.boxes.empty()) << fakes.messages.boxes.front().text;
}

}  // namespace
}  // namespace qev::test
