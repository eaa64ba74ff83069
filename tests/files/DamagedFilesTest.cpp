#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "FilesFixture.h"

namespace qev::test {
namespace {

// A design that differs from a new one, open under its own file name: a refused file must
// leave all of it, the name included.
class DamagedFiles : public FilesFixture {
 protected:
  void SetUp() override {
    FilesFixture::SetUp();
    DesignState& s = state();
    s.BauVorH = "Halle Süd";
    s.BauVorName = path("offen.BO1");
    s.x = 320, s.hBauteil = 300, s.var_Fd[1][1] = 12.5, s.dub_pic = 4;
    before = uDatei::captureInputs(s);
    windows.texts.clear();
  }
  // A valid file of a design with a few values set; put back the open design afterwards.
  std::string validFile() {
    DesignState& s = state();
    const auto keep = uDatei::captureInputs(s);
    s.BearbNr = "P-1", s.x = 410, s.cx1 = 150, s.Anker = 22000;
    const std::string f = fileOfState();
    uDatei::commitInputs(keep, s);
    return f;
  }
  // Opens as the Open command does after the save question (a reset first): refused, with one
  // error box, and nothing of the open design changed. The box is the text of an unreadable
  // file with the reason on a line of its own, or, for what is no file of any kind, that
  // reason alone.
  void expectRefused(const std::string& p, const std::string& reason, bool alone = false) {
    fakes.messages.boxes.clear();
    EXPECT_FALSE(uDatei::versionstest(p, true));
    ASSERT_EQ(fakes.messages.boxes.size(), 1u);
    EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(fakes.messages.boxes[0].text, alone ? reason : uSprache::getText(202) + "\r\n" + reason);
    expectSameInputs(before);
    EXPECT_EQ(state().BauVorName, path("offen.BO1"));
    EXPECT_EQ(windows.texts.count({Window::frmQev, Field::Caption}), 0u);  // the caption stays
  }
  uDatei::DesignInputs before;
};

std::string replaced(std::string f, const std::string& from, const std::string& to) {
  const auto at = f.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) f.replace(at, from.size(), to);
  return f;
}

// A file written with CR LF, each of its line ends made eol.
std::string withLineEnds(const std::string& f, const std::string& eol) {
  std::string out;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f.compare(i, 2, "\r\n") == 0) {
      out += eol;
      ++i;
    } else {
      out += f[i];
    }
  }
  return out;
}

// The line ends a file may come with: the writer's CR LF, LF and CR alone, and CR LF doubled on
// the way (a copy in text mode makes CR CR LF of it, other tools LF CR or a blank line after each
// line). An editor shows an empty line after each line of a doubled file.
const struct LineEnd {
  const char* name;
  const char* eol;
  bool doubled;
} kLineEnds[] = {{"CR LF", "\r\n", false},     {"LF", "\n", false},     {"CR", "\r", false},
                 {"CR CR LF", "\r\r\n", true}, {"LF CR", "\n\r", true}, {"CR LF CR LF", "\r\n\r\n", true}};

TEST_F(DamagedFiles, RefusedFilesLeaveTheOpenDesignAsItWas) {
  const std::string good = validFile();
  const std::string x = "\r\n9  4.10000000000000E+0002\r\n";
  auto outside = [](const char* record, const char* value, const char* lo, const char* hi) {
    return uSprache::getText(2054, {record, value, lo, hi});
  };
  auto notANumber = [](const char* record, const char* token) { return uSprache::getText(2285, {record, token}); };
  // Record 9 stands in line 9: two header lines, then the records from 3 on.
  auto notARecord = [](const char* token) { return uSprache::getText(2286, {"9", token}); };
  const std::string cut = uSprache::getText(2297);
  struct Case {
    const char* what;
    std::string bytes;
    std::string reason;
    bool alone = false;
  } cases[] = {
      {"cut inside a real", good.substr(0, good.find(x) + 22), cut},
      {"cut inside the exponent", good.substr(0, good.find(x) + 23), cut},
      // The last digit lost: "E+000" would read as 4.1 instead of 4.1e2.
      {"cut before the last digit of the exponent", good.substr(0, good.find(x) + 26), cut},
      {"cut inside the last record", good.substr(0, good.size() - 3), cut},
      // A real the reader cannot take names its record and quotes it.
      {"letters for a number", replaced(good, x, "\r\n9  4.1OOOOOOOOOOOOOE+0002\r\n"),
       notANumber("9", "4.1OOOOOOOOOOOOOE+0002")},
      // As a German editor writes it.
      {"a comma for the point", replaced(good, x, "\r\n9  4,10000000000000E+0002\r\n"),
       notANumber("9", "4,10000000000000E+0002")},
      {"a comma for the point, short", replaced(good, x, "\r\n9 4,1\r\n"), notANumber("9", "4,1")},
      {"not a number", replaced(good, x, "\r\n9 nan\r\n"), notANumber("9", "nan")},
      {"a real beyond a double", replaced(good, x, "\r\n9 1e999\r\n"), notANumber("9", "1e999")},
      {"a real that is no finite number", replaced(good, x, "\r\n9  1.0E+9999\r\n"), notANumber("9", "1.0E+9999")},
      // So does a record number that is no whole number an Integer holds, by its line.
      {"a record number with a letter", replaced(good, x, "\r\n9x 4.1E+0002\r\n"), notARecord("9x")},
      {"a record number written as a real", replaced(good, x, "\r\n1e1 4.1E+0002\r\n"), notARecord("1e1")},
      {"a record number beyond an Integer", replaced(good, x, "\r\n2147483648 4.1E+0002\r\n"),
       notARecord("2147483648")},
      // An integer token the reader cannot take names its record, as a value out of range does.
      {"an integer too large", replaced(good, "\r\n25 25\r\n", "\r\n25 99999999999\r\n"),
       uSprache::getText(2270, {"25", "99999999999", "15", "60"})},
      {"an integer with a fraction", replaced(good, "\r\n25 25\r\n", "\r\n25 25.5\r\n"),
       uSprache::getText(2270, {"25", "25.5", "15", "60"})},
      {"an arrangement beyond the table", replaced(good, "\r\n18 4\r\n", "\r\n18 49\r\n"),
       outside("18", "49", "0", "48")},
      {"a negative arrangement", replaced(good, "\r\n18 4\r\n", "\r\n18 -1\r\n"), outside("18", "-1", "0", "48")},
      {"a fire class beyond the table", replaced(good, "\r\n38 0\r\n", "\r\n38 5\r\n"), outside("38", "5", "0", "4")},
      {"a number of edges beyond four", replaced(good, "\r\n19 0\r\n", "\r\n19 7\r\n"), outside("19", "7", "0", "4")},
      {"a size of none", replaced(good, "\r\n37 1\r\n", "\r\n37 0\r\n"), outside("37", "0", "1", "30")},
      // The masonry summary looks up the unit's strength by this class.
      {"a masonry strength class beyond the table", replaced(good, "\r\n143 0\r\n", "\r\n143 7\r\n"),
       outside("143", "7", "0", "3")},
      // The design window shows a length as a four-decimal number, the sketch in pixels.
      {"a plate length the window cannot show", replaced(good, x, "\r\n9  1.00000000000000E+0016\r\n"),
       outside("9", "1E16", "-1000000", "1000000")},
      // A load beyond what the program calculates, as the actions dialog refuses it.
      {"a load of 1e9 kN", replaced(good, "\r\n39  1.25000000000000E+0001\r\n", "\r\n39  1.0E+0009\r\n"),
       outside("39", "1000000000", "-100000", "100000")},
      {"a moment of 1e9 kNm", replaced(good, "\r\n42  0.00000000000000E+0000\r\n", "\r\n42 -1.0E+0009\r\n"),
       outside("42", "-1000000000", "-100000", "100000")},
      {"a text longer than the writer may write",
       replaced(good, "\r\n3 P-1\r\n", "\r\n3 " + std::string(uDatei::maxTextRecord + 1, 'T') + "\r\n"),
       uSprache::getText(2055, {"3", std::to_string(uDatei::maxTextRecord)})},
      {"a build date that is no number", replaced(good, "450220304", "45O220304"),
       uSprache::getText(2287, {"45O220304"})},
      {"no header", good.substr(good.find("3 ")), uSprache::getText(2298, {"3 P-1"})},
      {"an empty file", "", uSprache::getText(2290), true},
      {"a binary file", std::string("Version\r\n450220304\r\n9 \0\x01\x02", 23), uSprache::getText(2296)},
      {"UTF-16", std::string("\xFF\xFEV\0e\0r\0s\0i\0o\0n\0\r\0\n\0", 20), uSprache::getText(2296)},
      // The record the file holds is named, not the hole distance lx2 = x - lx1 - sx1 - sx2 that
      // follows from it.
      {"a spacing of 1e15", withRecord(good, 126, " 1.0E+0015"), outside("126", "1E15", "-1000000", "1000000")},
      {"a spacing of -1e15", withRecord(good, 126, "-1.0E+0015"), outside("126", "-1E15", "-1000000", "1000000")},
      // The selection box offers the methods 0 to 3.
      {"a design method the box does not offer", withRecord(good, 165, "7"), outside("165", "7", "0", "3")},
      // Fire loads for a class that has no row of them.
      {"fire loads of a fire class beyond the table",
       replaced(withRecord(good, 38, "5"), "\r\n120 ", "\r\n113  1.0E+0001\r\n120 "), outside("38", "5", "0", "4")},
      // The four-decimal railing values are held in ten-thousandths in 64 bits.
      {"a railing value of 1e15", withRecord(good, 91, " 1.0E+0015"),
       outside("91", "1E15", "-100000000000000", "100000000000000")},
      {"a railing value of -1e15", withRecord(good, 103, "-1.0E+0015"),
       outside("103", "-1E15", "-100000000000000", "100000000000000")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectRefused(put("kaputt.BO1", c.bytes), c.reason, c.alone);
  }
}

// A record's value is the rest of its own line. A number whose line ends before it is refused by
// its record: read from the next line, that line's record number would stand in for it and the
// record of that line be lost (N = 40 kN from record 40's number, and Vx left as it was). A text
// may be empty, as the writer writes an empty text.
TEST_F(DamagedFiles, ALineWithoutItsValueIsRefusedByItsRecordAndAnEmptyTextOpensEmpty) {
  const std::string good = validFile();
  auto none = [](const char* nr) { return uSprache::getText(2300, {nr}); };
  const std::string oldLayout = "3-56,87-106,108-125,stop";
  const struct Case {
    const char* what;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"a number record", withLine(good, 39, "39"), none("39")},
      {"a number record with blanks after its number", withLine(good, 9, "9  \t "), none("9")},
      {"a pair record with one number", withLine(good, 57, "57  0.00000000000000E+0000"),
       uSprache::getText(2301, {"57"})},
      {"a Boolean", withLine(good, 177, "177"), none("177")},
      {"an integer choice", withLine(good, 31, "31"), none("31")},
      {"the last line", withLine(good, 180, "180"), none("180")},
      // Files of older builds read line by line alike, the stand-off line in place of 20 and 21
      // with them.
      {"an empty line of a file read by position", oldFile(120601, oldLayout, 0, false, {{9, ""}}), none("9")},
      {"an empty stand-off line",
       replaced(oldFile(120101, "3-19,e1,22-56,87-106,108-125,stop", 30), "\r\n 30.000000\r\n", "\r\n\r\n"),
       none("20")},
      // Nor does the first record stand in for the build of line 2.
      {"an empty second line", replaced(good, "\r\n450220304\r\n", "\r\n\r\n"), uSprache::getText(2287, {""})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectRefused(put("ohne-wert.BO1", c.bytes), c.reason);
  }
  fakes.messages.boxes.clear();
  ASSERT_TRUE(uDatei::versionstest(put("leer.BO1", withLine(good, 3, "3")), true));
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(state().BearbNr, "");
  EXPECT_EQ(state().BauVorH, "Halle Süd");  // record 4, on the next line
  // Every record line of the file without its value: a text opens, every number is refused.
  for (std::size_t at = good.find("\r\n", good.find("\r\n") + 2); at + 2 < good.size();
       at = good.find("\r\n", at + 2)) {
    const int nr = std::atoi(good.c_str() + at + 2);
    SCOPED_TRACE(nr);
    const uDatei::ReadResult r =
        uDatei::readProjectBytes(withLine(good, nr, std::to_string(nr)), uDatei::freshInputs());
    if ((nr >= 3 && nr <= 8) || nr == 112) {
      EXPECT_EQ(r.kind, uDatei::ReadResult::Loaded);
      EXPECT_EQ(r.design.x, 410);
    } else {
      EXPECT_EQ(r.kind, uDatei::ReadResult::Refused);
      ASSERT_EQ(r.boxes.size(), 1u);
      EXPECT_EQ(r.boxes[0].text, uSprache::getText(202) + "\r\n" + none(std::to_string(nr).c_str()));
    }
  }
}

TEST_F(DamagedFiles, WhatCannotBeReadAsAFileIsRefusedUnreadWithWhatItIs) {
  {
    SCOPED_TRACE("missing");
    expectRefused(path("gibt-es-nicht.BO1"), uSprache::getText(2288, {path("gibt-es-nicht.BO1")}), true);
  }
  {
    SCOPED_TRACE("a folder");
    std::filesystem::create_directory(path("ordner.BO1"));
    expectRefused(path("ordner.BO1"), uSprache::getText(2289, {path("ordner.BO1")}), true);
  }
  {
    // A pipe would block the reader until someone writes into it.
    SCOPED_TRACE("a pipe");
    ASSERT_EQ(::mkfifo(path("rohr.BO1").c_str(), 0600), 0);
    expectRefused(path("rohr.BO1"), uSprache::getText(2293, {path("rohr.BO1")}), true);
  }
  {
    // Beyond the size cap: refused before a byte is read, whatever it holds.
    SCOPED_TRACE("too large");
    const std::string p = put("gross.BO1", validFile());
    std::filesystem::resize_file(p, uDatei::maxProjectFileSize + 1);
    expectRefused(p, uSprache::getText(2291, {std::to_string(uDatei::maxProjectFileSize)}), true);
  }
}

TEST_F(DamagedFiles, AFileCutAtALineBreakOpensWithAWarningNamingWhatItLacks) {
  // The format has no end marker: a file that ends after a whole record reads, but the writer
  // of its build always writes every record up to 180. What is missing has a new design's
  // values, and the user is told which records those are; the file is not the design's file
  // any more, so Save asks for a name instead of writing the short file over the damaged one.
  const std::string good = validFile();
  const std::string cut = good.substr(0, good.find("\r\n15 ") + 2);
  ASSERT_TRUE(uDatei::versionstest(put("kurz.BO1", cut), false));
  EXPECT_EQ(state().x, 410);
  EXPECT_EQ(state().cx1, 150);
  EXPECT_EQ(state().hBauteil, 240);  // record 26 is not in the file: a new design's, not the open 300
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].kind, BoxKind::Warning);
  // Records 15 to 180 but for those the writer never writes (69 to 80, 81 to 86 of another type
  // than 65000, 107, 113 to 118 without a fire class, 119, 149, 150).
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(2056, {"15-68, 87-106, 108-112, 120-148, 151-180"}));
  EXPECT_EQ(state().BauVorName, "");
  EXPECT_FALSE(uDatei::firstsave());
  fakes.files.saveAnswers = {path("neu.BO1")};
  EXPECT_TRUE(uDatei::mSpeichernClick());
  EXPECT_EQ(fakes.files.asked.size(), 1u);
  EXPECT_EQ(slurp(path("kurz.BO1")), cut);
  // The last records alone: named as they are.
  fakes.messages.boxes.clear();
  const std::string nearlyAll = good.substr(0, good.find("\r\n179 ") + 2);
  ASSERT_TRUE(uDatei::versionstest(put("fast.BO1", nearlyAll), true));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, uSprache::getText(2056, {"179-180"}));
  // A whole file: no warning, and its name is the design's.
  fakes.messages.boxes.clear();
  ASSERT_TRUE(uDatei::versionstest(put("ganz.BO1", good), true));
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(state().BauVorName, path("ganz.BO1"));
}

TEST_F(DamagedFiles, LongTextsReadWholeAndADesignReadAtTheCapSavesToAFileTheReaderTakes) {
  // No line limit below the writer's: a project name of 100 000 characters is read whole.
  const std::string good = validFile();
  const std::string longName(100000, 'L');
  ASSERT_TRUE(
      uDatei::versionstest(put("lang.BO1", replaced(good, "\r\n3 P-1\r\n", "\r\n3 " + longName + "\r\n")), true));
  EXPECT_TRUE(state().BearbNr == longName);  // (not EXPECT_EQ: a failure would print it)
  EXPECT_EQ(state().x, 410);
  // A file of exactly the largest size the reader takes: every text at the longest the reader
  // takes, the rest of the file skipped records (69, which the reader passes over). It reads;
  // the design saves, through the same writer as always, to a file the reader takes again.
  std::string big = good;
  for (int nr = 3; nr <= 8; ++nr) big = withRecord(big, nr, std::string(uDatei::maxTextRecord, char('0' + nr)));
  big = withRecord(big, 112, std::string(uDatei::maxTextRecord - 1, 'V'));  // its leading blank is kept
  const std::size_t filler = uDatei::maxProjectFileSize - big.size();
  ASSERT_GT(filler, 10u);
  big += "69 " + std::string(filler - 5, 'z') + "\r\n";
  ASSERT_EQ(big.size(), uDatei::maxProjectFileSize);
  ASSERT_TRUE(uDatei::versionstest(put("gross.BO1", big), true));
  EXPECT_EQ(state().PosText.size(), uDatei::maxTextRecord);
  ASSERT_TRUE(uDatei::Speichern());
  const std::string saved = slurp(path("gross.BO1"));
  EXPECT_LE(saved.size(), uDatei::maxProjectFileSize);
  ASSERT_TRUE(uDatei::versionstest(path("gross.BO1"), true));
  EXPECT_EQ(state().PosText, std::string(uDatei::maxTextRecord, '8'));
}

TEST_F(DamagedFiles, LineEndsOfAnyKindAndWindows1252Texts) {
  // Written: Windows-1252 and CR LF after every line, no other line end.
  DesignState& s = state();
  s.BauVorName = path("neu.BO1");
  ASSERT_TRUE(uDatei::Speichern());
  const std::string written = slurp(path("neu.BO1"));
  EXPECT_NE(written.find("\r\n4 Halle S\xFC"
                         "d\r\n"),
            std::string::npos);
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] == '\n') {
      ASSERT_TRUE(i > 0 && written[i - 1] == '\r') << i;
    }
  }
  EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
  // Read: the file with any of the line ends is the design of the file written, and so is a file
  // of a build read line by line, whose empty text is a line of its own, whole or cut after 30
  // lines (the records it lacks named by its lines).
  const std::string old = oldFile(120601, "3-56,87-106,108-125,stop", 0, false, {{5, ""}});
  std::size_t at = 0;
  for (int line = 0; line < 32; ++line) at = old.find("\r\n", at) + 2;
  const std::string cut = old.substr(0, at);
  for (const std::string* f : {&written, &old, &cut}) {
    const std::string& file = *f;
    uSteuerung::deleteAlleWerte();
    fakes.messages.boxes.clear();
    ASSERT_TRUE(uDatei::versionstest(put("eol.BO1", file), false));
    const auto want = uDatei::captureInputs(s);
    const auto wantBoxes = fakes.messages.boxes;
    if (f == &cut) {
      ASSERT_FALSE(wantBoxes.empty());
      EXPECT_EQ(wantBoxes.front().text, uSprache::getText(2056, {"33-56, 87-106, 108-125"}));
    }
    for (const LineEnd& e : kLineEnds) {
      SCOPED_TRACE(std::string(e.name) + (f == &written ? "" : f == &old ? ", build 120601" : ", cut"));
      uSteuerung::deleteAlleWerte();
      fakes.messages.boxes.clear();
      ASSERT_TRUE(uDatei::versionstest(put("eol.BO1", withLineEnds(file, e.eol)), false));
      expectSameInputs(want);
      ASSERT_EQ(fakes.messages.boxes.size(), wantBoxes.size());
      for (std::size_t i = 0; i < wantBoxes.size(); ++i) EXPECT_EQ(fakes.messages.boxes[i].text, wantBoxes[i].text);
      if (f == &written) {
        EXPECT_EQ(s.BauVorH, "Halle Süd");
        EXPECT_EQ(s.x, 320);
        EXPECT_EQ(s.var_Fd[1][1], 12.5);
      } else if (f == &old) {
        EXPECT_EQ(s.BemBauVor, "");
        EXPECT_EQ(s.IngB1, "T6");
        EXPECT_EQ(s.hBauteil, 26.5);
      }
    }
  }
}

// A refusal names the line an editor shows, the empty lines of doubled line ends counted. A
// second line that holds no build is refused whatever the line ends.
TEST_F(DamagedFiles, ARefusalNamesTheLineAnEditorShowsWhateverTheLineEnds) {
  const std::string good = validFile();
  const std::string badRecord = replaced(good, "\r\n9  4.10000000000000E+0002\r\n", "\r\n9x 4.1E+0002\r\n");
  const std::string badBuild = replaced(good, "450220304", "45O220304");
  const std::string noBuild = replaced(good, "\r\n450220304\r\n", "\r\n\r\n");
  for (const LineEnd& e : kLineEnds) {
    SCOPED_TRACE(e.name);
    // Record 9 stands in line 9 of the file with single line ends, in line 17 of a doubled one.
    expectRefused(put("kaputt.BO1", withLineEnds(badRecord, e.eol)),
                  uSprache::getText(2286, {e.doubled ? "17" : "9", "9x"}));
    expectRefused(put("kaputt.BO1", withLineEnds(badBuild, e.eol)),
                  e.doubled ? uSprache::getText(2305, {"3", "45O220304"}) : uSprache::getText(2287, {"45O220304"}));
    expectRefused(put("kaputt.BO1", withLineEnds(noBuild, e.eol)), uSprache::getText(2287, {""}));
  }
}

}  // namespace
}  // namespace qev::test
