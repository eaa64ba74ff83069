#include "files/FileCommands.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "files/AtomicWrite.h"
#include "files/ProjectFormat.h"
#include "files/ProjectReader.h"
#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "present/ProductTree.h"
#include "present/ResultButton.h"
#include "present/Settings.h"
#include "state/Arrangement.h"
#include "state/LanguageTexts.h"
#include "state/Numbers.h"
#include "state/Resets.h"

namespace uDatei {
using namespace qev;
using uSprache::getText;
namespace fs = std::filesystem;

namespace {

void caption() { frontEnd().setText(Window::frmQev, Field::Caption, designCaption()); }

// Where the file dialogs start: the folder of the open project; empty (the user's home folder)
// for a design without a file.
std::string projectFolder() {
  const std::string& name = state().BauVorName;
  return name.empty() ? std::string() : fs::path(name).parent_path().string();
}

bool saveQuestionAnswered(BoxAnswer& a) {
  a = services().messages->show(BoxKind::SaveQuestion, getText(122), getText(10));
  return a != BoxAnswer::Cancel;
}

void resetDesign() {
  uSteuerung::deleteAlleWerte();
  uSteuerung::setAlleWerteNeu();
}

std::string askOpenFile() { return services().files->askOpen("", fileFilter(), projectFolder()); }

// A name typed without an extension gets the edition's, as the save dialog proposes it.
std::string withExtension(const std::string& path) {
  const fs::path p(path);
  return p.has_extension() ? path : path + "." + projectExtension();
}

}  // namespace

std::string designCaption() {
  const DesignState& s = state();
  return s.BauVorName.empty() ? s.qev_Version : s.BauVorName;
}

bool Speichern() {
  DesignState& s = state();
  s.but_gerissen = s.Gerissen ? 1 : 0;
  // A file the user protected stays as it is, refused like any other failed save.
  if (refuseReadOnly(s.BauVorName)) return false;
  std::string reason;
  try {
    writeAtomically(s.BauVorName, formatProject(captureInputs(s)));
    return true;
  } catch (const UnwritableValue& v) {
    reason = getText(2052, {std::to_string(v.record)});
  } catch (const SaveFailure& f) {
    reason = f.reason;
  } catch (const std::exception& e) {
    reason = e.what();
  }
  showSaveFailure(s.BauVorName, reason);
  return false;
}

bool firstsave() {
  const DesignState& s = state();
  for (int a = 1; a <= 10; ++a)
    for (int c = 1; c <= 6; ++c)
      if (s.var_Fd[a][c] != 0) return false;
  for (int k = 1; k <= 6; ++k)
    if (s.FEdmin[k] != 0 || s.Fsdmin[k] != 0 || s.FEdmax[k] != 0 || s.Fsdmax[k] != 0) return false;
  return s.hBauteil == 240 && s.cx1 == 0 && s.cx2 == 0 && s.cy1 == 0 && s.cy2 == 0 && s.x == 200 && s.y == 200 &&
         s.sx1 == 0 && s.sx2 == 0 && s.sy1 == 0 && s.sy2 == 0 && s.loch_sym && s.user_df == 0 && s.std_dfl &&
         s.user_dfl == 0 && s.fws == 0 && s.dex == 0 && s.dey == 0 && s.BearbNr.empty() && s.BauVorH.empty() &&
         s.BemBauVor.empty() && s.BauVorName.empty() && s.PosText.empty() && s.dub_pic == 0 && s.RandTyp == 0 &&
         s.Gerissen && s.fckCube == 25 && s.but_rueckhaenge == 0 && s.rissbew == 0 && s.spaltbew == 1 &&
         s.but_beweinfluss == 1 && s.user_ltemp == 0 && s.user_ktemp == 0 && s.user_hef == 0 && s.bohrer == 0 &&
         s.bohrloch == 0 && s.festhef && s.user_dia == 1 && s.moertel == 0 && s.matAnbauteil == 0;
}

std::string pdfProposal() {
  const std::string& name = state().BauVorName;
  return name.empty() ? std::string() : fs::path(name).replace_extension(".pdf").string();
}

std::string projectExtension() {
  const DesignState& s = state();
  if (s.QEV) return "QEV";
  if (s.Kelva) return "K";
  if (s.dastro) return "DST";
  if (s.lintra) return "LV1";
  if (s.brisko) return "BRI";
  if (s.torvik) return "TK1";
  if (s.TESKOR) return "TE1";
  if (s.MQ) return "MQ1";
  if (s.ruvika) return "ru1";
  return "BO1";
}

std::string fileFilter() {
  const std::string ext = projectExtension();
  return "Borka-" + getText(130) + " (*." + ext + ")|*." + ext + "|" + getText(129) + " (*.*)|*.*";
}

void mNeuClick() {
  if (!firstsave()) {
    BoxAnswer a;
    if (!saveQuestionAnswered(a)) return;
    // A save that did not happen (its dialog cancelled, or the write failed) keeps the design.
    if (a == BoxAnswer::Yes && !mSpeichernClick()) return;
  }
  resetDesign();
  frontEnd().refreshDesignWindow();
}

void mOeffnenClick() {
  bool reset = false;
  if (!firstsave()) {
    BoxAnswer a;
    if (!saveQuestionAnswered(a)) return;
    if (a == BoxAnswer::Yes && !mSpeichernunterClick()) return;
    reset = true;
  }
  const std::string path = askOpenFile();
  if (!path.empty()) versionstest(path, reset);
  caption();
}

bool mSpeichernClick() {
  if (state().BauVorName.empty()) return mSpeichernunterClick();
  const bool ok = Speichern();
  caption();
  return ok;
}

bool mSpeichernunterClick() {
  DesignState& s = state();
  // The dialog proposes the design's file; without one it starts in the user's home folder.
  const std::string chosen = services().files->askSave(getText(23), fileFilter(), s.BauVorName);
  bool ok = false;
  if (!chosen.empty()) {
    const std::string path = withExtension(chosen);
    const std::string before = s.BauVorName;
    s.BauVorName = path;
    ok = Speichern();
    // The design keeps the name of the file that holds it.
    if (!ok) s.BauVorName = before;
  }
  caption();
  return ok;
}

void btn_filesopenClick() {
  if (!firstsave()) {
    BoxAnswer a;
    if (!saveQuestionAnswered(a)) return;
    if (a == BoxAnswer::Yes && !mSpeichernunterClick()) return;
  }
  const std::vector<std::string> files = services().files->askOpenMany("", fileFilter(), projectFolder());
  for (const std::string& f : files) {
    if (!versionstest(f, true)) continue;
    uQEV::btnBerechnungClick();
  }
}

bool FormCloseQuery() {
  if (firstsave()) return true;
  BoxAnswer a;
  if (!saveQuestionAnswered(a)) return false;
  if (a == BoxAnswer::Yes) return mSpeichernClick();
  return true;
}

void openAtStart(const std::string& path) {
  // A file that was refused keeps the new design's version caption.
  if (!path.empty() && versionstest(path, false)) caption();
}

// ---------------------------------------------------------------- opening

namespace {

// The bytes of the file at path, or why it cannot be a project file: it does not exist, is a
// folder, a device or a pipe (which could block), is larger than a project file may be, or the
// system refuses to read it.
std::optional<std::string> fileBytes(const std::string& path, std::string& bytes) {
  const fs::path p(path);
  std::error_code ec;
  const fs::file_status st = fs::status(p, ec);
  if (st.type() == fs::file_type::not_found) return getText(2288, {path});
  if (st.type() == fs::file_type::directory) return getText(2289, {path});
  // A status the system could not tell (a folder on the way we may not enter) has its reason.
  if (ec) return getText(2292, {path, ec.message()});
  if (st.type() != fs::file_type::regular) return getText(2293, {path});
  const auto size = fs::file_size(p, ec);
  if (ec) return getText(2292, {path, ec.message()});
  if (size > maxProjectFileSize) return getText(2291, {std::to_string(maxProjectFileSize)});
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return getText(2292, {path, std::strerror(errno)});
  bytes.resize(static_cast<std::size_t>(size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return getText(2292, {path, std::strerror(err)});
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(done);
  return std::nullopt;
}

// "N = 5, Vx = 2.5": the components of a load row that are not 0.
std::string loadList(const Arr<double, 1, 6>& row) {
  std::string out;
  for (int c = 1; c <= 6; ++c)
    if (row[c] != 0) out += (out.empty() ? "" : ", ") + TLastRichtung[c] + " = " + FloatToStr(row[c]);
  return out;
}

// Loads the design holds that the writer will not write: the nuclear-plant row of a type that
// is not the nuclear-plant type, the row of fire loads without a fire class (files of builds
// before the fire class was written), fire rows of another class. Each becomes a warning.
std::vector<std::string> loadsNotKept(const DesignState& s) {
  std::vector<std::string> out;
  if (const std::string kkw = loadList(s.var_Fd[4]); !kkw.empty() && !loadRowWritten(s.Anker, s.fws, 4))
    out.push_back(getText(2057, {kkw}));
  std::string fire;
  for (int a = 6; a <= 10; ++a)
    if (!loadRowWritten(s.Anker, s.fws, a))
      if (const std::string l = loadList(s.var_Fd[a]); !l.empty()) fire += (fire.empty() ? "" : "; ") + l;
  if (!fire.empty()) out.push_back(getText(2058, {fire}));
  return out;
}

// The type of the file that the design does not hold, and the one it holds, as the design
// window names it. A type the tree shows under no method is not offered at all: no other
// method would find it.
std::string typeReplacedText(int fileType, const DesignState& s) {
  std::string name = s.Dueb_kurz + " " + s.Dueb_text;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return getText(uQEV::typeOffered(fileType) ? 2272 : 2330,
                 {"24", std::to_string(fileType), std::to_string(s.Anker) + " (" + name + ")"});
}

}  // namespace

bool versionstest(const std::string& path, bool resetFirst) {
  DesignState& s = state();
  std::string bytes;
  ReadResult res;
  if (const auto unreadable = fileBytes(path, bytes)) {
    res.boxes.push_back({BoxKind::Error, *unreadable, getText(280)});
  } else {
    res = readProjectBytes(bytes, resetFirst ? freshInputs() : captureInputs(s));
    // What a cut file lacks is said to be a new design's, whatever the open design holds.
    if (!res.missingRecords.empty() && !resetFirst) res = readProjectBytes(bytes, freshInputs());
  }
  if (res.kind == ReadResult::Refused) {
    for (const auto& b : res.boxes) services().messages->show(b.kind, b.text, b.caption);
    frontEnd().refreshDesignWindow();
    return false;
  }
  // The notes on reading a file of this format come before the design window shows it, as its
  // own notes do when it refreshes; an import's box follows the import, the refresh with it.
  const bool notesFirst = res.kind == ReadResult::Loaded;
  auto showNotes = [&res] {
    for (const auto& b : res.boxes) services().messages->show(b.kind, b.text, b.caption);
  };
  if (notesFirst) showNotes();
  // The design window is refreshed from the file's values; should that fail, the file is
  // refused all the same and the design that was open comes back, its file name with it.
  const DesignInputs before = captureInputs(s);
  try {
    if (resetFirst) uSteuerung::deleteAlleWerte();
    // A cut file is not the file of the design: Save asks for a name.
    res.design.BauVorName = res.missingRecords.empty() ? path : std::string();
    commitInputs(res.design, s);
    FrontEnd& w = frontEnd();
    w.setEnabled(Window::frmQev, Field::btnAbmessung, res.enablePlateButton);
    if (res.enableResultButton) w.setEnabled(Window::frmQev, Field::btnBerechnung, true);
    deriveAfterReading();
  } catch (...) {
    try {
      restoreDesign(before);
    } catch (...) {
      commitInputs(before, s);
    }
    services().messages->show(BoxKind::Error, getText(202), getText(280));
    return false;
  }
  uSprache::KopfSichern();
  if (!notesFirst) showNotes();
  // A type the product tree of the file's method does not hold is replaced by the method's
  // default as the tree is built: the user must not take the design for one of the file's type.
  // Type 0 is none: a new design's before a type is chosen, and what a file cut before its type
  // reads as (its records are a new design's; the warning of missing records names it).
  if (res.kind == ReadResult::Loaded && res.design.Anker != 0 && s.Anker != res.design.Anker)
    services().messages->show(BoxKind::Warning, typeReplacedText(res.design.Anker, s), getText(473));
  for (const std::string& t : loadsNotKept(s)) services().messages->show(BoxKind::Warning, t, getText(473));
  return true;
}

void restoreDesign(const DesignInputs& d) {
  uSteuerung::deleteAlleWerte();
  commitInputs(d, state());
  deriveAfterReading();
}

void deriveAfterReading() {
  FrontEnd& w = frontEnd();
  // The window takes the edges from its edge buttons, which the reset before left as it does for
  // a new design of the method that was open (the masonry edges pressed): they follow the edges
  // of the design now.
  const DesignState& s = state();
  w.setDown(Window::frmQev, Field::btnRandOben, s.cy1 > 0);
  w.setDown(Window::frmQev, Field::btnRandRechts, s.cx2 > 0);
  w.setDown(Window::frmQev, Field::btnRandUnten, s.cy2 > 0);
  w.setDown(Window::frmQev, Field::btnRandLinks, s.cx1 > 0);
  w.run(Step::fillCalcMethCombo);
  uQEV::SetAnkerTypenListe1();
  uSteuerung::setGruppe();
  uSteuerung::setRasterPos();
  uSteuerung::setAchsabstaende();
  w.run(Step::setGeometrie);
  w.run(Step::getAnkertyp);
  w.run(Step::setAnsichtLastart);
  uSteuerung::setAlleWerteNeu();
  w.refreshDesignWindow();
}

}  // namespace uDatei
