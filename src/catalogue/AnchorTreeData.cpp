// The rows of the product tree table, entries 1 to 235 in display order.
// Transcribed mechanically; edit with care.
#include "catalogue/AnchorTree.h"

namespace qev::catalogue {

const std::vector<AnchorTreeRow>& anchorTreeRows() {
  // text, child, EC2, ETAG, MW, THB, secret, visible, picture, state index
  static const std::vector<AnchorTreeRow> rows{
      {" DORVAN", false, true, false, false, false, false, false, 2, 5},                           // 1
      {"DORVAN + DORVAN-A", true, true, false, false, false, false, false, 2, 37000},              // 2
      {"DORVAN + DORVAN-A A4", true, true, false, false, false, false, false, 2, 38000},           // 3
      {"DORVAN + DORVAN-A HCR", true, true, false, false, false, false, false, 2, 39000},          // 4
      {" DORVAN-IG", false, true, false, false, false, false, false, 2, 5},                        // 5
      {"DORVAN + DORVAN-IG", true, true, false, false, false, false, false, 2, 48000},             // 6
      {"DORVAN + DORVAN-IG A4", true, true, false, false, false, false, false, 2, 49000},          // 7
      {"DORVAN + DORVAN-IG HCR*", true, true, false, false, false, true, false, 2, 50000},         // 8
      {" OV GALTER3", false, true, false, false, false, false, true, 2, 7},                        // 9
      {"OV GALTER3", true, true, false, false, false, false, true, 2, 97100},                      // 10
      {"OV GALTER3 A4", true, true, false, false, false, false, true, 2, 97500},                   // 11
      {"OV GALTER3 HCR", true, true, false, false, false, false, true, 2, 97600},                  // 12
      {" OV GALTER plus", false, true, true, false, false, false, true, 2, 7},                     // 13
      {"OV GALTER plus", true, true, true, false, false, false, true, 2, 19000},                   // 14
      {"OV GALTER plus A4", true, true, true, false, false, false, true, 2, 22000},                // 15
      {"OV GALTER plus HCR", true, true, true, false, false, false, true, 2, 25000},               // 16
      {" GALTER-IG", false, true, true, false, false, false, false, 2, 7},                         // 17
      {"GALTER-IG (D)", true, true, true, false, false, false, false, 2, 42000},                   // 18
      {"GALTER-IG (V)", true, true, true, false, false, false, false, 2, 42100},                   // 19
      {"GALTER-IG A4 (D)", true, true, true, false, false, false, false, 2, 10000},                // 20
      {"GALTER-IG A4 (V)", true, true, true, false, false, false, false, 2, 10100},                // 21
      {"GALTER-IG HCR (D)", true, true, true, false, false, false, false, 2, 43000},               // 22
      {"GALTER-IG HCR (V)", true, true, true, false, false, false, false, 2, 43100},               // 23
      {" KAVRO", false, true, true, false, false, false, false, 2, 3},                             // 24
      {"KAVRO-B", true, true, true, false, false, false, false, 2, 17100},                         // 25
      {"KAVRO-S", true, true, true, false, false, false, false, 2, 17200},                         // 26
      {"KAVRO-SK", true, true, true, false, false, false, false, 2, 17300},                        // 27
      {"KAVRO-B A4", true, true, true, false, false, false, false, 2, 17400},                      // 28
      {"KAVRO-S A4", true, true, true, false, false, false, false, 2, 17500},                      // 29
      {"KAVRO-SK A4", true, true, true, false, false, false, false, 2, 17600},                     // 30
      {" KIRNAX*", false, true, true, false, false, true, false, 2, 3},                            // 31
      {"KIRNAX-B*", true, true, true, false, false, true, false, 2, 67100},                        // 32
      {"KIRNAX-S*", true, true, true, false, false, true, false, 2, 67200},                        // 33
      {" KWEL", false, true, false, false, false, false, true, 2, 9},                              // 34
      {"KWEL-S", true, true, false, false, false, false, true, 2, 91100},                          // 35
      {"GRENTA-SK", true, true, false, false, false, false, false, 2, 92100},                      // 36
      {"KWEL-LPS/LP", true, true, false, false, false, false, true, 2, 93100},                     // 37
      {"GRENTA-B", true, true, false, false, false, true, false, 2, 96100},                        // 38
      {"KWEL-ST", true, true, false, false, false, false, true, 2, 95100},                         // 39
      {"KWEL-IM", true, true, false, false, false, false, true, 2, 94100},                         // 40
      {"GRENTA-B A4", true, true, false, false, false, false, false, 2, 96200},                    // 41
      {"KWEL-IM A4", true, true, false, false, false, false, true, 2, 94200},                      // 42
      {"KWEL-S A4", true, true, false, false, false, false, false, 2, 98100},                      // 43
      {"GRENTA2-SK A4", true, true, false, false, false, false, false, 2, 99100},                  // 44
      {"GRENTA2-LK A4", true, true, false, false, false, false, false, 2, 100100},                 // 45
      {" GALT", false, true, false, false, false, false, false, 2, 1},                             // 46
      {"GALT", true, true, false, false, false, false, false, 2, 3000},                            // 47
      {"GALT sh", true, true, false, false, false, false, false, 2, 3100},                         // 48
      {"GALT fvz", true, true, false, false, false, false, false, 2, 3200},                        // 49
      {"GALT A2", true, true, false, false, false, false, false, 2, 13200},                        // 50
      {"GALT A4", true, true, false, false, false, false, false, 2, 13000},                        // 51
      {"GALT HCR", true, true, false, false, false, false, false, 2, 13100},                       // 52
      {" GALT-IG", false, false, false, false, true, false, false, 0, 1},                          // 53
      {" GALT-IG", true, false, false, false, true, false, false, 0, 9000},                        // 54
      {" GALT-IG A4", true, false, false, false, true, false, false, 0, 9100},                     // 55
      {" OV", false, true, true, false, false, false, true, 2, 2},                                 // 56
      {"OV (4.6)", true, true, true, false, false, false, true, 2, 15400},                         // 57
      {"RUMO (4.8)", true, true, true, false, false, false, false, 2, 15000},                      // 58
      {"OV (5.6)", true, true, true, false, false, false, true, 2, 15100},                         // 59
      {"OV (5.8)", true, true, true, false, false, false, true, 2, 15200},                         // 60
      {"OV (8.8)", true, true, true, false, false, false, true, 2, 15300},                         // 61
      {"OV A4", true, true, true, false, false, false, true, 2, 20000},                            // 62
      {"OV HCR", true, true, true, false, false, false, true, 2, 20100},                           // 63
      {" OV RUMOK", false, true, true, false, false, false, true, 2, 10},                          // 64
      {"OV RUMOK (4.6)", true, true, true, false, false, false, true, 2, 15500},                   // 65
      {"RUMOK (4.8)", true, true, true, false, false, false, false, 2, 15900},                     // 66
      {"OV RUMOK (5.6)", true, true, true, false, false, false, true, 2, 15600},                   // 67
      {"OV RUMOK (5.8)", true, true, true, false, false, false, true, 2, 15700},                   // 68
      {"OV RUMOK (8.8)", true, true, true, false, false, false, true, 2, 15800},                   // 69
      {"OV RUMOK A4", true, true, true, false, false, false, true, 2, 20200},                      // 70
      {"OV RUMOK HCR", true, true, true, false, false, false, true, 2, 20300},                     // 71
      {" KIRNA", false, true, true, false, false, false, false, 2, 3},                             // 72
      {"KIRNA-B", true, true, true, false, false, false, false, 2, 8000},                          // 73
      {"KIRNA-S", true, true, true, false, false, false, false, 2, 8100},                          // 74
      {" KIRNA", false, false, false, false, true, false, false, 0, 3},                            // 75
      {"KIRNA A4", true, false, false, false, true, false, false, 0, 23000},                       // 76
      {" DORVAN", false, true, false, false, false, false, true, 2, 5},                            // 77
      {"DORVAN + DORVAN-A", true, true, false, false, false, false, true, 2, 37000},               // 78
      {"DORVAN + DORVAN-A A4", true, true, false, false, false, false, true, 2, 38000},            // 79
      {"DORVAN + DORVAN-A HCR", true, true, false, false, false, false, true, 2, 39000},           // 80
      {"DORVAN + DORVAN-IG", true, true, false, false, false, false, false, 2, 48000},             // 81
      {"DORVAN + DORVAN-IG A4", true, true, false, false, false, false, false, 2, 49000},          // 82
      {"DORVAN + DORVAN-IG HCR", true, true, false, false, false, false, false, 2, 50000},         // 83
      {" DORVAN dyn", false, false, true, false, false, false, false, 2, 5},                       // 84
      {"DORVAN + DORVAN-A(V) dyn", true, false, true, false, false, false, false, 2, 51000},       // 85
      {"DORVAN + DORVAN-A(V) dyn A4", true, false, true, false, false, false, false, 2, 52000},    // 86
      {"DORVAN + DORVAN-A(V) dyn HCR", true, false, true, false, false, false, false, 2, 53000},   // 87
      {" DORVIL", false, true, true, false, false, false, false, 2, 5},                            // 88
      {"DORVIL + DORV-A (4.6)*", true, true, true, false, false, true, false, 2, 71100},           // 89
      {"DORVIL + DORV-A (4.8)", true, true, true, false, false, false, false, 2, 71200},           // 90
      {"DORVIL + DORV-A (5.6)*", true, true, true, false, false, true, false, 2, 71300},           // 91
      {"DORVIL + DORV-A (5.8)", true, true, true, false, false, false, false, 2, 71400},           // 92
      {"DORVIL + DORV-A (8.8)", true, true, true, false, false, false, false, 2, 71500},           // 93
      {"DORVIL + DORV-A A2", true, true, true, false, false, false, false, 2, 87100},              // 94
      {"DORVIL + DORV-A A4", true, true, true, false, false, false, false, 2, 71600},              // 95
      {"DORVIL + DORV-A A4 (80)*", true, true, true, false, false, true, false, 2, 81300},         // 96
      {"DORVIL + DORV-A HCR", true, true, true, false, false, false, false, 2, 71700},             // 97
      {"DORVIL + DORV-A HCR (80)*", true, true, true, false, false, true, false, 2, 81600},        // 98
      {"DORVIL + B500B", true, true, true, false, false, false, false, 2, 71800},                  // 99
      {"DORVIL + B500C", true, true, true, false, false, false, false, 2, 71900},                  // 100
      {"DORVIL + DORVOX-IG (5.8)", true, true, true, false, false, false, false, 2, 72100},        // 101
      {"DORVIL + DORVOX-IG (8.8)", true, true, true, false, false, false, false, 2, 72200},        // 102
      {"DORVIL + DORVOX-IG A4", true, true, true, false, false, false, false, 2, 72300},           // 103
      {"DORVIL + DORVOX-IG HCR", true, true, true, false, false, false, false, 2, 72400},          // 104
      {"DORVIL + DORVOX-IG (5.8)*", true, true, true, false, false, true, false, 2, 80100},        // 105
      {"DORVIL + DORVOX-IG (8.8)*", true, true, true, false, false, true, false, 2, 80200},        // 106
      {"DORVIL + DORVOX-IG A4*", true, true, true, false, false, true, false, 2, 80300},           // 107
      {"DORVIL + DORVOX-IG HCR*", true, true, true, false, false, true, false, 2, 80400},          // 108
      {" DORVOX plus", false, true, true, false, false, false, true, 2, 5},                        // 109
      {"DORVOX plus + DORV-A (4.6)*", true, true, true, false, false, true, false, 2, 66000},      // 110
      {"DORVOX plus + DORV-A (4.8)", true, true, true, false, false, false, false, 2, 66700},      // 111
      {"DORVOX plus + DORV-A (5.8)", true, true, true, false, false, false, true, 2, 66100},       // 112
      {"DORVOX plus + DORV-A (8.8)", true, true, true, false, false, false, true, 2, 66200},       // 113
      {"DORVOX plus + DORV-A A4", true, true, true, false, false, false, true, 2, 66300},          // 114
      {"DORVOX plus + DORV-A HCR", true, true, true, false, false, false, true, 2, 66400},         // 115
      {"DORVOX plus + B500B", true, true, true, false, false, false, false, 2, 66500},             // 116
      {"DORVOX plus + B500C", true, true, true, false, false, false, false, 2, 66600},             // 117
      {"DORVOX plus + DORVOX-IG (5.8)", true, true, true, false, false, false, false, 2, 74100},   // 118
      {"DORVOX plus + DORVOX-IG (8.8)", true, true, true, false, false, false, false, 2, 74200},   // 119
      {"DORVOX plus + DORVOX-IG A4", true, true, true, false, false, false, false, 2, 74300},      // 120
      {"DORVOX plus + DORVOX-IG HCR", true, true, true, false, false, false, false, 2, 74400},     // 121
      {"DORVOX plus + DORVOX-IG (5.8)*", true, true, true, false, false, true, false, 2, 79100},   // 122
      {"DORVOX plus + DORVOX-IG (8.8)*", true, true, true, false, false, true, false, 2, 79200},   // 123
      {"DORVOX plus + DORVOX-IG A4*", true, true, true, false, false, true, false, 2, 79300},      // 124
      {"DORVOX plus + DORVOX-IG HCR*", true, true, true, false, false, true, false, 2, 79400},     // 125
      {" DORVOX plus", false, false, false, true, false, false, true, 2, 12},                      // 126
      {"DORVOX plus + DORV-A (4.6)*", true, false, false, true, false, true, false, 2, 69100},     // 127
      {"DORVOX plus + DORV-A (4.8)", true, false, false, true, false, false, false, 2, 69200},     // 128
      {"DORVOX plus + DORV-A (5.6)*", true, false, false, true, false, true, false, 2, 69300},     // 129
      {"DORVOX plus + DORV-A (5.8)", true, false, false, true, false, false, true, 2, 69400},      // 130
      {"DORVOX plus + DORV-A (8.8)", true, false, false, true, false, false, true, 2, 69500},      // 131
      {"DORVOX plus + DORV-A A4", true, false, false, true, false, false, true, 2, 69600},         // 132
      {"DORVOX plus + DORV-A HCR", true, false, false, true, false, false, true, 2, 69700},        // 133
      {"DORVOX plus + DORVOX-IG (5.6)*", true, false, false, true, false, true, false, 2, 70100},  // 134
      {"DORVOX plus + DORVOX-IG (5.8)", true, false, false, true, false, false, true, 2, 70200},   // 135
      {"DORVOX plus + DORVOX-IG (8.8)", true, false, false, true, false, false, true, 2, 70300},   // 136
      {"DORVOX plus + DORVOX-IG A4", true, false, false, true, false, false, true, 2, 70400},      // 137
      {"DORVOX plus + DORVOX-IG HCR", true, false, false, true, false, false, true, 2, 70500},     // 138
      {" DORVET plus", false, true, true, false, false, false, false, 2, 5},                       // 139
      {"DORVET plus + DORV-A (4.6)*", true, true, true, false, false, true, false, 2, 82100},      // 140
      {"DORVET plus + DORV-A (4.8)", true, true, true, false, false, false, false, 2, 82200},      // 141
      {"DORVET plus + DORV-A (5.6)*", true, true, true, false, false, true, false, 2, 82300},      // 142
      {"DORVET plus + DORV-A (5.8)", true, true, true, false, false, false, false, 2, 82400},      // 143
      {"DORVET plus + DORV-A (8.8)", true, true, true, false, false, false, false, 2, 82500},      // 144
      {"DORVET plus + DORV-A A2", true, true, true, false, false, false, false, 2, 86100},         // 145
      {"DORVET plus + DORV-A A4", true, true, true, false, false, false, false, 2, 82600},         // 146
      {"DORVET plus + DORV-A A4 (80)*", true, true, true, false, false, true, false, 2, 85300},    // 147
      {"DORVET plus + DORV-A HCR", true, true, true, false, false, false, false, 2, 82700},        // 148
      {"DORVET plus + DORV-A HCR (80)*", true, true, true, false, false, true, false, 2, 85600},   // 149
      {"DORVET plus + B500B", true, true, true, false, false, false, false, 2, 82800},             // 150
      {"DORVET plus + B500C", true, true, true, false, false, false, false, 2, 82900},             // 151
      {"DORVET plus + DORVOX-IG (5.8)", true, true, true, false, false, false, false, 2, 83100},   // 152
      {"DORVET plus + DORVOX-IG (8.8)", true, true, true, false, false, false, false, 2, 83200},   // 153
      {"DORVET plus + DORVOX-IG A4", true, true, true, false, false, false, false, 2, 83300},      // 154
      {"DORVET plus + DORVOX-IG HCR", true, true, true, false, false, false, false, 2, 83400},     // 155
      {"DORVET plus + DORVOX-IG (5.8)*", true, true, true, false, false, true, false, 2, 84100},   // 156
      {"DORVET plus + DORVOX-IG (8.8)*", true, true, true, false, false, true, false, 2, 84200},   // 157
      {"DORVET plus + DORVOX-IG A4*", true, true, true, false, false, true, false, 2, 84300},      // 158
      {"DORVET plus + DORVOX-IG HCR*", true, true, true, false, false, true, false, 2, 84400},     // 159
      {" DORVET", false, false, true, false, false, false, false, 2, 5},                           // 160
      {"DORVET + DORV-A (4.6)*", true, false, true, false, false, true, false, 2, 44200},          // 161
      {"DORVET + DORV-A (4.8)", true, false, true, false, false, false, false, 2, 44300},          // 162
      {"DORVET + DORV-A (5.6)*", true, false, true, false, false, true, false, 2, 44400},          // 163
      {"DORVET + DORV-A (5.8)", true, false, true, false, false, false, false, 2, 44000},          // 164
      {"DORVET + DORV-A (8.8)", true, false, true, false, false, false, false, 2, 44100},          // 165
      {"DORVET + DORV-A A4", true, false, true, false, false, false, false, 2, 45000},             // 166
      {"DORVET + DORV-A HCR", true, false, true, false, false, false, false, 2, 46000},            // 167
      {"DORVET + B500B", true, false, true, false, false, false, false, 2, 47000},                 // 168
      {"DORVET + B500C", true, false, true, false, false, false, false, 2, 47100},                 // 169
      {"DORVET + DORVOX-IG (5.8)", true, false, true, false, false, false, false, 2, 75100},       // 170
      {"DORVET + DORVOX-IG (8.8)", true, false, true, false, false, false, false, 2, 75200},       // 171
      {"DORVET + DORVOX-IG A4", true, false, true, false, false, false, false, 2, 75300},          // 172
      {"DORVET + DORVOX-IG HCR", true, false, true, false, false, false, false, 2, 75400},         // 173
      {"DORVET + DORVOX-IG (5.8)*", true, false, true, false, false, true, false, 2, 77100},       // 174
      {"DORVET + DORVOX-IG (8.8)*", true, false, true, false, false, true, false, 2, 77200},       // 175
      {"DORVET + DORVOX-IG A4*", true, false, true, false, false, true, false, 2, 77300},          // 176
      {"DORVET + DORVOX-IG HCR*", true, false, true, false, false, true, false, 2, 77400},         // 177
      {" DORV-KI", false, false, true, false, false, false, false, 2, 5},                          // 178
      {"DORV-KI + DORV-A (4.6)*", true, false, true, false, false, true, false, 2, 54200},         // 179
      {"DORV-KI + DORV-A (4.8)", true, false, true, false, false, false, false, 2, 54300},         // 180
      {"DORV-KI + DORV-A (5.6)*", true, false, true, false, false, true, false, 2, 54400},         // 181
      {"DORV-KI + DORV-A (5.8)", true, false, true, false, false, false, false, 2, 54000},         // 182
      {"DORV-KI + DORV-A (8.8)", true, false, true, false, false, false, false, 2, 54100},         // 183
      {"DORV-KI + DORV-A A4", true, false, true, false, false, false, false, 2, 55000},            // 184
      {"DORV-KI + DORV-A HCR", true, false, true, false, false, false, false, 2, 56000},           // 185
      {"DORV-KI + B500B", true, false, true, false, false, false, false, 2, 57000},                // 186
      {"DORV-KI + B500C", true, false, true, false, false, false, false, 2, 57100},                // 187
      {"DORV-KI + DORVOX-IG (5.8)", true, false, true, false, false, false, false, 2, 76100},      // 188
      {"DORV-KI + DORVOX-IG (8.8)", true, false, true, false, false, false, false, 2, 76200},      // 189
      {"DORV-KI + DORVOX-IG A4", true, false, true, false, false, false, false, 2, 76300},         // 190
      {"DORV-KI + DORVOX-IG HCR", true, false, true, false, false, false, false, 2, 76400},        // 191
      {"DORV-KI + DORVOX-IG (5.8)*", true, false, true, false, false, true, false, 2, 78100},      // 192
      {"DORV-KI + DORVOX-IG (8.8)*", true, false, true, false, false, true, false, 2, 78200},      // 193
      {"DORV-KI + DORVOX-IG A4*", true, false, true, false, false, true, false, 2, 78300},         // 194
      {"DORV-KI + DORVOX-IG HCR*", true, false, true, false, false, true, false, 2, 78400},        // 195
      {" DORVET", false, false, false, false, true, false, false, 0, 5},                           // 196
      {"DORVET + DORV-A (5.8)", true, false, false, false, true, false, false, 0, 64000},          // 197
      {"DORVET + DORV-A (8.8)", true, false, false, false, true, false, false, 0, 64100},          // 198
      {"DORVET + DORV-A A4", true, false, false, false, true, false, false, 0, 64200},             // 199
      {"DORVET + DORV-A HCR", true, false, false, false, true, false, false, 0, 64300},            // 200
      {"DORVET + B500B", true, false, false, false, true, false, false, 0, 64400},                 // 201
      {" DORV-LU", false, false, false, false, true, false, false, 0, 6},                          // 202
      {"DORV-LU + DORV-A (5.8)", true, false, false, false, true, false, false, 0, 40000},         // 203
      {"DORV-LU + DORV-A (8.8)", true, false, false, false, true, false, false, 0, 40100},         // 204
      {"DORV-LU + DORV-A A4", true, false, false, false, true, false, false, 0, 41000},            // 205
      {" DORV-OT*", false, false, true, false, false, true, false, 2, 5},                          // 206
      {"DORV-OT + DORV-A (4.6)*", true, false, true, false, false, true, false, 2, 73100},         // 207
      {"DORV-OT + DORV-A (4.8)*", true, false, true, false, false, true, false, 2, 73200},         // 208
      {"DORV-OT + DORV-A (5.8)*", true, false, true, false, false, true, false, 2, 73300},         // 209
      {"DORV-OT + DORV-A (8.8)*", true, false, true, false, false, true, false, 2, 73400},         // 210
      {"DORV-OT + DORV-A A4*", true, false, true, false, false, true, false, 2, 73500},            // 211
      {"DORV-OT + DORV-A HCR*", true, false, true, false, false, true, false, 2, 73600},           // 212
      {" TULVO plus", false, false, true, false, false, false, false, 2, 4},                       // 213
      {"TULVO-P plus + TULVO-A (5.8)", true, false, true, false, false, false, false, 2, 62000},   // 214
      {"TULVO-P plus + TULVO-A (8.8)", true, false, true, false, false, false, false, 2, 62100},   // 215
      {"TULVO-P plus + TULVO-A A4", true, false, true, false, false, false, false, 2, 62200},      // 216
      {"TULVO-P plus + TULVO-A HCR", true, false, true, false, false, false, false, 2, 62300},     // 217
      {"TULVO-P plus + TULVO-A (5.8)*", true, false, true, false, false, true, false, 2, 62400},   // 218
      {"TULVO-P plus + TULVO-A (8.8)*", true, false, true, false, false, true, false, 2, 62500},   // 219
      {"TULVO-P plus + TULVO-A A4*", true, false, true, false, false, true, false, 2, 62600},      // 220
      {"TULVO-P plus + TULVO-A HCR*", true, false, true, false, false, true, false, 2, 62700},     // 221
      {" TULVO", false, true, true, false, false, false, false, 2, 4},                             // 222
      {"TULVO-P + TULVO-A (5.8)", true, true, true, false, false, false, false, 2, 31000},         // 223
      {"TULVO-P + TULVO-A (8.8)", true, true, true, false, false, false, false, 2, 32000},         // 224
      {"TULVO-P + TULVO-A A4", true, true, true, false, false, false, false, 2, 33000},            // 225
      {"TULVO-P + TULVO-A HCR", true, true, true, false, false, false, false, 2, 34000},           // 226
      {" TULVOR", false, true, true, false, false, false, false, 2, 4},                            // 227
      {"TULVOR-P + TULVO-A (5.8)", true, true, true, false, false, false, false, 2, 104100},       // 228
      {"TULVOR-P + TULVO-A (8.8)", true, true, true, false, false, false, false, 2, 104200},       // 229
      {"TULVOR-P + TULVO-A A4", true, true, true, false, false, false, false, 2, 104400},          // 230
      {"TULVOR-P + TULVO-A HCR", true, true, true, false, false, false, false, 2, 104500},         // 231
      {" TULVO", false, false, false, false, true, true, false, 0, 4},                             // 232
      {"TULVO-P + TULVO-A (5.8)", true, false, false, false, true, true, false, 0, 5000},          // 233
      {"TULVO-P + TULVO-A (8.8)", true, false, false, false, true, true, false, 0, 5100},          // 234
      {"TULVO-P + TULVO-A A4", true, false, false, false, true, true, false, 0, 12000},            // 235
  };
  return rows;
}

}  // namespace qev::catalogue
