// The anchor information window's model: size lists, marks per type and edition, the
// approval box, the data sheet of a size and the approval-document link.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalogue/Approvals.h"
#include "catalogue/Edition.h"
#include "present/AnchorDataSheet.h"
#include "present/AnchorInfo.h"
#include "present/ApprovalDocuments.h"
#include "state/DesignState.h"
#include "state/Errors.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "support/FakeServices.h"
#include "support/QevTest.h"

namespace qev::test {
namespace {

using present::ApprovalMark;

// The tests share one global state(): the calls under test write marks, texts and size data there,
// and the checks read them back. The data sheet and document link fixtures derive from this one,
// so they also start in German.
class AnchorInfoTest : public QevTest {
 protected:
  void SetUp() override {
    uSprache::reloadLanguageTables();
    state().Sprache = 1;
  }
  // One edition flag set, as in a build of that edition.
  void edition(bool DesignState::*flag) {
    DesignState& s = state();
    // The six flags are cleared first because several tests change the edition midway, and a flag
    // left over would make two editions active. Marks and texts in the state are not touched.
    s.QEV = s.dastro = s.borka = s.torvik = s.Kelva = s.lintra = false;
    s.*flag = true;
  }
  // Looks the number up by label, so the expectations follow the catalogue and hold no approval
  // number themselves.
  static std::string number(const char* label) { return catalogue::approvalNumber(label); }
  FakeServices fakes;
};

// The lists are found by control name and compared to the letter, blanks included, and an unknown
// name throws instead of giving an empty list. Indexes start at 0, so dorvan[24] is the last but
// one of 26.
TEST_F(AnchorInfoTest, SizeListsKeepTheirEntriesAndUnknownNamesAreRefused) {
  const auto& dorvan = present::sizeListItems("cmb_dorvan");
  ASSERT_EQ(dorvan.size(), 26u);
  EXPECT_EQ(dorvan[24], "225 M24 ");  // the trailing blank is part of the entry
  EXPECT_EQ(present::sizeListItems("cmb_FIBOK"), (std::vector<std::string>{" hef 25", " hef 30"}));
  const auto& a4 = present::sizeListItems("cmb_galtA4_3hef");
  ASSERT_EQ(a4.size(), 18u);
  EXPECT_EQ(a4[13], "M16 hef 80");
  EXPECT_EQ(present::sizeListItems("cmb_galt_fvz3hef").front(), "M8 hef 35");
  EXPECT_THROW(present::sizeListItems("cmb_none"), std::out_of_range);
}

TEST_F(AnchorInfoTest, ATypeOffersOnlyTheSizesOfItsList) {
  edition(&DesignState::QEV);
  const auto full = present::p_ankergroesse_auswahl(37000);
  const auto gel = present::p_ankergroesse_auswahl(37100);
  ASSERT_TRUE(full.found && gel.found);
  EXPECT_EQ(full.sizes.size(), 26u);
  ASSERT_EQ(gel.sizes.size(), 15u);
  EXPECT_EQ(gel.sizes.back(), "145 M16");
  EXPECT_EQ(gel.sketch, "img_dorvan");
  EXPECT_EQ(gel.photo, "img_pb_dorvan");
  // The tulvo-plus codes share one group but not one list.
  EXPECT_EQ(present::p_ankergroesse_auswahl(62000).sizes.size(), 7u);
  EXPECT_EQ(present::p_ankergroesse_auswahl(62400).sizes.size(), 13u);
}

TEST_F(AnchorInfoTest, ACodeWithoutGroupClearsTheMarksAndKeepsThePictures) {
  edition(&DesignState::QEV);
  // A type with marks comes first so that the state has something to clear; without it the checks
  // below could pass on an untouched state.
  present::p_ankergroesse_auswahl(13000);
  ASSERT_TRUE(state().eta);
  // A category code of the tree is no type.
  const auto v = present::p_ankergroesse_auswahl(1000);
  EXPECT_FALSE(v.found);
  EXPECT_TRUE(v.sizes.empty() && v.photo.empty() && v.sketch.empty());
  EXPECT_FALSE(state().eta || state().eta2 || state().FMsign || state().Brand || state().Rost);
  EXPECT_EQ(state().eta_text, "");
  // Not cleared by the step: the second assessment's texts stay.
  EXPECT_EQ(state().eta_text3, number("E4"));
}

// A row names an edition, a type code and what that pair must leave in the state. The first three
// rows share the code 13000, so their differences come from the edition alone: dastro drops eta2,
// FM and Brand, while Kelva keeps them.
TEST_F(AnchorInfoTest, EditionPartsOverrideTheBase) {
  struct Case {
    const char* what;
    bool DesignState::*flag;
    int code;
    bool eta2, fm, brand;
    std::string etaText, eta3, photo;
  };
  const std::string e1 = number("E1"), e4 = number("E4"), e11 = number("E11");
  const std::vector<Case> cases = {
      {"maker: base part", &DesignState::QEV, 13000, true, true, true, e1, e4, "img_pb_GALTa_A4"},
      {"dastro switches the second assessment, FM and fire off", &DesignState::dastro, 13000, false, false, false, e1,
       e4, "img_pb_GALTa_A4"},
      {"Kelva keeps both", &DesignState::Kelva, 13000, true, true, true, e1, e4, "img_pb_GALTa_A4"},
      {"dastro: own number with its mark", &DesignState::dastro, 37000, false, false, true, e11 + ": QEV", "",
       "img_pb_dorvan"},
      {"borka: another photo, fire off", &DesignState::borka, 37000, false, false, false, e11, "",
       "img_pb_Borka_DORVAN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    edition(c.flag);
    // The selection can leave an old eta_text3 standing, as the test before shows. Uncleared, the
    // E4 number of the 13000 rows would still be there when the 37000 rows expect an empty text.
    state().eta_text3.clear();
    const auto v = present::p_ankergroesse_auswahl(c.code);
    const DesignState& s = state();
    EXPECT_TRUE(s.eta);
    EXPECT_EQ(s.eta_text, c.etaText);
    EXPECT_EQ(s.eta2, c.eta2);
    EXPECT_EQ(s.eta_text3, c.eta3);
    EXPECT_EQ(s.FMsign, c.fm);
    EXPECT_EQ(s.Brand, c.brand);
    EXPECT_EQ(v.photo, c.photo);
  }
  // torvik: the second assessment's number marked for multiple use.
  edition(&DesignState::torvik);
  present::p_ankergroesse_auswahl(15000);
  EXPECT_TRUE(state().eta2);
  // The ending " (multiple use)" is 15 characters long with its leading blank. On a shorter text
  // the unsigned difference would wrap and substr would throw, which also fails the test.
  EXPECT_EQ(state().eta_text3.substr(state().eta_text3.size() - 15), " (multiple use)");
  EXPECT_FALSE(state().FMsign);
}

// p_zulassung has no type argument: it builds the box from the marks that the last
// p_ankergroesse_auswahl left in the state, so the two calls belong together in this order. The
// footnote flag is the exception; the selection returns it as stdhef and the caller passes it on.
TEST_F(AnchorInfoTest, ApprovalBoxShowsOnlyTheMarksThatAreSet) {
  edition(&DesignState::QEV);
  // National approval and the nuclear-plant logo only.
  present::p_ankergroesse_auswahl(65000);
  auto b = present::p_zulassung(false);
  EXPECT_FALSE(b.eta.visible || b.eta2.visible || b.fm.visible || b.vds.visible || b.brand.visible);
  ASSERT_TRUE(b.qev.visible);
  EXPECT_EQ(b.qev.texts, std::vector<std::string>{number("D2")});
  EXPECT_TRUE(b.platz);
  EXPECT_EQ(b.platzWord, "NPP");

  // Footnote of the starred texts, in the current language.
  const auto v = present::p_ankergroesse_auswahl(19000);
  EXPECT_TRUE(v.stdhef);
  b = present::p_zulassung(v.stdhef);
  EXPECT_EQ(b.stdhefText, "*) " + uSprache::getText(1121));
  EXPECT_EQ(b.stdhefText, "*) eingeschränkte Bedingungen");
  EXPECT_EQ(b.fm.texts.at(0), "M10 - M16 *)");
  EXPECT_EQ(b.platzWord, "SEISMIC");
  EXPECT_EQ(b.platzText, "C1/C2: M8 - M20 *)");

  // VdS shows its second text only; civil defence its remark.
  present::p_ankergroesse_auswahl(97100);
  b = present::p_zulassung(true);
  ASSERT_TRUE(b.vds.visible && b.zivil.visible);
  EXPECT_EQ(b.vds.texts, std::vector<std::string>{""});
  EXPECT_EQ(b.zivil.texts.at(0), "*)");

  // Fatigue wins the logo over seismic.
  state().dynamik = true;
  b = present::p_zulassung(false);
  EXPECT_EQ(b.platzWord, "DYNAMIC");
  EXPECT_EQ(b.platzText, "");
}

// A size state set by hand, as the data sheet's reference example: every text in a run,
// subscripts as _{..}, superscripts as ^{..}.
class DataSheetTest : public AnchorInfoTest {
 protected:
  // Fills slot 1 by hand, so the sheet can be checked without the product tables. The type in a
  // slot is the base code plus the slot, 3000 + 1 = 3001. A hefmin of 0 goes with a single
  // anchorage depth, and aufloesung is the scale in percent.
  void SetUp() override {
    AnchorInfoTest::SetUp();
    DesignState& s = state();
    s.aufloesung = 100;
    s.Ankertyp[1] = 3001;
    s.Anker = 3000;
    s.Mgew[1] = 12;
    s.d0[1] = 14;
    s.h1[1] = 80;
    s.hef[1] = 70;
    s.hefmin[1] = 0;
    s.MD[1] = 40;
    s.SW[1] = 19;
    s.min_d[1] = 140;
    s.Df[1] = 14;
    s.Duebelname = "QEV";
    s.Dueb_kurz = "GALT";
    s.Duebeltyp[1] = "M12";
  }
  // Joins the pieces that share a start point, in drawing order, because a subscript is its own
  // piece with the x and y of its run and a dy of its own. "h" followed by "ef" with a positive dy
  // becomes "h_{ef}"; a negative dy gives the superscript form.
  static std::map<std::pair<int, int>, std::string> runs(const present::AnchorDataSheet& d) {
    std::map<std::pair<int, int>, std::string> m;
    for (const auto& p : d.pieces) {
      std::string& r = m[{p.x, p.y}];
      r += p.dy > 0 ? "_{" + p.text + "}" : p.dy < 0 ? "^{" + p.text + "}" : p.text;
    }
    return m;
  }
};

// The whole map is compared, so a piece too many fails just like a missing one. From y = 5 to 205
// in steps of 20 makes 11 rows; a label of two lines uses two of them, with its values on the
// second.
TEST_F(DataSheetTest, ThePlainAnchorGivesElevenRowsTwentyPixelsApart) {
  const auto d = present::drawDataSheet(3000, 1);
  const auto r = runs(d);
  const std::map<std::pair<int, int>, std::string> want = {
      {{5, 5}, "Gewinde"},
      {{280, 5}, "M12"},
      {{5, 25}, "Bohrlochdurchmesser"},
      {{200, 25}, "d_{0}"},
      {{250, 25}, "="},
      {{280, 25}, "14"},
      {{310, 25}, "mm"},
      {{5, 45}, "Bohrlochtiefe"},
      {{200, 45}, "h_{1,min}"},
      {{250, 45}, "="},
      {{280, 45}, "80"},
      {{310, 45}, "mm"},
      {{5, 65}, "Verankerungstiefe"},
      {{200, 65}, "h_{ef}"},
      {{250, 65}, "="},
      {{280, 65}, "70"},
      {{310, 65}, "mm"},
      {{5, 85}, "Drehmoment"},
      {{200, 85}, "T_{inst}"},
      {{250, 85}, "="},
      {{280, 85}, "40"},
      {{310, 85}, "Nm"},
      {{5, 105}, "Schlüsselweite"},
      {{200, 105}, "SW"},
      {{250, 105}, "="},
      {{280, 105}, "19"},
      {{310, 105}, "mm"},
      {{5, 125}, "Mindestbauteil-"},
      {{5, 145}, " dicke"},
      {{200, 145}, "h_{min}"},
      {{250, 145}, "="},
      {{280, 145}, "140"},
      {{310, 145}, "mm"},
      {{5, 165}, "Durchgangsloch"},
      {{5, 185}, " im Anbauteil"},
      {{200, 185}, "d_{f}"},
      {{250, 185}, "≤"},
      {{280, 185}, "14"},
      {{310, 185}, "mm"},
      {{5, 205}, "Klemmdicken"},
      {{200, 205}, "t_{fix}"},
      {{250, 205}, "="},
      {{280, 205}, "(variabel)"},
  };
  EXPECT_EQ(r, want);
  EXPECT_EQ(d.lbl_bez, "QEV GALT M12");
  EXPECT_FALSE(d.notice);
  // 11 px memo font at 96 dpi: round(11 * 72 / 96) = round(8.25) = 8, round(9 * 72 / 96) = 7.
  EXPECT_EQ(d.pieces.front().points, 8);
  for (const auto& p : d.pieces)
    if (p.text == "0") {
      EXPECT_EQ(p.points, 7);
    }
  // The sign of the clearance hole is the Symbol font's.
  for (const auto& p : d.pieces)
    if (p.text == "≤") {
      EXPECT_EQ(p.font, "Symbol");
    }
}

TEST_F(DataSheetTest, VariantsOfTheRows) {
  DesignState& s = state();
  // An alternative diameter shares the value column and comes first: 12 and 14 give "12/14", with
  // one unit behind both.
  s.d0Alt[1] = 12;
  auto r = runs(present::drawDataSheet(3000, 1));
  EXPECT_EQ(r.at({280, 25}), "12/14");
  EXPECT_EQ(r.at({310, 25}), "mm");

  // The screws of 91000 < code < 96000 start with the drill hole and have no torque or wrench.
  s.d0Alt[1] = 0;
  // MD and SW still hold 40 and 19 from SetUp, so the missing rows are due to the code and not to
  // absent values.
  r = runs(present::drawDataSheet(92100, 1));
  EXPECT_EQ(r.at({5, 5}), "Bohrlochdurchmesser");
  for (const auto& [pos, text] : r) EXPECT_TRUE(text != "Drehmoment" && text != "Schlüsselweite") << text;

  // Optional depth of a galter3 type: the drilling allowance by slot.
  s.propOptHef = true;
  s.galter3 = true;
  // Both slots get equal depths and thicknesses, so the differing drill depth texts below can come
  // only from the slot and its type code.
  for (int slot : {2, 5}) {
    s.Ankertyp[slot] = 97100 + slot;
    s.hefmin[slot] = 70;
    s.hefmax[slot] = 90;
    s.min_d2[slot] = 100;
  }
  r = runs(present::drawDataSheet(97100, 2));
  // Rows: thread 5, drill hole 25, hef,min 45, hef,max 65, drill depth 85.
  EXPECT_EQ(r.at({5, 45}), "Bereich der Verankerungstiefe");
  EXPECT_EQ(r.at({280, 85}), "h_{ef} + 11 mm");
  // galter3 thickness: max(100, 1.5 * 70) = 105 and max(100, 1.5 * 90) = 135.
  bool thickness = false;
  // Searched by text and not by place, since the row's position depends on the rows above it. The
  // comparison is or-ed in, so one match anywhere is enough.
  for (const auto& [pos, text] : r) thickness |= text == "105 - 135 mm";
  EXPECT_TRUE(thickness);
  r = runs(present::drawDataSheet(97100, 5));
  EXPECT_EQ(r.at({280, 85}), "h_{ef} + ");
}

TEST_F(DataSheetTest, ScaledSheetMovesColumnsButNotTheOffsets) {
  state().aufloesung = 150;
  const auto d = present::drawDataSheet(3000, 1);
  // sp4 = 280 at 150 %: 420; row 25: 37.5, ties to even: 38; offsets +7 unscaled.
  bool value = false, sub = false;
  for (const auto& p : d.pieces) {
    value |= p.x == 420 && p.y == 38 && p.text == "14";
    // x = 300 is the symbol column, 200 at 150 %, so this picks the subscript of the drill
    // diameter and not a "0" elsewhere. Its dy would be 10.5 if the offsets were scaled too.
    if (p.text == "0" && p.x == 300) sub = p.dy == 7;
  }
  EXPECT_TRUE(value);
  EXPECT_TRUE(sub);
  // 150 %: memo font round(16.5) = 16 px (ties to even), round(16 * 0.75) = 12 pt,
  // round(14 * 0.75) = round(10.5) = 10 pt.
  EXPECT_EQ(d.pieces.front().points, 12);
  for (const auto& p : d.pieces)
    if (p.dy != 0) {
      EXPECT_EQ(p.points, 10);
    }
}

TEST_F(DataSheetTest, UncoveredSizesShowTheNoticeInsteadOfTheSheet) {
  DesignState& s = state();
  // The second argument counts from 0 and the slots from 1, so item 5 loads slot 6 with type 15000
  // + 6. The notice replaces the pieces alone: title and description are still filled. Item 4 of
  // the same type is covered and gives no notice.
  const auto d = present::procDatenausgabe(15000, 5);
  EXPECT_EQ(s.Ankertyp[6], 15006);
  EXPECT_TRUE(d.notice);
  EXPECT_EQ(d.noticeText, uSprache::getText(384) + " " + s.Zulassung2);
  EXPECT_EQ(d.noticeText.rfind("Die ausgewählte Dübelgröße ist nicht Bestandteil der ", 0), 0u);
  EXPECT_TRUE(d.pieces.empty());
  EXPECT_EQ(d.lbl_bez, s.Duebelname + " " + s.Dueb_kurz + " " + s.Duebeltyp[6]);
  EXPECT_FALSE(d.description.empty());
  EXPECT_FALSE(present::procDatenausgabe(15000, 4).notice);
  EXPECT_THROW(present::procDatenausgabe(15000, 30), std::out_of_range);
  EXPECT_THROW(present::procDatenausgabe(15000, -1), std::out_of_range);
}

// Two real types, size 3 of each, loaded through the product data: the sheet against the
// values of the product tables (GALT M6 hef 60 and DORVAN 60 M10) and against the state.
TEST_F(DataSheetTest, RealTypesShowTheLoadedValues) {
  uQEV::getVersion();
  using Rows = std::map<std::pair<int, int>, std::string>;
  // The wedge anchor has a setting-depth row: every row below it moves down by one.
  const Rows galt = {{{280, 5}, "M6"},          {{280, 25}, "6"},    {{280, 45}, "75"}, {{5, 65}, "Setztiefe"},
                     {{280, 65}, "69"},         {{280, 85}, "60"},   {{280, 105}, "8"}, {{250, 105}, "="},
                     {{280, 125}, "10"},        {{280, 165}, "120"}, {{250, 205}, "≤"}, {{280, 205}, "7"},
                     {{280, 225}, "(variabel)"}};
  // The injection anchor: "≤" for the torque, "0,min" for the depth, two clearance holes.
  const Rows dorvan = {{{280, 5}, "M10"},        {{280, 25}, "12"},
                       {{200, 45}, "h_{0,min}"}, {{280, 45}, "65"},
                       {{280, 65}, "60"},        {{250, 85}, "≤"},
                       {{280, 85}, "15"},        {{280, 105}, "17"},
                       {{280, 145}, "100"},      {{5, 165}, "Durchgangsloch im Anbauteil"},
                       {{280, 185}, " 12 mm"},   {{5, 205}, "· Durchsteckmontage"},
                       {{280, 205}, " 14 mm"},   {{5, 245}, "Klemmdicken"}};
  for (const auto& [code, want] : std::vector<std::pair<int, Rows>>{{3000, galt}, {37000, dorvan}}) {
    SCOPED_TRACE(code);
    // Item 2 loads slot 3, which the ASSERTs confirm before the state serves as a second reference
    // for the sheet.
    const auto d = present::procDatenausgabe(code, 2);
    const DesignState& s = state();
    ASSERT_EQ(s.Anker, code);
    ASSERT_EQ(s.Ankertyp[3], code + 3);
    const auto r = runs(d);
    for (const auto& [pos, text] : want) {
      // want lists chosen positions, unlike the full map of the plain anchor. The ASSERT comes
      // first because at() throws on a missing key without telling which position it was.
      ASSERT_TRUE(r.count(pos)) << pos.first << "," << pos.second;
      EXPECT_EQ(r.at(pos), text) << pos.first << "," << pos.second;
    }
    EXPECT_EQ(r.at({280, 25}), IntToStr(s.d0[3]));
    EXPECT_EQ(r.at({280, 5}), "M" + IntToStr(s.Mgew[3]));
    EXPECT_EQ(d.lbl_bez, s.Duebelname + " " + s.Dueb_kurz + " " + s.Duebeltyp[3]);
    EXPECT_EQ(d.description, s.Dueb_lang);
  }
}

// Works through the click handler, which takes the type from state().Anker, so click() has to set
// it first. The two contact strings are what the note of an edition without documents quotes.
class ApprovalLinkTest : public AnchorInfoTest {
 protected:
  void click(int code, ApprovalMark m) {
    state().Anker = code;
    present::img_etaClick(m, "www.borka.example", "info@borka.example");
  }
};

// The three marks must give the same note with both contact strings, and the shell must stay
// unused. The lines are joined by a bare carriage return, which the expected text repeats.
TEST_F(ApprovalLinkTest, EditionsWithoutDocumentsSayWhereToGetThem) {
  edition(&DesignState::borka);
  fakes.messages.expectBoxes = true;
  for (auto m : {ApprovalMark::img_eta, ApprovalMark::img_eta2, ApprovalMark::img_qev}) click(13000, m);
  ASSERT_EQ(fakes.messages.boxes.size(), 3u);
  const std::string want =
      uSprache::getText(405) + "\r" + uSprache::getText(406) + "\rwww.borka.example\rinfo@borka.example";
  for (const Box& b : fakes.messages.boxes) {
    EXPECT_EQ(b.kind, BoxKind::Note);
    EXPECT_EQ(b.text, want);
    EXPECT_EQ(b.caption, uSprache::getText(473));
  }
  EXPECT_TRUE(fakes.shell.opened.empty());
}

TEST_F(ApprovalLinkTest, OpensTheDocumentOnlyAfterConfirmation) {
  fakes.messages.expectBoxes = true;
  for (bool DesignState::*flag : {&DesignState::QEV, &DesignState::Kelva}) {
    edition(flag);
    // Both fakes keep collecting through the test, so the second edition would otherwise count the
    // boxes and documents of the first.
    fakes.messages.boxes.clear();
    fakes.shell.opened.clear();
    // Without a document the click ends in a note and asks nothing. The Ok queued next is
    // therefore meant for the confirmation of the second click, and the third finds the queue
    // empty.
    click(15000, ApprovalMark::img_eta);  // no first document for this code
    fakes.messages.answers = {BoxAnswer::Ok};
    click(15000, ApprovalMark::img_eta2);
    click(15900, ApprovalMark::img_eta2);  // no answer left: Cancel
    ASSERT_EQ(fakes.messages.boxes.size(), 3u);
    EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Note);
    EXPECT_EQ(fakes.messages.boxes[1].kind, BoxKind::Confirm);
    EXPECT_EQ(fakes.messages.boxes[1].text, uSprache::getText(404));
    ASSERT_EQ(fakes.shell.opened.size(), 1u);
    EXPECT_EQ(fakes.shell.opened[0].rfind("https://", 0), 0u);
    EXPECT_EQ(fakes.shell.opened[0].substr(fakes.shell.opened[0].size() - 7), "-de.pdf");
  }
}

// approvalDocument gets the type as an argument and returns an empty string where there is no
// document. In language 2 the national document of 8000 goes away while that of the first
// assessment stays, so the language counts per mark.
TEST_F(ApprovalLinkTest, NationalDocumentInGermanOnly) {
  edition(&DesignState::QEV);
  EXPECT_NE(present::approvalDocument(8000, ApprovalMark::img_qev), "");
  state().Sprache = 2;
  EXPECT_EQ(present::approvalDocument(8000, ApprovalMark::img_qev), "");
  EXPECT_NE(present::approvalDocument(8000, ApprovalMark::img_eta), "");
  // 65000 has its national mark but no document.
  state().Sprache = 1;
  EXPECT_EQ(present::approvalDocument(65000, ApprovalMark::img_qev), "");
  edition(&DesignState::Kelva);
  EXPECT_EQ(present::approvalDocument(8000, ApprovalMark::img_qev), "");
  EXPECT_EQ(present::approvalDocument(3100, ApprovalMark::img_eta), "");
}

TEST_F(ApprovalLinkTest, AFailedOpenIsReported) {
  edition(&DesignState::QEV);
  auto& shell = fakes.shell;
  // The fake shell now reports failure but still records the address, so opened has one entry. The
  // first box is the confirmation, the second the error, which must contain the very address that
  // was tried.
  shell.answers = false;
  fakes.messages.expectBoxes = true;
  fakes.messages.answers = {BoxAnswer::Ok};
  click(3000, ApprovalMark::img_eta);
  ASSERT_EQ(shell.opened.size(), 1u);
  ASSERT_EQ(fakes.messages.boxes.size(), 2u);
  EXPECT_EQ(fakes.messages.boxes[1].text, uSprache::getText(1900, {shell.opened[0]}));
  EXPECT_NE(fakes.messages.boxes[1].text.find(shell.opened[0]), std::string::npos);
  EXPECT_EQ(fakes.messages.boxes[1].text.rfind("Das Dokument https://", 0), 0u);
}

}  // namespace
}  // namespace qev::test
