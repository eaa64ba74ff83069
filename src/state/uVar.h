#pragma once
// The design state: one complete design in memory, shared by every procedure of the
// program. Members keep the names the rest of the program knows them by. Each variable
// group is a struct of its own so that a reset can return exactly that group to its
// program-start values; DesignState joins them so every member is reached by name.
#include <cstdint>
#include <string>

#include "state/Arr.h"
#include "state/DynArr.h"
#include "state/Fixed4.h"

namespace qev {

// ---------------------------------------------------------------- constants
inline constexpr int maxDuebel = 6;
inline constexpr int maxRicht = 4;
inline constexpr int maxArt = 10;
inline constexpr int versionDate = 220304;
inline constexpr int CSIDL_LOCAL_APPDATA = 28;
inline constexpr int CSIDL_WINDOWS = 36;

// Kinds of action (second index of the result arrays).
enum KindOfAction : int {
  artStandard = 1, artDynStat = 2, artDynDyn = 3, artKKW = 4, artSeismic = 5,
  artDynDynRepr = 6, artR30 = 7, artR60 = 8, artR90 = 9, artR120 = 10
};

// ---------------------------------------------------------------- array types
using Dub = Arr<double, 0, 30>;
using DubDurch = Arr<double, 0, 30>;
using DuebelCheck = Arr<bool, 0, 30>;
using XiYi = Arr<double, 0, 1>;
using IntDub = Arr<int, 0, 30>;
using FixDub = Arr<Fixed4, 0, 30>;
using TextDub = Arr<std::string, 0, 30>;
// Per size slot and kind of action.
template <class T>
using PerSizeArt = Arr<Arr<T, 1, 10>, 0, 30>;
template <class T>
using PerSizeArt0 = Arr<Arr<T, 0, 10>, 0, 30>;
// Per size slot, kind of action and anchor.
template <class T>
using PerSizeArtDub = Arr<Arr<Arr<T, 1, 6>, 1, 10>, 0, 30>;
// Per size slot and fire class.
using FireDub = Arr<Arr<double, 0, 4>, 0, 30>;
// [kind of action 0..10][size slot 0..maxDuebelTyp]: reasons a size is not admissible.
using TFehlerListe = DynArr<DynArr<StringList>>;

// ---------------------------------------------------------------- records
struct recdub {
  int recIndex = 0;
  int recpicnr = 0;
  int recdiranz = 0;
  int recdir = 0;
  int recduebanz = 0;
  Arr<int, 1, 6> recdubpos;
  bool reclangloch = false;
  Arr<bool, 1, 6> recllpos;
  int recllanz = 0;
  int reclldir = 0;
  Arr<int, 1, 9> recrasterpos;
  Arr<XiYi, 1, 9> recLochArt;
  double llx_min1 = 0, llx_min2 = 0, lly_min1 = 0, lly_min2 = 0;
  bool llsx1 = false, llsx2 = false, llsy1 = false, llsy2 = false;
  int plattenform = 0;
  friend bool operator==(const recdub&, const recdub&) = default;
};

// Group-factor family: three rows of (c, s, factor).
using MWRows = Arr<double, 0, 2>;

struct recMW {
  std::string recpic;  // key of the unit's picture in the image store
  std::string recLang;
  int recName = 0;
  std::string recKurz;
  double recDensity = 0;
  int recStBreite = 0, recStHoehe = 0, recStLaenge = 0;
  Arr<int, 0, 2> recStFarbe;
  Arr<int, 0, 3> recStrength;
  int recArt = 0;
  int recBohr = 0;
  Arr<int, 0, 4> recWanddicke;
  Arr<double, 0, 3> recfk;
  MWRows recCalphagNII, recSalphagNII, recAlphagNII;
  MWRows recCalphagNskr, recSalphagNskr, recAlphagNskr;
  MWRows recCalphagVparaII, recSalphagVparaII, recAlphagVparaII;
  MWRows recCalphagVparaSKR, recSalphagVparaSKR, recAlphagVparaSKR;
  MWRows recCalphagVskrII, recSalphagVskrII, recAlphagVskrII;
  MWRows recCalphagVskrSKR, recSalphagVskrSKR, recAlphagVskrSKR;
  friend bool operator==(const recMW&, const recMW&) = default;
};

struct recAnchor {
  std::string recText;
  bool recChild = false;
  bool recEC2 = false, recETAG = false, recMW = false, recTHB = false;
  bool recMehrfach = false;
  bool recSecret = false;
  bool recVisible = false;
  int recBildIndex = 0;
  int recStateIndex = 0;
  int recSelectedIndex = 0;
};

struct recCalcMeth {
  int recIndex = 0;
  std::string recText;
  int recStateindex = 0;
};

struct recanker {
  int recIndex = 0;
  std::string recName;
  int recStateindex = 0;
};

struct recBeton {
  double recNscr = 0, recNccr = 0, recHef = 0, recN0Rk = 0, recPsiC = 0, recAc = 0, recA0 = 0, recPsi_s = 0,
         recPsi_re = 0, recPsi_ec = 0, recPsi_M = 0;
  Arr<double, 1, 2> recec;
  double recNRk = 0, recFactMF = 0;
  std::string recText_hef;
  double reck1 = 0;
};

struct recSpalten {
  double recNscrsp = 0, recNccrsp = 0, recHefSp = 0, recN0RkSp = 0, recPsiCsp = 0, recAcSp = 0, recA0Sp = 0,
         recPsi_sSp = 0, recPsi_reSp = 0, recPsi_ecSp = 0;
  Arr<double, 1, 2> rececsp;
  double recPsi_hSp = 0, recNRksp = 0;
  std::string recText_hefSp;
  double recNmsp = 0;
  int recHDuebNr = 0;
  double recNRdsp = 0, reck1sp = 0;
};

struct recPryout {
  double recStatus = 0;
  int recHDuebNr = 0;
  double recVmSd = 0;
  bool recDubGruppe = false;
  double recVRkcp = 0;
};

// ---------------------------------------------------------------- enumerations
enum TTextArt : int { zhTief, zhNormal, zhHoch, zhkTief, zhkNormal, zhkHoch };
enum TTextColor : int { tRed, tGreen, tBlack };

// ---------------------------------------------------------------- constant tables
extern const Arr<std::string, 1, 10> TKraftArt;
extern const Arr<std::string, 1, 6> TLastRichtung;
extern const Arr<std::string, 0, 8> TnZyklen;

// ---------------------------------------------------------------- variable groups
// Edition, modes and user settings.
struct GrpEdition {
  bool QEV = false, borka = false, Kelva = false, dastro = false, lintra = false, brisko = false, torvik = false,
       TESKOR = false, MQ = false, ruvika = false;
  bool qev_intern = false, lintra_intern = false;
  bool Laedergrad = false;
  int varCalcMeth = 0;
  int Sprache = 0;
  int aufloesung = 0;
  std::string strAppData;
  std::string qev_Version, appVersion;
  int DateOfVersion = 0;
  std::string titel, meldtext;
};

// Anchor type.
struct GrpAnchorType {
  int Anker = 0;
  int maxDuebelTyp = 0;
  std::string Duebelname, Dueb_kurz, Dueb_lang, Dueb_text;
  std::string Zulassung, Zulassung2, Geltungsdauer, Geltungsdauer2;
  bool propVarHef = false, propOptHef = false, propChemie = false, propBrand = false, propSeismic = false;
  bool dyna = false, kkw = false, rebar = false, betonschraube = false, einschlaganker = false, bolzenGALT = false,
       galter3 = false, patrone = false, nagelanker = false;
  int catC = 0;
  bool CM_TR029 = false, CM_ZUL = false, CM_B = false, CM_C = false, CM_MW = false, CM_TR055 = false;
  Arr<int, 0, 3> Ltemp, Ktemp;
  bool eta = false, eta2 = false, QEVsign = false, zivil = false, FMsign = false, Vdssign = false, Brand = false,
       Rost = false, dynamik = false, kkw_sign = false, seismic_sign = false, brandLimitation = false;
  std::string eta_text, eta_text2, eta_text3, eta_text4, Qevsign_text, FMsign_text1, FMsign_text2, vdssign_text1,
      vdssign_text2, brand_txt1, brand_txt2, zivil_txt1, zivil_txt2, seismic_text, stdhef_text;
};

// Anchor plate and arrangement.
struct GrpPlate {
  Arr<recdub, 0, 48> dbdub;
  int dub_pic = 0;
  int Gruppe = 0;
  double x = 0, y = 0;
  double t = 0;
  double sx1 = 0, sx2 = 0, sy1 = 0, sy2 = 0;
  double lx1 = 0, lx2 = 0, ly1 = 0, ly2 = 0;
  bool loch_sym = false;
  double user_df = 0;
  bool std_dfl = false;
  double user_dfl = 0;
  bool boolRingspalt = false;
  Arr<Arr<double, 1, 2>, 1, 6> Duebel;
  Arr<Arr<double, 0, 1>, 1, 6> koordDuebel;
  double dSx = 0, dSy = 0;
};

// Member edges.
struct GrpEdges {
  double cx1 = 0, cx2 = 0, cy1 = 0, cy2 = 0;
  int RandTyp = 0;
  bool RandLinks = false, RandOben = false, RandRechts = false, RandUnten = false;
  bool schon_genervt = false;
};

// Base material.
struct GrpBase {
  int selUntergrund = 0;
  double hBauteil = 0;
  int fckCube = 0, fckCyl = 0;
  std::string Betonklasse;
  bool Gerissen = false;
  int but_gerissen = 0, but_rueckhaenge = 0, but_beweinfluss = 0, rissbew = 0, spaltbew = 0;
  double betondeckung = 0;
  int bohrloch = 0, bohrer = 0;
  int user_ltemp = 0, user_ktemp = 0;
  int tempbereich = 0;
  bool festhef = false;
  int user_hef = 0, user_dia = 0;
  Arr<recMW, 1, 15> dbBrick;
  int selMauerwerk = 0;
  int selStrength = 0, selDensity = 0, selMoertel = 0, selNuka = 0, selVerband = 0, selFugensichtb = 0,
      selStoFuvermoer = 0;
  int userStLaenge = 0, userStBreite = 0, userStHoehe = 0;
  bool userStein = false;
  bool boolStoFukleiner5 = false, boolUseKatDry = false;
  double cFuge = 0;
  double userAuflast = 0;
};

// Actions.
struct GrpActions {
  Arr<Arr<double, 1, 6>, 1, 10> var_Fd;
  Arr<bool, 0, 10> var_kraftRechnen, var_TensionLoads, var_ShearLoads, var_PressureLoads;
  int fws = 0;
  std::string fws_text;
  double dex = 0, dey = 0;
  int userCatC = 0;
  bool redDisplacement = false;
  double deltaNseis = 0, deltaVseis = 0;
  int nZyklen = 0;
  Arr<double, 1, 10> var_alphaSus;
  Arr<double, 1, 6> Fsdmin, Fsdmax, FEdmin, FEdmax, sFd, dFd;
  // Load cases of the fatigue search.
  Arr<double, 1, 730> Nsd_LF, Vxsd_LF, Vysd_LF, dNsd_LF, dVxsd_LF, dVysd_LF, Mxsd_LF, Mysd_LF, Mzsd_LF, dMxsd_LF,
      dMysd_LF, dMzsd_LF;
  Arr<Arr<double, 1, 6>, 1, 730> arrLFstat, arrLFdyna;
  // multiple use in non-structural systems
  bool checkMehrfach = false;
};

// Stand-off installation.
struct GrpStandoff {
  int moertel = 0;
  int matAnbauteil = 0;
  double e = 0, e1 = 0;
  bool a3_Wert = false;
  double AlphaM = 0;
  double MoertelDruckfestigkeit = 0;
  bool boolBed6223 = false, boolBed4223 = false;
  DubDurch Hebelarm;
};

// Project header.
struct GrpProject {
  std::string BearbNr, BauVorH, BemBauVor, PosText;
  std::string BauVorName;
  std::string IngB1, IngB2;
  int Datum = 0;
};

// Trace switches and settings.
struct GrpTrace {
  std::string dateiPfad;
  bool saveZuglasten = false, saveBetonausbruch = false, saveHerausziehen = false, saveSpalten = false,
       saveQuerlasten = false, savePryout = false, saveBetonkantenbruch = false;
  std::string datei_ZE_Nsp, datei_ZE_Nc, datei_ZE_Np, datei_ZE_Vcp, datei_ZE_Vc, datei_ZE_VcLoads;
  bool boolTestlauf = false;
  StringList TListTestlauf, varTestlaufListe;
  double gamma2_Beton = 0;
};

// Per-size product values of the chosen type (slot 0 is the product-wide slot).
using FatigueDub = Arr<Arr<double, 0, 8>, 0, 30>;
struct GrpProduct {
  // identification and installation
  IntDub Ankertyp;
  TextDub Duebeltyp;
  IntDub Mgew, d0, d0Alt, dnom, dA;
  Dub Df, DfL, DfDurch, DfSeis, SW, MD, h1, hef, hnom, hefmin, hefmax, hefmineq, hstd;
  Dub min_d, min_d1, min_d2, min_d_varhef, wlf, tfixmin1, tfixmin2;
  Dub FlaecheAs, WiderstandWel;
  IntDub autoBohrer;
  // product-wide scalars
  double min_dA = 0, min_Bauteildicke = 0, min_Df = 0, min_dfl = 0, min_s_u = 0, min_c_u = 0, min_s_g = 0,
         min_c_g = 0, min_hef = 0, max_hef = 0, min_Achsabstand_fi = 0, factorVrkb = 0;
  // minimum spacings and edge distances
  Dub s_min_u, s_min_g, c_u, c_g, c_min_u, c_min_g, s_u, s_g, s_min_fi, c_min_fi;
  // characteristic spacings and edge distances
  DubDurch scrN, ccrN, scrN1, ccrN1, scrNfi, ccrNfi, scrSp, ccrSp, scrSp2, ccrSp2, scr, ccr, scrfi, ccrfi;
  // masonry distances
  Dub MWccr, scrII, scrskr, cminN;
  // resistances
  Dub NRks, M0Rks, NRkp_u, NRkp_g, k_Lastab;
  DubDurch VRks, N0RkSp_1, N0RkSp_2, k7, F0Rk, F0Rk2;
  Dub NRkb;
  // steel and bond
  Dub fyk, fuk, ftk, kmin, tau_rkucr, tau_rkcr, psi_sus0;
  DubDurch k6, k6eq;
  Dub PsiC;
  // seismic
  DuebelCheck boolSeisC1, boolSeisC2;
  Dub N0RksSeis, NRkp_seis, delNseis, delNseisULS, faktorDelNseis, faktorDelNseisULS, tau_rkseis;
  DubDurch V0RksSeis, delVseis, faktorDelVseis;
  // fire, per size and fire class 1..4 (index 0 unused)
  FireDub NRksfi, VRksfi, M0Rksfi, NRkpfi, F0Rkfi, N0Rkcfi, VN0Rkcfi;
  // partial factors
  FixDub gammaMsz, gammaMsq, gammaMsm, gammaMcz, gammaMpz, gammaMspz, gammaMcq, gammaMcpq, gammaM;
  // fatigue, per size and cycle class 0..8
  FatigueDub dNRks0n, dVRks0n, gammaM_Nsfatn, gammaM_Vsfatn, nfatN, nfatV;
  Dub dNRks;
  DubDurch dVRks, dynFactorZug, dynFactorQuer;
  FixDub gammadMsz, gammadMsq, alphaDynStahl;
  // flags and codes
  DuebelCheck boolSpaltenEAD, hsp, stand_min_d, reduz_min_d, boolApproval, lintraSize;
  // second torque, required areas, splitting area and drive sizes of mechanical anchors
  Dub MD1, Apr_req_g, Apr_req_u, Asp, ASW;
  IntDub AGew;
};

// Per-size results.
struct GrpResults {
  PerSizeArt0<bool> var_DuebelRechnen, var_IstDuebelOK;
  PerSizeArt0<double> var_MaxStatus, var_MaxInteraktion;
};

// Message lists of a calculation.
struct GrpMessages {
  TFehlerListe var_FehlerListe;
  DynArr<StringList> var_HinweisListe;
  DynArr<StringList> var_HelpListe;
};

// Working records and tables filled once.
struct GrpWorking {
  Arr<recBeton, 1, 2> dbBeton;
  Arr<recSpalten, 1, 2> dbSpalten;
  Arr<recPryout, 1, 2> dbPryout;
  DynArr<recAnchor> dbAnchor;
  DynArr<recCalcMeth> dbCalcMeth;
};

// Railing values: stored and restored by the project file only.
struct GrpRailing {
  int Gel_art = 0, gel_image = 0, selGelTyp = 0, gebhoehe = 0, selEinwirkung = 0, fuellgrad = 0, windzone = 0,
      standort = 0, auss = 0;
  Fixed4 aPf, eG, aG, hGf, av, aBk, hueg, FA, FHa, FHi, FG, FBk;
  double gelArtFaktor = 0, userGammaQ = 0, blum = 0, ueberlag = 0, ueberlag_kombi = 0, rdbpriv = 0, naeher = 0,
         randbereich = 0;
};

struct DesignState : GrpEdition,
                     GrpAnchorType,
                     GrpPlate,
                     GrpEdges,
                     GrpBase,
                     GrpActions,
                     GrpStandoff,
                     GrpProject,
                     GrpTrace,
                     GrpProduct,
                     GrpResults,
                     GrpMessages,
                     GrpWorking,
                     GrpRailing {};

// The one design state of the program.
DesignState& state();
// Returns the state to its program-start values (numbers 0, flags false, texts empty).
void resetStateForTests();

}  // namespace qev

namespace uVar {
using namespace qev;
// Rounds AValue to a multiple of 10^ADigit, halves away from zero, on the fixed-point scale.
Fixed4 RoundX(Fixed4 AValue, int ADigit);
double fMAX(double a, double b);
double fMIN(double a, double b);
// Path of the special folder with that number, or the empty text.
std::string GetShellFolder(int CSIDL);
}  // namespace uVar

namespace uSteuerung {
using namespace qev;
extern Arr<std::string, 0, 8> optdia_M30;
extern Arr<std::string, 0, 6> optdia_M24;
extern Arr<std::string, 0, 6> optdia_ig;
extern Arr<std::string, 0, 9> optdia_bst;
extern Arr<std::string, 0, 10> optdia_bst_dorvil;
extern Arr<std::string, 1, 8> help_fck;
}  // namespace uSteuerung
