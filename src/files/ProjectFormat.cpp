#include "files/ProjectFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "text/Utf8.h"

namespace uDatei {
using namespace qev;

namespace {

// The records as lines of the file; or, with a list, only their numbers in the file's order.
class Out {
 public:
  explicit Out(std::vector<int>* numbers = nullptr) : numbers_(numbers) {}
  void real(int nr, double v) {
    if (!listed(nr)) put(nr, formatReal(v, nr));
  }
  void pair(int nr, double a, double b) {
    if (!listed(nr)) put(nr, formatReal(a, nr) + ' ' + formatReal(b, nr));
  }
  void fixed(int nr, Fixed4 v) { real(nr, v.toDouble()); }
  void integer(int nr, long long v) {
    if (!listed(nr)) put(nr, std::to_string(v));
  }
  void boolean(int nr, bool v) {
    if (!listed(nr)) put(nr, v ? "-1" : "0");
  }
  void text(int nr, const std::string& v) {
    if (!listed(nr)) put(nr, toCp1252(v));
  }
  void line(int nr, const std::string& value) {
    if (!listed(nr)) put(nr, value);
  }
  std::string& str() { return text_; }

 private:
  bool listed(int nr) {
    if (numbers_) numbers_->push_back(nr);
    return numbers_ != nullptr;
  }
  void put(int nr, const std::string& value) {
    text_ += std::to_string(nr);
    text_ += ' ';
    text_ += value;
    text_ += "\r\n";
  }
  std::vector<int>* numbers_;
  std::string text_;
};

void records(const DesignInputs& d, Out& o);

}  // namespace

std::string formatReal(double v, int record) {
  if (!std::isfinite(v)) throw UnwritableValue{record};
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  std::string_view t(buf, static_cast<std::size_t>(r.ptr - buf));  // d.ddddddddddddddde+XX
  const std::size_t e = t.find('e');
  const std::string_view mant = t.substr(0, e);
  int exp = 0;
  std::from_chars(t.data() + e + 2, t.data() + t.size(), exp);
  if (t[e + 1] == '-') exp = -exp;
  std::string out;
  out.reserve(23);
  out += v < 0 ? '-' : ' ';
  out += mant;
  out += 'E';
  out += exp < 0 ? '-' : '+';
  const int a = exp < 0 ? -exp : exp;
  out += static_cast<char>('0' + a / 1000 % 10);
  out += static_cast<char>('0' + a / 100 % 10);
  out += static_cast<char>('0' + a / 10 % 10);
  out += static_cast<char>('0' + a % 10);
  return out;
}

std::string toCp1252(std::string_view s) { return qev::toCp1252(s); }

std::string fromCp1252(std::string_view in) { return qev::fromCp1252(in); }

std::string formatProject(const DesignInputs& d) {
  Out o;
  o.str().reserve(6000);
  o.str() += "Version\r\n450" + std::to_string(versionDate) + "\r\n";
  records(d, o);
  return std::move(o.str());
}

std::vector<int> writtenRecords(const DesignInputs& d) {
  std::vector<int> numbers;
  Out o(&numbers);
  records(d, o);
  return numbers;
}

namespace {
void records(const DesignInputs& d, Out& o) {
  o.text(3, d.BearbNr);
  o.text(4, d.BauVorH);
  o.text(5, d.BemBauVor);
  o.text(6, d.IngB1);
  o.text(7, d.IngB2);
  o.text(8, d.PosText);
  o.real(9, d.x);
  o.real(10, d.y);
  o.real(11, d.sx1);
  o.real(12, d.sy1);
  o.real(13, d.sy2);
  o.real(14, d.cx1);
  o.real(15, d.cx2);
  o.real(16, d.cy1);
  o.real(17, d.cy2);
  o.integer(18, d.dub_pic);
  o.integer(19, d.RandTyp);
  o.real(20, d.e);
  o.real(21, d.t);
  o.line(22, d.a3_Wert ? "1" : "0");
  o.real(23, d.AlphaM);
  o.integer(24, d.Anker);
  o.integer(25, d.fckCube);
  o.real(26, d.hBauteil);
  o.integer(27, d.Gerissen ? 1 : 0);  // but_gerissen follows Gerissen (see speichern)
  o.integer(28, d.but_rueckhaenge);
  o.integer(29, d.but_beweinfluss);
  o.integer(30, d.rissbew);
  o.integer(31, d.bohrloch);
  o.integer(32, d.bohrer);
  o.integer(33, d.user_ltemp);
  o.integer(34, d.user_ktemp);
  o.boolean(35, d.festhef);
  o.integer(36, d.user_hef);
  o.integer(37, d.user_dia);
  o.integer(38, d.fws);
  for (int k = 1; k <= 6; ++k) o.real(38 + k, d.var_Fd[1][k]);
  for (int k = 1; k <= 6; ++k) o.real(44 + k, d.var_Fd[3][k]);
  for (int k = 1; k <= 6; ++k) o.real(50 + k, d.var_Fd[2][k]);
  for (int k = 1; k <= 6; ++k) o.pair(56 + k, d.Fsdmin[k], d.Fsdmax[k]);
  for (int k = 1; k <= 6; ++k) o.pair(62 + k, d.FEdmin[k], d.FEdmax[k]);
  if (loadRowWritten(d.Anker, d.fws, 4))
    for (int k = 1; k <= 6; ++k) o.real(80 + k, d.var_Fd[4][k]);
  for (int k = 1; k <= 6; ++k) o.real(129 + k, d.var_Fd[5][k]);
  o.integer(136, d.userCatC);
  o.boolean(137, d.redDisplacement);
  o.real(138, d.deltaNseis);
  o.real(139, d.deltaVseis);
  o.integer(87, d.gel_image);
  o.real(88, d.blum);
  o.integer(89, d.auss);
  o.integer(90, d.gebhoehe);
  o.fixed(91, d.aPf);
  o.fixed(92, d.eG);
  o.fixed(93, d.hGf);
  o.fixed(94, d.aG);
  o.fixed(95, d.aBk);
  o.fixed(96, d.av);
  o.fixed(97, d.FG);
  o.fixed(98, d.FA);
  o.fixed(99, d.FBk);
  o.real(100, d.rdbpriv);
  o.fixed(101, d.FHa);
  o.fixed(102, d.FHi);
  o.fixed(103, d.hueg);
  o.real(104, d.ueberlag);
  o.real(105, d.naeher);
  o.real(106, d.randbereich);
  o.integer(108, d.windzone);
  o.integer(109, d.standort);
  o.integer(110, d.fuellgrad);
  o.integer(141, d.selEinwirkung);
  o.integer(161, d.selGelTyp);
  o.real(162, d.userGammaQ);
  o.real(164, d.gelArtFaktor);
  o.integer(111, d.moertel);
  o.text(112, d.qev_Version);
  for (int a = 7; a <= 10; ++a)
    if (loadRowWritten(d.Anker, d.fws, a))
      for (int k = 1; k <= 6; ++k) o.real(112 + k, d.var_Fd[a][k]);
  o.real(120, d.lx1);
  o.real(121, d.ly1);
  o.real(122, d.ueberlag_kombi);
  o.real(123, d.dex);
  o.real(124, d.dey);
  o.boolean(125, d.cyclic);
  o.real(126, d.sx2);
  o.real(127, d.user_df);
  o.boolean(128, d.std_dfl);
  o.real(129, d.user_dfl);
  o.integer(140, d.nZyklen);
  o.integer(142, d.selUntergrund);
  o.integer(143, d.selStrength);
  o.integer(144, d.selDensity);
  o.integer(145, d.userStLaenge);
  o.integer(146, d.userStBreite);
  o.integer(147, d.userStHoehe);
  o.integer(148, d.selMoertel);
  o.integer(151, d.selNuka);
  o.integer(152, d.selVerband);
  o.integer(153, d.selFugensichtb);
  o.integer(154, d.selStoFuvermoer);
  o.boolean(155, d.userStein);
  o.boolean(156, d.boolStoFukleiner5);
  o.real(157, d.userAuflast);
  o.integer(158, d.selMauerwerk);
  o.real(159, d.cFuge);
  o.boolean(160, d.boolRingspalt);
  o.integer(163, d.fckCyl);
  o.integer(165, d.varCalcMeth);
  for (int k = 1; k <= 10; ++k) o.real(165 + k, d.var_alphaSus[k]);
  o.integer(176, d.matAnbauteil);
  o.boolean(177, d.varCalcMeth > 1 ? d.boolBed4223 : d.boolBed6223);
  o.real(178, d.MoertelDruckfestigkeit);
  o.real(179, d.betondeckung);
  o.integer(180, d.spaltbew);
}
}  // namespace

bool loadRowWritten(int Anker, int fws, int art) {
  switch (art) {
    case 1:
    case 2:
    case 3:
    case 5:
      return true;
    case 4:
      return Anker == 65000;
    default:
      return art >= 7 && art <= 10 && art == fws + 6;
  }
}

}  // namespace uDatei
