#include "present/Settings.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "state/DesignState.h"
#include "state/Numbers.h"
#include "text/Utf8.h"

namespace qev::app {

namespace fs = std::filesystem;

bool ensureFolder(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  fs::create_directories(folder, ec);
  return fs::is_directory(folder, ec);
}

bool writeFileAtomically(const std::string& path, const std::string& content) {
  const std::string tmp = path + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << content;
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

std::string composeAppData() {
  const DesignState& s = state();
  std::string base = uVar::GetShellFolder(CSIDL_LOCAL_APPDATA);
  // The original lower-cases the folder; on this system paths are case-sensitive, so the
  // folder is kept as the system gives it.
  if (base.empty()) return {};
  if (base.back() != '/') base += '/';
  const char* data = "QEV-Software";
  const char* version = "QEV 4.56";
  if (s.brisko) {
    data = "Sorvand", version = "3.31";
  } else if (s.Kelva) {
    data = "Kelva - Software", version = "4.56";
  } else if (s.torvik) {
    data = "TORVIK", version = "TK 3.40";
  } else if (s.borka) {
    data = "Borka-Software", version = "4.56";
  } else if (s.dastro) {
    data = "DASTRO-Software", version = "2.52";
  } else if (s.lintra) {
    data = "Lintra-Software", version = "1.21";
  }
  return base + data + "/" + version + "/";
}

int userLanguageId() {
  std::string loc;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      loc = v;
      break;
    }
  }
  loc = loc.substr(0, loc.find_first_of(".@"));
  if (loc.empty() || loc == "C" || loc == "POSIX") return 1033;
  struct Id {
    const char* locale;
    int id;
  };
  static const Id ids[] = {{"cs_CZ", 1029}, {"de_DE", 1031}, {"en_US", 1033}, {"fr_FR", 1036},
                           {"hu_HU", 1038}, {"nl_NL", 1043}, {"nb_NO", 1044}, {"pl_PL", 1045},
                           {"ru_RU", 1049}, {"sk_SK", 1051}, {"tr_TR", 1055}, {"es_ES", 3082}};
  for (const Id& i : ids)
    if (loc == i.locale) return i.id;
  return 0;  // a language the table does not know
}

int languageOfId(int id) {
  switch (id) {
    case 1029:
      return 11;
    case 1031:
      return 1;
    case 1033:
      return 2;
    case 1036:
      return 13;
    case 1038:
      return 10;
    case 1043:
      return 7;
    case 1044:
      return 9;
    case 1045:
      return 3;
    case 1049:
      return 15;
    case 1051:
      return 5;
    case 1055:
      return 17;
    case 3082:
      return 6;
    default:
      return 2;
  }
}

namespace {

bool validOffset(int nl) {
  for (int v : {0, 10, 20, 40, 50, 70, 90, 100, 120})
    if (nl == v) return true;
  return false;
}

// The first-start values.
void firstStart(DesignState& s) {
  s.Sprache = languageOfId(userLanguageId());
  s.aufloesung = 0;
  s.NL_faktor = 0;
  s.varCalcMeth = 0;
}

std::string crlfLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace

}  // namespace qev::app

namespace uSprache {
using namespace qev;
using namespace qev::app;

void SpracheLaden() {
  DesignState& s = state();
  ensureFolder(s.strAppData);
  const fs::path file = fs::path(s.strAppData) / "land.dat";
  std::error_code ec;
  if (s.strAppData.empty() || !fs::exists(file, ec)) {
    firstStart(s);
    return;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open() || !fs::is_regular_file(file, ec)) return;  // unreadable: keep the settings

  int v[4] = {0, 0, 0, 0};
  std::string line;
  for (int i = 0; i < 4 && std::getline(in, line); ++i) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!TryStrToInt(line, v[i])) {
      firstStart(s);  // a damaged file counts as none
      return;
    }
  }
  // Values no writer produces are damage too: a zoom far outside what any screen fits would
  // give windows nobody can use.
  const bool zoomOk = v[1] == 0 || (v[1] >= 25 && v[1] <= 400);
  if (!zoomOk || !validOffset(v[2]) || v[3] < 0 || v[3] > 3) {
    firstStart(s);
    return;
  }
  s.Sprache = v[0];
  s.aufloesung = v[1];
  s.NL_faktor = v[2];
  s.varCalcMeth = v[3];
}

void SpracheSichern() {
  const DesignState& s = state();
  if (!ensureFolder(s.strAppData)) return;
  std::vector<std::string> lines{IntToStr(s.Sprache), IntToStr(s.aufloesung), IntToStr(s.NL_faktor)};
  if (s.varCalcMeth < 3) lines.push_back(IntToStr(s.varCalcMeth));
  writeFileAtomically((fs::path(s.strAppData) / "land.dat").string(), crlfLines(lines));
}

void KopfSichern() {
  const DesignState& s = state();
  if (!ensureFolder(s.strAppData)) return;
  // The header lines in the code page they are read in (getProjektDaten), as the project file
  // holds the same lines; the folder as the file system names it, which that code page may not
  // spell.
  std::vector<std::string> lines{toCp1252(s.IngB1), toCp1252(s.IngB2)};
  if (s.qev_intern) lines.push_back(s.pfadTestlaufOrdner);
  writeFileAtomically((fs::path(s.strAppData) / "kopfdaten.dat").string(), crlfLines(lines));
}

}  // namespace uSprache
