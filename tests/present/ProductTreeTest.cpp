// The product tree table, the tree builder and the choice of the current type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/AnchorTree.h"
#include "catalogue/CatalogueFixture.h"
#include "catalogue/Edition.h"
#include "present/ProductTree.h"
#include "state/Errors.h"

namespace qev::test {
namespace {

using present::TreeModel;
using present::TreeView1;

// TreeView1() is one tree shared by the whole process, so its handler and nodes are dropped both
// before and after a test. The edition flags and the product table are filled anew in SetUp, which
// lets a test change rows or flags without affecting the next one.
class TreeTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    TreeView1().onChange = nullptr;
    TreeView1().clear();
    uQEV::getVersion();
    uQEV::setdbAnchor();
  }
  void TearDown() override {
    // A handler may refer to local variables of the test body, which are gone by now; it is
    // removed before the tree is touched.
    TreeView1().onChange = nullptr;
    TreeView1().clear();
  }
  // Method and current type are inputs of the builder and must be set before it runs. With anker 0
  // the new tree has no selection.
  void build(int method, int anker = 0) {
    s().varCalcMeth = method;
    s().Anker = anker;
    uQEV::SetAnkerTypenListe1();
  }
  std::vector<std::string> topCaptions() {
    std::vector<std::string> v;
    for (const auto& n : TreeView1().topLevel()) v.push_back(n->text);
    return v;
  }
};

TEST_F(TreeTest, TableHas235RowsAfterAnEmptyEntry) {
  const auto& db = s().dbAnchor;
  // Entry 0 is the empty one, so the product rows run from 1 to 235 and the loop below starts at
  // 1.
  ASSERT_EQ(db.length(), 236);
  EXPECT_EQ(db[0].recText, "");
  EXPECT_FALSE(db[0].recChild || db[0].recVisible || db[0].recSecret || db[0].recEC2);
  EXPECT_EQ(db[0].recStateIndex, 0);
  int visible = 0, secret = 0, categories = 0;
  for (int i = 1; i < 236; ++i) {
    // The flags count as 0 or 1, so the sums are numbers of rows; a row that is not a child is a
    // category.
    visible += db[i].recVisible;
    secret += db[i].recSecret;
    categories += !db[i].recChild;
    EXPECT_EQ(db[i].recSelectedIndex, db[i].recBildIndex);
    EXPECT_FALSE(db[i].recMehrfach);
  }
  EXPECT_EQ(visible, 46);
  EXPECT_EQ(secret, 56);
  EXPECT_EQ(categories, 29);
  EXPECT_EQ(db[54].recText, " GALT-IG");
  EXPECT_EQ(db[54].recStateIndex, 9000);
  EXPECT_EQ(db[235].recStateIndex, 12000);
}

TEST_F(TreeTest, SecondFillGivesTheSameTable) {
  // Taken as a copy, since the second fill writes to the same table and a reference would compare
  // it with itself.
  const auto first = s().dbAnchor.raw();
  uQEV::setdbAnchor();
  ASSERT_EQ(s().dbAnchor.raw().size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(s().dbAnchor.raw()[i].recText, first[i].recText);
    EXPECT_EQ(s().dbAnchor.raw()[i].recStateIndex, first[i].recStateIndex);
  }
}

TEST_F(TreeTest, NodeCountsPerDesignMethodOfThisEdition) {
  const struct {
    // Methods 0 and 3 together give the counts of method 7: 37 + 9 = 46 nodes and 7 + 1 = 8
    // categories. The 46 also equals the number of visible rows in the table.
    int method, nodes, categories;
  } cases[] = {{0, 37, 7}, {1, 37, 7}, {2, 23, 4}, {3, 9, 1}, {4, 0, 0}, {7, 46, 8}};
  for (const auto& c : cases) {
    build(c.method);
    EXPECT_EQ(TreeView1().count(), c.nodes) << c.method;
    EXPECT_EQ(TreeView1().topLevel().size(), static_cast<std::size_t>(c.categories)) << c.method;
  }
}

TEST_F(TreeTest, InternalModesDoNotChangeThisEditionsTree) {
  // Here the internal modes are on while the edition flags QEV and lintra are off, which must add
  // no node.
  s().qev_intern = s().lintra_intern = true;
  build(0);
  EXPECT_EQ(TreeView1().count(), 37);
}

TEST_F(TreeTest, InternalRowsShowOnlyInTheInternalModeOfTheirEdition) {
  // Make row 8 (internal, not offered) offered to see the internal rule alone.
  s().dbAnchor[5].recVisible = s().dbAnchor[8].recVisible = true;
  build(0);
  EXPECT_EQ(TreeView1().count(), 37 + 1);  // the category row 5 only
  // Row 8 needs both the edition flag and its internal mode; with both set it joins row 5, giving
  // 39 nodes.
  s().QEV = true;
  s().qev_intern = true;
  build(0);
  EXPECT_EQ(TreeView1().count(), 37 + 2);
}

TEST_F(TreeTest, WorkedExampleOfTheConcreteTree) {
  build(0, 97500);
  EXPECT_EQ(topCaptions(), (std::vector<std::string>{"Bolzenanker OV GALTER3", "Bolzenanker OV GALTER plus",
                                                     "Schraubanker KWEL", "Schlaganker OV", "Schlaganker OV RUMOK",
                                                     "Injektionssystem DORVAN", "Injektionssystem DORVOX plus"}));
  std::vector<std::size_t> children;
  for (const auto& n : TreeView1().topLevel()) children.push_back(n->children.size());
  // The children add up to 30; with the 7 categories this is the 37 nodes counted for method 0.
  EXPECT_EQ(children, (std::vector<std::size_t>{3, 3, 5, 6, 6, 3, 4}));
  std::vector<std::string> kwel;
  for (const auto& c : TreeView1().topLevel()[2]->children) kwel.push_back(c->text);
  EXPECT_EQ(kwel, (std::vector<std::string>{"KWEL-S", "KWEL-LPS/LP", "KWEL-ST", "KWEL-IM", "KWEL-IM A4"}));
  ASSERT_NE(TreeView1().selected(), nullptr);
  EXPECT_EQ(TreeView1().selected()->text, "OV GALTER3 A4");
  EXPECT_EQ(TreeView1().item(0)->imageIndex, 2);
  EXPECT_TRUE(TreeView1().horzScrollBarHidden);
}

TEST_F(TreeTest, MasonryCategoryCaption) {
  // The same product line has no "für Mauerwerk" in the concrete tree; the addition belongs to the
  // masonry method.
  build(3);
  EXPECT_EQ(topCaptions(), (std::vector<std::string>{"Injektionssystem DORVOX plus für Mauerwerk"}));
}

TEST_F(TreeTest, CaptionsFollowTheLanguage) {
  std::vector<std::string> cats(90);
  // A caption is joined from a line of this table and the product name of the row. Lines left
  // empty show that the joining space remains.
  cats[64] = "Injection system";
  cats[66] = "Bolt anchor";
  catalogue::setCategoryTable(cats);
  auto lang = germanLang();
  lang[843] = "for masonry";
  catalogue::setLangTable(lang);
  build(3);
  EXPECT_EQ(topCaptions(), (std::vector<std::string>{"Injection system DORVOX plus for masonry"}));
  build(0);
  EXPECT_EQ(topCaptions()[0], "Bolt anchor OV GALTER3");
  EXPECT_EQ(topCaptions()[2], " KWEL");  // line 68 empty in this table
}

TEST_F(TreeTest, SelectionOfTheCurrentType) {
  // Code 7 belongs to a category row, which is not a type itself, so the selection moves on to a
  // child.
  build(0, 7);  // a category: its first child
  ASSERT_NE(TreeView1().selected(), nullptr);
  EXPECT_EQ(TreeView1().selected()->text, "OV GALTER3");
  build(0, 0);
  EXPECT_EQ(TreeView1().selected(), nullptr);
  build(0, 37000);  // only the visible occurrence (row 78) is in the tree
  ASSERT_NE(TreeView1().selected(), nullptr);
  EXPECT_EQ(TreeView1().selected()->parent->text, "Injektionssystem DORVAN");
  build(0, 69400);  // a masonry type is not in the concrete tree
  EXPECT_EQ(TreeView1().selected(), nullptr);
  build(0, 66400);  // the last node in tree order
  ASSERT_NE(TreeView1().selected(), nullptr);
  // Items are numbered from 0 in tree order, categories included; a search that stops one node
  // early would miss this one.
  EXPECT_EQ(TreeView1().selected(), TreeView1().item(TreeView1().count() - 1));
}

TEST_F(TreeTest, ChangeOfMethodDropsCategoriesAndTheirSelection) {
  // The tree for method 2 has no node for 97100, and no other node is selected in its place.
  build(2, 97100);
  EXPECT_EQ(topCaptions(), (std::vector<std::string>{"Bolzenanker OV GALTER plus", "Schlaganker OV",
                                                     "Schlaganker OV RUMOK", "Injektionssystem DORVOX plus"}));
  EXPECT_EQ(TreeView1().selected(), nullptr);
}

TEST_F(TreeTest, BuildSendsNoChangeAndKeepsTheHandler) {
  int changes = 0;
  // Built once before the handler is set, so that the next build replaces an existing selection,
  // from 22000 to 97500, and would have a change to report.
  build(0, 22000);
  TreeView1().onChange = [&] { ++changes; };
  build(0, 97500);
  build(0, 97500);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(TreeView1().selected()->text, "OV GALTER3 A4");
  // An explicit select() does call the handler, which proves that it survived both builds.
  TreeView1().select(TreeView1().item(0));
  EXPECT_EQ(changes, 1);
}

TEST_F(TreeTest, FootnoteMarkerOnlyInKelvaWithTheNorwegianCompany) {
  std::vector<std::string> cats(90);
  catalogue::setCategoryTable(cats);
  s().borka = false;
  s().Kelva = true;
  s().NL_faktor = 80;
  build(7);
  int marked = 0;
  for (int i = 0; i < TreeView1().count(); ++i) {
    const auto* n = TreeView1().item(i);
    // The length test comes first because size() - 3 would wrap around for a shorter text.
    const bool has = n->text.size() > 3 && n->text.compare(n->text.size() - 3, 3, " *)") == 0;
    marked += has;
    if (has) {
      EXPECT_TRUE(n->stateIndex == 25000 || n->stateIndex == 37000 || n->stateIndex == 38000 || n->stateIndex == 39000);
    }
  }
  EXPECT_EQ(marked, 4);  // of the fifteen marked codes only these four are offered
  // Only the company number changes from 80 to 60, and the marker has to vanish from the whole
  // tree.
  s().NL_faktor = 60;
  build(7);
  for (int i = 0; i < TreeView1().count(); ++i) EXPECT_EQ(TreeView1().item(i)->text.find(" *)"), std::string::npos);
}

TEST_F(TreeTest, EmptyTreeSelectsNothing) {
  build(4, 22000);
  EXPECT_EQ(TreeView1().count(), 0);
  EXPECT_EQ(TreeView1().selected(), nullptr);
  // An index outside the tree throws, unlike selected(), which answers with a null pointer when
  // there is nothing.
  EXPECT_THROW(TreeView1().item(0), RangeError);
}

// ---------------------------------------------------------------- type selection

TEST_F(TreeTest, EditionFlagsOfThisBuild) {
  // Set on purpose beforehand: getVersion() must clear these flags, not merely leave them at
  // false.
  s().QEV = s().lintra = s().dastro = true;
  uQEV::getVersion();
  EXPECT_TRUE(s().borka);
  EXPECT_FALSE(s().QEV || s().TESKOR || s().MQ || s().ruvika || s().dastro || s().brisko || s().torvik || s().lintra ||
               s().Kelva);
}

TEST_F(TreeTest, ConcreteDefaultSelectsAndLoads22000) {
  build(0);
  ASSERT_EQ(TreeView1().selected(), nullptr);
  uQEV::getAnkertyp();
  ASSERT_NE(TreeView1().selected(), nullptr);
  EXPECT_EQ(TreeView1().selected()->stateIndex, 22000);
  EXPECT_EQ(s().Anker, 22000);
  EXPECT_EQ(s().catalogueView.lblAnkerBezeichnung, "OV GALTER plus A4 ");
  EXPECT_EQ(s().catalogueView.imgBildHint, s().Dueb_lang);
}

TEST_F(TreeTest, ConcreteDefaultWithoutItsNodeStillLoads22000) {
  build(4);  // empty tree
  // The method changes without a rebuild, so the tree stays empty while the concrete default is
  // asked for. The type must load even though no node can be selected.
  s().varCalcMeth = 0;
  uQEV::getAnkertyp();
  EXPECT_EQ(TreeView1().selected(), nullptr);
  EXPECT_EQ(s().Anker, 22000);
  EXPECT_EQ(s().maxDuebelTyp, 10);
}

TEST_F(TreeTest, MasonryDefaultIsTheSecondNode) {
  build(3);
  uQEV::getAnkertyp();
  // Item 0 is the category; item 1 is its first product.
  ASSERT_EQ(TreeView1().selected(), TreeView1().item(1));
  EXPECT_EQ(s().Anker, 69400);  // the first offered masonry product
  EXPECT_TRUE(s().CM_MW);
}

TEST_F(TreeTest, TypeChosenByTheSelectedNode) {
  build(2);
  auto* n = TreeView1().addTop("GALTER-IG A4 (D)");  // not offered in this edition's tree
  // The type code travels in stateIndex: getAnkertyp() takes Anker from the selected node,
  // replacing the 0 that build() left.
  n->stateIndex = 10000;
  TreeView1().selectSilently(n);
  uQEV::getAnkertyp();
  EXPECT_EQ(s().Anker, 10000);
  EXPECT_EQ(s().catalogueView.lblAnkerBezeichnung, "GALTER-IG A4 (D) Durchsteckmontage");
}

// A type is offered where one of the edition's methods shows it: the masonry types only in an
// edition that offers the masonry method, the hidden fatigue type and the nuclear-plant type
// (not in the table) nowhere.
TEST_F(TreeTest, ATypeIsOfferedOnlyUnderAMethodTheEditionOffers) {
  struct Case {
    bool masonryEdition;
    int code;
    bool offered;
  };
  const Case cases[] = {{true, 22000, true},  {true, 69400, true},  {true, 51000, false},
                        {true, 65000, false}, {false, 22000, true}, {false, 69400, false}};
  for (const Case& c : cases) {
    s().borka = c.masonryEdition;
    // Exactly one of the two edition flags is set per case; Kelva serves as the edition without
    // masonry.
    s().Kelva = !c.masonryEdition;
    EXPECT_EQ(uQEV::typeOffered(c.code), c.offered)
        << c.code << (c.masonryEdition ? " with" : " without") << " masonry";
  }
}

}  // namespace
}  // namespace qev::test
