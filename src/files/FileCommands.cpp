#include "files/FileCommands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "files/ProjectFormat.h"
#include "files/ProjectReader.h"
#include "platform/FrontEnd.h"
#include "platform/Services.h"
#include "platform/TestHooks.h"
#include "present/ProductTree.h"
#include "present/ResultButton.h"
#include "present/Settings.h"
#include "state/Arrangement.h"
#include "state/LanguageTexts.h"
#include "state/Resets.h"

namespace uDatei {
using namespace qev;
using uSprache::getText;
namespace fs = std::filesystem;

namespace {

// A save that failed, with the system's reason.
struct SaveFailure {
  std::string reason;
};

std::string systemReason(int err) { return std::strerror(err); }

// Writes all bytes to a new file beside path, flushes it to the disk and renames it over path.
void writeAtomically(const std::string& path, const std::string& bytes) {
  const fs::path target(path);
  // A new file of our own: never one that is already there, nor through a link of that name.
  fs::path tmp;
  int fd = -1;
  for (int n = 0; fd < 0; ++n) {
    tmp = target.parent_path() /
          (target.filename().string() + ".~" + std::to_string(::getpid()) + (n ? "-" + std::to_string(n) : ""));
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && (errno != EEXIST || n >= 100)) throw SaveFailure{systemReason(errno)};
  }
  // The saved file keeps the permissions of the one it replaces.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw SaveFailure{systemReason(err)};
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const auto& hook = testHooks().writeProjectBytes;
    const long n = hook ? hook(fd, bytes.data() + done, bytes.size() - done)
                        : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    if (n == 0) fail(EIO);
    done += static_cast<std::size_t>(n);
  }
  const auto& flush = testHooks().flushProjectFile;
  if ((flush ? flush(fd) : ::fsync(fd)) != 0) fail(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    throw SaveFailure{systemReason(err)};
  }
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    throw SaveFailure{systemReason(err)};
  }
  // The new name on the disk too; the file is saved already, so a folder that cannot be
  // flushed is no failure.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

void caption() { frontEnd().setText(Window::frmQev, Field::Caption, state().BauVorName); }

bool saveQuestionAnswered(BoxAnswer& a) {
  a = services().messages->show(BoxKind::SaveQuestion, getText(122), getText(10));
  return a != BoxAnswer::Cancel;
}

void resetDesign() {
  uSteuerung::deleteAlleWerte();
  uSteuerung::setAlleWerteNeu();
}

std::string askOpenFile() { return services().files->askOpen("", fileFilter(), ""); }

}  // namespace

bool Speichern() {
  DesignState& s = state();
  s.but_gerissen = s.Gerissen ? 1 : 0;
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
  services().messages->show(
      BoxKind::Error, getText(2050) + "\r\n" + s.BauVorName + "\r\n" + reason + "\r\n" + getText(2051), getText(280));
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
  const std::string path = services().files->askSave(getText(23), fileFilter(), s.BauVorName);
  bool ok = false;
  if (!path.empty()) {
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
  const std::vector<std::string> files = services().files->askOpenMany("", fileFilter(), "");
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

bool versionstest(const std::string& path, bool resetFirst) {
  DesignState& s = state();
  std::string bytes;
  bool readable = false;
  {
    std::error_code ec;
    const fs::path p(path);
    // Only a regular file is read, and only up to the size a project file may have: a
    // device or a pipe could block, and a huge file is no project file.
    if (fs::is_regular_file(p, ec)) {
      const auto size = fs::file_size(p, ec);
      if (!ec && size <= maxProjectFileSize) {
        std::ifstream in(p, std::ios::binary);
        if (in) {
          bytes.resize(static_cast<std::size_t>(size));
          in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
          bytes.resize(static_cast<std::size_t>(in.gcount()));
          readable = !in.bad();
        }
      }
    }
  }
  DesignInputs base = resetFirst ? freshInputs() : captureInputs(s);
  ReadResult res;
  if (readable) {
    res = readProjectBytes(bytes, base);
  } else {
    res.boxes.push_back({BoxKind::Error, getText(202), getText(280)});
  }
  if (res.kind == ReadResult::Refused) {
    for (const auto& b : res.boxes) services().messages->show(b.kind, b.text, b.caption);
    frontEnd().refreshDesignWindow();
    return false;
  }
  if (resetFirst) uSteuerung::deleteAlleWerte();
  res.design.BauVorName = path;
  commitInputs(res.design, s);
  uSprache::KopfSichern();
  FrontEnd& w = frontEnd();
  w.setEnabled(Window::frmQev, Field::btnAbmessung, res.enablePlateButton);
  if (res.enableResultButton) w.setEnabled(Window::frmQev, Field::btnBerechnung, true);
  deriveAfterReading();
  for (const auto& b : res.boxes) services().messages->show(b.kind, b.text, b.caption);
  return true;
}

void restoreDesign(const DesignInputs& d) {
  uSteuerung::deleteAlleWerte();
  commitInputs(d, state());
  deriveAfterReading();
}

void deriveAfterReading() {
  FrontEnd& w = frontEnd();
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
