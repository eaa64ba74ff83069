#pragma once
// The design state: one complete design in memory, shared by every procedure of the
// program. Members keep the names the rest of the program knows them by. Each variable
// group is a struct of its own so that a reset can return exactly that group to its
// program-start values; DesignState joins them so every member is reached by name.
#include <cstdint>
#include <string>
#include <vector>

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
  artStandard = 1,
  artDynStat = 2,
  artDynDyn = 3,
  artKKW = 4,
  artSeismic = 5,
  artDynDynRepr = 6,
  artR30 = 7,
  artR60 = 8,
  artR90 = 9,
  artR120 = 10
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
// ... and x, y component of the anchor.
template <class T>
using PerSizeArtDubXY = Arr<Arr<Arr<Arr<T, 1, 2>, 1, 6>, 1, 10>, 0, 30>;
// ... and edge 0..4 of the anchor.
template <class T>
using PerSizeArtDubEdge = Arr<Arr<Arr<Arr<T, 0, 4>, 1, 6>, 1, 10>, 0, 30>;
// Per size slot, kind of action and edge 0..4.
template <class T>
using PerSizeArtEdge = Arr<Arr<Arr<T, 0, 4>, 1, 10>, 0, 30>;
// ... and moment case 0..2 (fatigue pry-out).
template <class T>
using PerSizeArtEdgeMom = Arr<Arr<Arr<Arr<T, 0, 2>, 0, 4>, 1, 10>, 0, 30>;
// ... and anchor row 0..3 (concrete edge).
template <class T>
using PerSizeArtEdgeRow = Arr<Arr<Arr<Arr<T, 0, 3>, 0, 4>, 1, 10>, 0, 30>;
// ... and direction 0..2 of the row (fatigue concrete edge).
template <class T>
using PerSizeArtEdgeRowDir = Arr<Arr<Arr<Arr<Arr<T, 0, 2>, 0, 3>, 0, 4>, 1, 10>, 0, 30>;
// Per size slot, kind of action and masonry row 1..3.
template <class T>
using PerSizeArtRow = Arr<Arr<Arr<T, 1, 3>, 1, 10>, 0, 30>;
// Per size slot and cycle class 0..8.
using CycleDub = Arr<Arr<double, 0, 8>, 0, 30>;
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

// A point in pixels.
struct TPoint {
  int X = 0, Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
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
  friend bool operator==(const GrpEdition&, const GrpEdition&) = default;
  bool QEV = false, borka = false, Kelva = false, dastro = false, lintra = false, brisko = false, torvik = false,
       TESKOR = false, MQ = false, ruvika = false;
  bool qev_intern = false, lintra_intern = false;
  bool Laedergrad = false;
  int varCalcMeth = 0;
  int Sprache = 0;
  // The language whose tables the main window's current tables (Memo1, Memo3) hold: the last
  // code with tables that the language settings loaded; 0 before any (the forms' German). A
  // code without tables (4, 12) leaves them as they are.
  int memoSprache = 0;
  int aufloesung = 0;
  std::string strAppData;
  std::string qev_Version, appVersion;
  int DateOfVersion = 0;
  std::string titel, meldtext;
  // National company and sketch zoom.
  int NL_faktor = 0;
  double zfactor = 0;
  bool duebel_mehrsprachig = false;
};

// Anchor type.
struct GrpAnchorType {
  // Whole-group comparison: a refused design must keep every input.
  friend bool operator==(const GrpAnchorType&, const GrpAnchorType&) = default;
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
  // Family and property flags written by type loading.
  int indivDuebelname = 0;
  bool dorvet = false, dorvet_rec = false, dorvan = false, dorvanA = false, galterplus = false, dorvoxplus = false,
       dorvil = false, dorvot = false, dorvetplus = false, patTULVOR = false, GRENTA2 = false, spalten_neu = false;
  bool propVorsteck = false, propOutdoor = false, propC1215 = false, propRingspalt = false, propDruckzone = false,
       propTieferSetzen = false, propOhneReinigung = false, propDiamantbohren = false, propOhneSpaltbewehrung = false;
};

// Anchor plate and arrangement.
struct GrpPlate {
  // Whole-group comparison: a refused design must keep every input.
  friend bool operator==(const GrpPlate&, const GrpPlate&) = default;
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
  // Whole-group comparison: a refused design must keep every input.
  friend bool operator==(const GrpEdges&, const GrpEdges&) = default;
  double cx1 = 0, cx2 = 0, cy1 = 0, cy2 = 0;
  int RandTyp = 0;
  bool RandLinks = false, RandOben = false, RandRechts = false, RandUnten = false;
  bool schon_genervt = false;
};

// Base material.
struct GrpBase {
  // Whole-group comparison: a refused design must keep every input.
  friend bool operator==(const GrpBase&, const GrpBase&) = default;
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
  // Whole-group comparison: a refused design must keep every input.
  friend bool operator==(const GrpActions&, const GrpActions&) = default;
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
  // Load cases of the fatigue search: static part, then cyclic part.
  Arr<double, 1, 730> Nsd_LF, VxSd_LF, Vysd_LF, MxSd_LF, Mysd_LF, Mtsd_LF;
  Arr<double, 1, 730> dNsd_LF, dMxSd_LF, dMysd_LF, dVxSd_LF, dVysd_LF, dMtsd_LF;
  // [size 0..3][load case 0..730][tension, shear, interaction, unused]; arrLFdyna takes the same shape.
  Arr<Arr<Arr<double, 0, 3>, 0, 730>, 0, 3> arrLFstat, arrLFdyna;
  Arr<int, 0, 3> massg_LF;
  // Fatigue input and multiple use.
  bool cyclic = false;
  bool boolstatE = false, booldynE = false, boolEodA = false;
  bool checkMehrfach = false;
  Arr<double, 1, 730> Vxsd_LF, dVxsd_LF, Mxsd_LF, Mzsd_LF, dMxsd_LF, dMzsd_LF;
  Arr<double, 1, 10> var_MxSd, var_MySd;
  double var_MxSdmax = 0, var_MySdmax = 0, var_MxSdmin = 0, var_MySdmin = 0, var_MxEdmax = 0, var_MyEdmax = 0,
         var_MxEdmin = 0, var_MyEdmin = 0;
  bool PressureLoads = false;
  Arr<double, 1, 10> var_MzSd;
  double var_MzSdmin = 0, var_MzSdmax = 0, var_Mzedmin = 0, var_MzEdmax = 0;
};

// Stand-off installation.
struct GrpStandoff {
  // Whole-group comparison: a refused design must keep every input.
  friend bool operator==(const GrpStandoff&, const GrpStandoff&) = default;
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
  // Whole-group comparison: a refused design must keep every input.
  friend bool operator==(const GrpProject&, const GrpProject&) = default;
  std::string BearbNr, BauVorH, BemBauVor, PosText;
  std::string BauVorName;
  std::string IngB1, IngB2;
  int Datum = 0;
  // Version of the last project file read.
  std::string version_alt;
  // The first line and the number of the second line of the last project file opened.
  std::string versionstext;
  double versionsindex = 0;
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
  // Test-run folder and internal settings of the internal mode.
  std::string pfadTestlaufOrdner;
  bool propRingspaltAll = false, propQuerlastverteilung = false;
  // Internal setting: the results show admissible loads instead of design loads.
  bool zulLast = false;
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
  double min_dA = 0, min_Bauteildicke = 0, min_Df = 0, min_dfl = 0, min_s_u = 0, min_c_u = 0, min_s_g = 0, min_c_g = 0,
         min_hef = 0, max_hef = 0, min_Achsabstand_fi = 0, factorVrkb = 0;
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
  // Least spacings and edge distances for the crack state of the design, derived per size.
  Dub min_a, min_ar, ar_min_a, a_min_ar;
  double min_Randabstand = 0;
  // Fatigue partial factors of the concrete.
  FixDub gammadFN, gammadFV;
  // Factors of the approval values (cleared with them).
  Dub kNRks, kVRks, kM0Rks, kNRkp_g, kNRkp_u, kN0RkSp_1, kN0RkSp_2;
  Dub Asp;
  double min_Achsabstand = 0;
  Dub MD1, Apr_req_g, Apr_req_u, ASW;
  IntDub AGew;
  DuebelCheck ohneBrandwerte, ohneM0Rks;
  // Why a size its approval admits cannot be designed in the chosen masonry unit (no resistance
  // values); empty when it can. The masonry admissibility refuses the size with it.
  TextDub boolApprovalReason;
};

// Per-size results.
struct GrpResults {
  PerSizeArt0<bool> var_DuebelRechnen, var_IstDuebelOK;
  PerSizeArt0<double> var_MaxStatus, var_MaxInteraktion;
  // Anchor forces and load distribution.
  PerSizeArt<double> var_NhSd, var_NgSd;
  PerSizeArtDub<double> var_DuebelNi, var_DuebelNiDruck, var_DuebelRes;
  PerSizeArt<double> var_Fhsd, var_Fgsd;
  PerSizeArt<int> var_anzmf;
  PerSizeArt<double> var_Ced, var_ev_x, var_ev_y, var_ev, var_Vhsd, var_VhElod, var_Vgsd;
  PerSizeArtDub<double> var_DuebelQ_res;
  PerSizeArtDubXY<double> var_DuebelQi, var_DuebelQVi;
  // Seismic reductions.
  PerSizeArt<double> redFactDelNseis, redFactDelVseis;
  Dub alSeisNs, alSeisNp, alSeisNc, alSeisNsp, alSeisVs, alSeisVcp, alSeisVc;
  // Steel failure.
  PerSizeArt<double> var_NRks, var_gammaMsz, var_NRds, var_StatusNRks;
  PerSizeArtDub<double> var_StatusNRksi;
  PerSizeArt<double> var_VRks, var_V0Rks, var_gammaMsq, var_VRds, var_StatusVRks;
  PerSizeArtDub<double> var_StatusVRksi;
  PerSizeArt0<double> tfixminred;
  PerSizeArt<double> var_VRks2, var_MRks, var_M0Rks, var_VRds2, var_gammaMsm, var_StatusVRks2;
  PerSizeArt<int> var_massDuebNrV2;
  PerSizeArtDub<double> var_VRks2_i, var_MRks_i, var_VRds2_i, var_StatusVRks2_i;
  // Concrete cone.
  PerSizeArt<double> var_NscrN, var_NccrN, var_hef_strich_c, var_N0Rkc, var_A0cN, var_AcN, var_Psi_sNc, var_Psi_reN,
      var_Psi_ecN, var_Psi_MN, var_NRkc, var_gammaMcz, var_PsiCc;
  Arr<Arr<Arr<double, 1, 2>, 1, 10>, 1, 30> var_ecN;
  Arr<Arr<double, 1, 2>, 1, 30> en;
  PerSizeArt<std::string> var_text_hef;
  PerSizeArt<double> var_FactMF, var_k1c, var_NRdc, var_StatusNRkc;
  PerSizeArt<bool> var_NDubGruppe;
  // Pull-out and combined pull-out and concrete failure.
  PerSizeArt<double> var_scrNp, var_ccrNp, var_NscrNp, var_NccrNp, var_hef_strich_p, var_tau_rk, var_N0Rkp, var_A0pN,
      var_ApN, var_Psi_sNp, var_Psi_g0Np, var_Psi_gNp, var_Psi_ecNp, var_Psi_sus, var_NRkp, var_gammaMpz, var_NRdp,
      var_StatusNRkp;
  Arr<Arr<Arr<double, 1, 2>, 1, 10>, 1, 30> var_ecNp;
  PerSizeArt<std::string> var_text_hefp;
  PerSizeArt<double> var_gammaMm;
  // Pry-out, bond part.
  PerSizeArt<double> var_VscrNp, var_VccrNp, var_Vhef_strich_p, var_Vtau_rk, var_VN0Rkp, var_VA0pN, var_VPsi_g0Np,
      var_VPsi_gNp, var_VPsi_ecNp, var_VPsi_reN, var_VApN, var_VPsi_sNp, var_VNRkp, var_gammaMcpq, var_PsiCpq;
  PerSizeArtDub<double> var_cmin_vi;
  Arr<Arr<Arr<double, 1, 2>, 1, 10>, 1, 30> var_VecNp;
  PerSizeArt<std::string> var_Vtext_hefp;
  // Pry-out, concrete part.
  PerSizeArt<double> var_VscrN, var_VccrN, var_Vhef_strich_c, var_VN0Rkc, var_VA0cN, var_VPsi_ecN, var_VAcN,
      var_VPsi_sNc, var_VNRkc, var_PsiCcq;
  PerSizeArt<std::string> var_Vtext_hef;
  Arr<Arr<Arr<double, 1, 2>, 1, 10>, 1, 30> var_VecN;
  PerSizeArt<double> var_k1cp, var_VRkcp, var_StatusVRkp, var_VmSd;
  PerSizeArt<bool> var_VDubGruppe, var_verbund;
  PerSizeArt<int> var_VhDuebNr;
  PerSizeArtEdgeMom<double> var_VRkcpDyn, var_StatusVRkcpDyn, var_VmSdDyn;
  PerSizeArtEdgeMom<bool> var_VDubGruppeDyn;
  Arr<Arr<double, 1, 10>, 1, 30> var_PsiCp;
  // Concrete edge.
  PerSizeArtEdgeRow<double> var_VRkc;
  PerSizeArtEdgeRowDir<double> var_VRkcplus, var_VRkcminus, var_VRdcplus, var_VRdcminus;
  PerSizeArtEdgeRow<double> var_V0Rkc, var_AcV, var_A0cV, var_Psi_sV, var_Psi_hV;
  PerSizeArt<double> var_Psi_reV;
  PerSizeArtEdgeRow<double> var_alphaV_rel;
  PerSizeArtEdgeRowDir<double> var_alphaV_dyn;
  PerSizeArtEdgeRow<double> var_ev_rel;
  PerSizeArtEdgeRowDir<double> var_ev_dyn;
  PerSizeArtEdgeRow<double> var_V_rel_sd;
  PerSizeArtEdgeRowDir<double> var_V_cplus_sd, var_V_cminus_sd;
  PerSizeArtEdgeRow<double> var_Psi_AlphaV, var_Psi_ecV;
  PerSizeArtEdgeRow<std::string> var_beteiligteDuebel;
  PerSizeArt<double> var_gammaMcq, var_k1cV;
  PerSizeArtEdge<double> var_StatusVRkc;
  PerSizeArtEdge<int> var_maxEbeneRand;
  PerSizeArt<int> var_Schlecht_Rand;
  // Splitting.
  PerSizeArt<double> var_Nccrsp, var_hefSp, var_N0RkSp, var_PsiCsp, var_AcSp, var_A0Sp, var_Psi_sSp, var_Psi_reSp,
      var_Psi_hSp, var_Psi_ecSp, var_NRksp, var_gammaMspz, var_NRdsp, var_StatusNRksp;
  Arr<Arr<Arr<double, 1, 10>, 1, 2>, 1, 30> var_ecSp;
  PerSizeArt<std::string> var_text_hefsp;
  PerSizeArt<double> var_k1sp;
  // Governing tension and shear.
  PerSizeArt<double> var_SchlechtStatusZug;
  PerSizeArt<bool> var_Stahlversagen_zug;
  PerSizeArt<double> var_SchlechtStatusQuer;
  PerSizeArt<bool> var_Stahlversagen_Quer;
  PerSizeArt<double> var_SchlechtStatusQuerStahl;
  // Fatigue actions on the anchors.
  PerSizeArtDub<double> var_NElod, var_VElod;
  PerSizeArtDubEdge<double> var_VElodcp, var_dVEdcp, var_VElodcplus, var_VElodcMinus, var_dVEdcplus;
  PerSizeArtDub<double> var_dNEd, var_dVEd;
  PerSizeArt<double> var_NhElod, var_NgElod;
  PerSizeArtEdge<double> var_VgElodcp;
  PerSizeArt<double> var_dNhEd, var_dVhEd, var_dNgEd;
  PerSizeArtEdge<double> var_dVgEdcp;
  PerSizeArt<int> var_maxDuebNrN, var_maxDuebNrV;
  // Fatigue resistance curves and edge checks.
  Arr<Arr<double, 0, 3>, 0, 30> dVfix, dBeta, dDelta, dRadius, xNull;
  Arr<Arr<Arr<Arr<double, 1, 2>, 0, 4>, 1, 10>, 0, 30> var_StatusVRkcDyn, var_StatusVRkCplus, var_StatusVRkCminus;
  // Interaction.
  PerSizeArt<double> var_StatusInteraktion, var_StatusInteraktion2, var_alpha;
  PerSizeArtDub<double> var_StatusInteraktionStahli;
  PerSizeArt<double> var_StatusInteraktionStahl;
  // Decisions.
  DuebelCheck var_ShowDuebel;
  PerSizeArt<double> var_StatusInter;
  PerSizeArt<bool> var_Abstandsmontage, var_lastCheck;
  IntDub var_funcCheck;
  PerSizeArt<double> var_SchlechtStatus, var_statusFgSd;
  // Masonry, tension.
  PerSizeArt<double> var_N0Rkb1, var_NRkb1, var_NRdb1, var_N0Rkb2, var_NRkb2, var_NRdb2, alphagN, alphagNII, alphagNskr,
      var_StatusNRkb1, var_StatusNRkb2, var_N0Rkpb, var_NRkpb, var_NRdpb, var_StatusNRkpb, var_NpbSd;
  // Masonry, shear.
  PerSizeArt<double> var_VSdSKRb, var_VSdIIb, var_V0Rkbskr1, var_V0RkbII1, var_VRkbSKR1, var_VRkbII1, var_VRdbSKR1,
      var_VRdbII1, var_V0Rkbskr2, var_V0RkbII2, var_VRkbSKR2, var_VRkbII2, var_VRdbSKR2, var_VRdbII2, var_V0Rkb1,
      var_VRkb1, var_VRdb1, alphagVskrSkr, alphagVskrII, alphagVparaSkr, alphagVparaII, var_StatusVRkbSKR1,
      var_StatusVRkbII1, var_StatusVRkb1, var_StatusVRkbSKR2, var_StatusVRkbII2, var_StatusVRkb2;
  PerSizeArtRow<int> var_VhcDuebNr;
  PerSizeArtRow<double> var_VSdSKRc, var_VSdIIc, var_V0Rkcskr1, var_V0RkcII1, var_VRkcSKR1, var_VRkcII1, var_VRdcSKR1,
      var_VRdcII1, var_V0Rkcskr2, var_V0RkcII2, var_VRkcSKR2, var_VRkcII2, var_VRdcSKR2, var_VRdcII2, alphagVskrSkrc,
      alphagVskrIIc, alphagVparaSkrc, alphagVparaIIc, var_StatusVRkcSKR1, var_StatusVRkcII1, var_StatusVRkcSKR2,
      var_StatusVRkcII2, var_StatusVRkc1, var_StatusVRkc2;
  // Masonry scalars.
  double fvk0 = 0;
  // Further check values read by the results view and the report.
  double alphaGapN = 0, alphaGapV = 0;
  PerSizeArt<double> betaZuganker;
  Arr<Arr<bool, 0, 4>, 0, 30> boolRandcstrich;
  Arr<Arr<Arr<double, 0, 3>, 0, 4>, 0, 30> Rand_c1;
  PerSizeArt<double> tau, var_alphajN, var_k3;
  PerSizeArtEdge<double> var_psiTorsion;
  PerSizeArt<bool> var_spaltBeding1, var_spaltBeding2;
  PerSizeArt<double> var_StatusVRkpb, var_trkc, var_Vtrkc, var_zDist;
  PerSizeArtDub<int> var_alpha_i;
  double var_alphajV = 0;
  // Brick edge failure per side ri: c_1 of the side and whether its edge resistance applied.
  PerSizeArtRow<double> var_cRandmin;
  PerSizeArtDubEdge<double> var_dVEdcminus;
  PerSizeArtEdge<int> var_massgRichtg;
  Arr<Arr<Arr<Arr<int, 1, 2>, 0, 4>, 1, 10>, 0, 30> var_maxEbeneRandCplus, var_maxEbeneRandCminus;
  IntDub var_nZyklen_c, var_nZyklen_sp;
  PerSizeArtEdge<int> var_pryoutMom;
  PerSizeArtEdgeRowDir<double> var_Psi_AlphaV_dyn, var_Psi_ecV_dyn;
  PerSizeArtEdgeMom<double> var_VAcNDyn;
  Arr<Arr<Arr<Arr<Arr<double, 1, 2>, 0, 2>, 0, 4>, 1, 10>, 1, 30> var_VecNDyn;
  PerSizeArtEdgeMom<double> var_VPsi_sNcDYn, var_VPsi_ecNDyn, var_VrdcpDyn;
  PerSizeArtRow<bool> flagFormelSkr1, flagFormelII1, flagFormelSkr2, flagFormelII2;
  IntDub var_nZyklen_s;
  PerSizeArt<double> var_VhSdb, var_VpbSd, var_VRkpb, var_VRdpb;
  // Fatigue utilisations per size (four decimals).
  FixDub SchlechtStatusdNRkc, SchlechtStatusdVRkc, status_dyn_beton, status_dyn_stahl;
  // Per-size admissibility flags.
  DuebelCheck Anzeige_Duebelkraefte, StahlplattenCheck, tfixCheck, RandCheck, AchsCheck, RandAchsCheck, DickeCheck,
      DickeCheckTR029, BiegungCheck, hefcheck;
  Dub delNseisEk, delNseisEd;
  PerSizeArt<double> tauEd, tauEk;
  PerSizeArt<double> alphaH;
  Dub var_hsp;
  Dub delVseisEd;
  Arr<double, 1, 9> hebelPosEbeneX, hebelPosEbeneY;
  Arr<bool, 1, 30> boolNhsd, boolVhsd;
  PerSizeArt<bool> boolRandFuge;
  PerSizeArt<double> var_V0Rkpb;
  double var_cRandminGruppe = 0;
  bool fehler_kraefte = false;
  DynArr<Arr<Arr<double, 1, 6>, 1, 730>> var_DuebeldNi = DynArr<Arr<Arr<double, 1, 6>, 1, 730>>(31);
  DynArr<Arr<Arr<double, 1, 6>, 0, 730>> var_DuebeldQ_Res = DynArr<Arr<Arr<double, 1, 6>, 0, 730>>(31);
  DynArr<Arr<Arr<Arr<double, 1, 2>, 1, 6>, 0, 730>> var_DuebeldQi =
      DynArr<Arr<Arr<Arr<double, 1, 2>, 1, 6>, 0, 730>>(31);
  PerSizeArtDub<double> var_NEupd;
  PerSizeArt<double> var_NgEupd;
  Arr<Arr<Fixed4, 0, 4>, 0, 30> gammaGeladen, gammaGerechnet;
  DuebelCheck gammaSkaliert;
};

// Message lists of a calculation.
struct GrpMessages {
  TFehlerListe var_FehlerListe;
  DynArr<StringList> var_HinweisListe;
  DynArr<StringList> var_HelpListe;
  // The main window's hidden notes memo (frmHaupt.mm_vorschau): one line per failed silent
  // input rule.
  StringList hiddenNotes;
};

// What the catalogue shows on the design window, held headless: the design window binds its
// controls to these values.
struct CatalogueView {
  std::string lblAnkerBezeichnung;  // caption of the type label
  std::string imgBildHint;          // hint of the anchor picture (the description)
  std::string imWorkPicture;        // picture-store name of the picture the anchor picture shows
  // Base-material summary: lines with [RTF key=value; ...]text[RTF/] markup, not yet rendered.
  std::vector<std::string> mm_Untergrund;
  bool btnRandObenEnabled = true, btnRandUntenEnabled = true;
  std::string btnRandLinksHint, btnRandRechtsHint;
  bool pn_cfminVisible = false;
  std::string lb_cfmin;
};

// The page state of the report (uDruck_neu), shared by every page procedure: positions in
// millimetres from the sheet's upper left corner, the column grid and the sheet scale.
// A rectangle on a report page, mm.
struct ReportFrame {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct ReportPage {
  int zeile = 0, spalte = 0, varSpalte = 0, varGroesse = 0;
  TTextColor fontMyColor = tRed;
  // Start and cursor of the formula run, single precision as the run compares them.
  float anfang_x = 0, anfang_y = 0, ftext_x = 0, ftext_y = 0;
  int Tab1 = 0, Tab2 = 0, Tab3 = 0, Tab4 = 0, Tab5 = 0, Tab6 = 0, Tab7 = 0, Tab8 = 0, Tab9 = 0, Tab10 = 0, Tab11 = 0,
      Tab12 = 0, Tab13 = 0, Tab14 = 0, Tab15 = 0, Tab16 = 0, Tab17 = 0, Tab18 = 0, Tab19 = 0;
  int Tab25 = 0, Tab35 = 0, Tab45 = 0, Tab55 = 0, Tab65 = 0, Tab75 = 0, Tab85 = 0, Tab95 = 0, Tab105 = 0, Tab115 = 0,
      Tab125 = 0, Tab135 = 0, Tab145 = 0, Tab155 = 0;
  int breite = 0, hoehe = 0, blattbreite = 0, blatthoehe = 0, druckbreite = 0, druckhoehe = 0;
  float MMproPixelX = 0, MMproPixelY = 0;
  // The picture of the page-head logo: a file of the resources' pictures, empty for none.
  std::string logo;
  // The main window's work memo, which boolFehler fills.
  StringList MemoWork;
  // The selected printer as blattanpassen asks it: resolution and physical sheet in dots;
  // 0 when the windows have told nothing (an A4 sheet is assumed then), and the scale in
  // percent that blattanpassen set for the output.
  int printerDpiX = 0, printerDpiY = 0, printerWidthDots = 0, printerHeightDots = 0;
  int scalePercent = 0;
  // Picture frame of the anchor information block on the closing page, mm.
  ReportFrame rechteck4;
};

// Working records and tables filled once.
struct GrpWorking {
  Arr<recBeton, 1, 2> dbBeton;
  Arr<recSpalten, 1, 2> dbSpalten;
  Arr<recPryout, 1, 2> dbPryout;
  DynArr<recAnchor> dbAnchor;
  DynArr<recCalcMeth> dbCalcMeth;
  // Sketch working values.
  double factor = 0;
  int Material = 0;
  Arr<int, 0, 2> farbtopf;
  Arr<int, 0, 1> farbTopfDuebel;
  // Print options and pagination of the report.
  bool checkFaxOptim = false, checkSeitenzahl = false, checkSignatur = false;
  std::string fileSignatur;
  bool druckLang = true;  // detailed printout is on from program start
  int seitennummer = 0, letzteseite = 0, maxseiten = 0, flagSeite2 = 0;
  ReportPage druckSeite;
  bool flag1 = false, flag2 = false, flag3 = false, flag4 = false, flag5 = false;
  bool flag6 = false;  // the concrete edge block of the shear page is deferred
  bool flagBetonkante1 = false, flagBetonkante2 = false, flagPryout1 = false, flagPryout2 = false;
  bool ansicht_einw_brand = false, ansicht_einw_dyna = false, ansicht_einw_kkw2 = false, ansicht_einw_seismic = false;
  int paramDuebelliste = 0;
  // The size slot the print preview prints: the entry selected in the results window's size
  // list when its print button was pressed (0 none).
  int druckDNr = 0;
  // Fatigue: the shear directions 1 (x) and 2 (y) that act towards edge 1..4 (cx2, cy1, cx1, cy2).
  Arr<Arr<bool, 1, 2>, 1, 4> boolRandRicht;
  // The factor of the loads the result sheets show: 1.4 when admissible loads are shown, else 1.0.
  double gamma_lasten = 0;
  int ftext_x = 0, ftext_y = 0, anfang_x = 0, anfang_y = 0;
  TPoint KoordMouseStart, KoordMouseStop;
  CatalogueView catalogueView;
  // Working values of the shear checks: the edge actions per row of the two directions, the
  // anchors of each row, the row centres and the anchor count of the shear call. The checks
  // reach them through references (calc/Shear.h), so the state's reset clears them too.
  Arr<Arr<double, 1, 3>, 1, 9> transQX1, transQY1, transQX2, transQY2;
  Arr<double, 1, 3> Moment1, Resultierende1, evrel1, alphaVrel1;
  Arr<double, 1, 3> Moment2, Resultierende2, evrel2, alphaVrel2;
  Arr<std::string, 0, 3> beteilDuebel;
  Arr<double, 1, 3> SpEbeneX, SpEbeneY;
  int querzug_dub = 0;
  float c1 = 0, c2 = 0;  // edge distances of the concrete edge check, the code's own precision
  // Why the cone (per model 1, 2) and splitting could not be checked.
  Arr<std::string, 1, 2> coneWhy;
  std::string spaltWhy;
  // Anchor shear extremes of the fatigue distribution over the load cases.
  Arr<Arr<Arr<Arr<double, 1, 2>, 1, 6>, 1, 10>, 0, 30> minQi, maxQi;
  Arr<Arr<Arr<double, 1, 6>, 1, 10>, 0, 30> minQres, maxQres;
};

// Railing values: stored and restored by the project file only.
struct GrpRailing {
  friend bool operator==(const GrpRailing&, const GrpRailing&) = default;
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

namespace detail {
// Set when the state is first made (constant-initialised to null before any code runs), so
// that the accessor below, called everywhere in the checks, is one load.
extern DesignState* statePointer;
DesignState& makeState();
}  // namespace detail

// The one design state of the program. Its address stays the same for the program's life.
inline DesignState& state() {
  DesignState* s = detail::statePointer;
  return s ? *s : detail::makeState();
}
// Returns the program to its start for the next test: the design state (numbers 0, flags
// false, texts empty, in place), the services, the front end, the test hooks and the number
// format.
void resetForTests();

}  // namespace qev

namespace uVar {
// Rounds AValue to a multiple of 10^ADigit, halves away from zero, on the fixed-point scale.
qev::Fixed4 RoundX(qev::Fixed4 AValue, int ADigit);
double fMAX(double a, double b);
double fMIN(double a, double b);
// Path of the special folder with that number, or the empty text.
std::string GetShellFolder(int CSIDL);
}  // namespace uVar

namespace uSteuerung {
extern qev::Arr<std::string, 0, 8> optdia_M30;
extern qev::Arr<std::string, 0, 6> optdia_M24;
extern qev::Arr<std::string, 0, 6> optdia_ig;
extern qev::Arr<std::string, 0, 9> optdia_bst;
extern qev::Arr<std::string, 0, 10> optdia_bst_dorvil;
extern qev::Arr<std::string, 1, 8> help_fck;
}  // namespace uSteuerung
