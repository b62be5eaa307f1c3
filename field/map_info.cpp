/*
 * Builds the table of per-map records that the rest of the field reads through GetMapInfo. Each
 * record holds the map's room name and grid size, fill colour, background picture, music, water
 * settings, solid-top and kept-parse flags, camera row, save point and whether its blocks are
 * drawn. BuildMapInfoTable first resets every record to one default, then copies name and size
 * from kMapRooms by position, then applies each sparse table in turn. Range tables go through
 * ForEachMapOfRun; the water, save-point and undrawn tables name single maps and index the table
 * by id. DrawStrip and CurrentMapExtent in the field code read the drawBlocks flag and the sizes
 * written here.
 */
#include "field/map_info.h"

#include "platform/platform.h"

namespace {

// One row of the room table, indexed by map id. Entry n of kMapRooms describes map n, so the order
// of the rows is the id itself, and the trailing number on each row only restates its position.
struct MapRoom {
  // The room name for this map, copied unchanged into the record's roomName.
  const char* roomName;
  // The size in cells: columns along x, rows along y, levels along z. It is stored as given, and
  // CurrentMapExtent in map.h clamps it to 128 columns, 80 rows and 128 levels where it is used.
  // Map 251's 128 x 24 x 125 fits and passes unchanged, while a larger value would be cut to the
  // limit. Screens built as maps, such as map 0, use a tiny 4 x 4 x 1 grid.
  int sizeX, sizeY, sizeZ;
};

// Room file and size of every map, by map id.
const MapRoom kMapRooms[kMapCount] = {
    {"zzz_title", 4, 4, 1},  // 0
    {"00sizukani_a", 76, 18, 60},  // 1
    {"00sizukani_an", 64, 9, 32},  // 2
    {"00sizukani_b", 24, 24, 24},  // 3
    {"00sizukani_bn", 16, 22, 24},  // 4
    {"00sizukani_c", 32, 12, 12},  // 5
    {"00sizukani_d", 51, 16, 23},  // 6
    {"00sizukani_e", 16, 24, 24},  // 7
    {"51sizuwahu", 32, 7, 8},  // 8
    {"01jounai_a", 40, 15, 48},  // 9
    {"01jounai_b", 24, 10, 48},  // 10
    {"01jounai_c", 24, 7, 32},  // 11
    {"12toneru", 32, 2, 8},  // 12
    {"11yukimiti_a", 80, 10, 10},  // 13
    {"11yukimiti_b", 80, 10, 10},  // 14
    {"11yukimiti_c", 80, 10, 10},  // 15
    {"11yukimiti_d", 80, 11, 10},  // 16
    {"10ykmura_a", 40, 13, 34},  // 17
    {"10ykmura_an", 32, 9, 32},  // 18
    {"10ykmura_b", 16, 11, 64},  // 19
    {"13uryama_a", 18, 9, 22},  // 20
    {"13uryama_b", 20, 80, 24},  // 21
    {"13uryama_c", 20, 80, 24},  // 22
    {"13uryama_d", 20, 80, 24},  // 23
    {"13uryama_e", 20, 80, 24},  // 24
    {"13uryama_f", 20, 17, 22},  // 25
    {"13uryama_g", 20, 26, 30},  // 26
    {"21hakaba_a", 128, 32, 1},  // 27
    {"21hakaba_b", 128, 32, 1},  // 28
    {"21hakaba_c", 128, 32, 1},  // 29
    {"20hrmura_a", 40, 21, 48},  // 30
    {"20hrmura_b", 20, 20, 36},  // 31
    {"20hrmura_c", 36, 21, 32},  // 32
    {"20hrmura_d", 32, 21, 32},  // 33
    {"20hrmura_an", 48, 9, 32},  // 34
    {"22mayoi_a", 24, 20, 64},  // 35
    {"22mayoi_b", 16, 6, 12},  // 36
    {"22mayoi_c", 16, 6, 40},  // 37
    {"22mayoi_d", 16, 16, 80},  // 38
    {"22mayoi_e", 16, 18, 64},  // 39
    {"22mayoi_f", 16, 10, 64},  // 40
    {"22mayoi_g", 16, 12, 80},  // 41
    {"22mayoi_h", 16, 16, 80},  // 42
    {"22mayoi_i", 16, 6, 12},  // 43
    {"22mayoi_j", 16, 18, 24},  // 44
    {"22mayoi_k", 16, 6, 12},  // 45
    {"23yurei_a", 24, 20, 24},  // 46
    {"23yurei_b", 40, 9, 12},  // 47
    {"23yurei_b2", 16, 9, 40},  // 48
    {"23yurei_b3", 16, 9, 12},  // 49
    {"23yurei_c", 16, 15, 18},  // 50
    {"23yurei_c2", 32, 15, 32},  // 51
    {"23yurei_c3", 16, 9, 12},  // 52
    {"23yurei_d", 40, 15, 32},  // 53
    {"23yurei_d2", 32, 9, 12},  // 54
    {"23yurei_e", 80, 9, 12},  // 55
    {"23yurei_e2", 80, 9, 12},  // 56
    {"23yurei_e3", 16, 9, 12},  // 57
    {"23yurei_f", 16, 9, 40},  // 58
    {"23yurei_f2", 16, 9, 12},  // 59
    {"23yurei_f3", 24, 15, 24},  // 60
    {"31dokutu_a", 16, 4, 12},  // 61
    {"31dokutu_b", 20, 14, 40},  // 62
    {"31dokutu_c", 40, 21, 30},  // 63
    {"31dokutu_d", 40, 22, 30},  // 64
    {"31dokutu_e", 36, 22, 32},  // 65
    {"31dokutu_f", 40, 22, 32},  // 66
    {"31dokutu_g", 16, 4, 12},  // 67
    {"31dokutu_h", 16, 4, 12},  // 68
    {"32dokusaba", 32, 6, 12},  // 69
    {"30sbmura_a", 48, 9, 64},  // 70
    {"30sbmura_an", 64, 9, 32},  // 71
    {"33sabaku_a", 64, 3, 48},  // 72
    {"33sabaku_b", 64, 3, 48},  // 73
    {"33sabaku_c", 64, 3, 48},  // 74
    {"33sabaku_d", 64, 3, 48},  // 75
    {"33sabaku_e", 64, 16, 48},  // 76
    {"33sabaku_f", 64, 3, 48},  // 77
    {"33sabaku_g", 64, 3, 48},  // 78
    {"33sabaku_h", 64, 3, 48},  // 79
    {"33sabaku_i", 64, 3, 48},  // 80
    {"34piramido_a", 24, 10, 24},  // 81
    {"34piramido_b", 10, 10, 40},  // 82
    {"34piramido_c", 24, 10, 16},  // 83
    {"34piramido_d", 48, 10, 12},  // 84
    {"34piramido_e", 24, 10, 16},  // 85
    {"34piramido_f", 42, 13, 34},  // 86
    {"34piramido_g", 8, 3, 40},  // 87
    {"34piramido_h", 48, 10, 12},  // 88
    {"34piramido_i", 10, 10, 58},  // 89
    {"34piramido_j", 48, 13, 12},  // 90
    {"34piramido_k", 22, 10, 40},  // 91
    {"34piramido_l", 24, 13, 32},  // 92
    {"34piramido_m", 10, 10, 40},  // 93
    {"34piramido_m2", 16, 48, 20},  // 94
    {"34piramido_m3", 32, 3, 12},  // 95
    {"34piramido_n", 48, 10, 8},  // 96
    {"34piramido_o", 24, 10, 16},  // 97
    {"34piramido_p", 24, 12, 24},  // 98
    {"41suiro_a", 30, 16, 15},  // 99
    {"41suiro_b", 30, 16, 15},  // 100
    {"41suiro_b2", 16, 16, 32},  // 101
    {"41suiro_c", 30, 17, 15},  // 102
    {"41suiro_d", 30, 17, 20},  // 103
    {"41suiro_e", 48, 25, 15},  // 104
    {"41suiro_f", 39, 18, 15},  // 105
    {"41suiro_g", 16, 16, 48},  // 106
    {"41suiro_h", 30, 17, 15},  // 107
    {"41suiro_i", 128, 32, 1},  // 108
    {"41suiro_j", 128, 32, 1},  // 109
    {"41suiro_k", 30, 17, 16},  // 110
    {"42bitimae_a", 16, 8, 12},  // 111
    {"42bitimae_b", 48, 4, 40},  // 112
    {"42bitimae_c", 16, 12, 16},  // 113
    {"40syuraku_a", 48, 19, 40},  // 114
    {"40syuraku_b", 16, 80, 20},  // 115
    {"40syuraku_an", 48, 9, 32},  // 116
    {"42rizumugame", 4, 4, 1},  // 117
    {"43hamabe_a", 60, 12, 24},  // 118
    {"43hamabe_b", 36, 15, 16},  // 119
    {"43hamabe_c", 16, 15, 44},  // 120
    {"43hamabe_d", 40, 15, 32},  // 121
    {"43hamabe_e", 32, 14, 12},  // 122
    {"43hamabe_f", 36, 12, 24},  // 123
    {"43hamabe_g", 32, 15, 20},  // 124
    {"43hamabe_h", 48, 15, 28},  // 125
    {"43hamabe_i", 16, 4, 48},  // 126
    {"43hamabe_j", 48, 15, 28},  // 127
    {"43hamabe_k", 16, 15, 24},  // 128
    {"43hamabe_l", 16, 4, 24},  // 129
    {"44iseki_a", 16, 17, 12},  // 130
    {"44iseki_b", 24, 17, 12},  // 131
    {"44iseki_c", 48, 17, 12},  // 132
    {"44iseki_d", 16, 17, 48},  // 133
    {"44iseki_e", 32, 25, 24},  // 134
    {"44iseki_f", 24, 56, 20},  // 135
    {"44iseki_f2", 32, 20, 19},  // 136
    {"44iseki_f3", 16, 17, 12},  // 137
    {"44iseki_g", 16, 17, 48},  // 138
    {"44iseki_h", 32, 70, 32},  // 139
    {"44iseki_i", 80, 17, 12},  // 140
    {"44iseki_j", 21, 80, 18},  // 141
    {"44iseki_k", 16, 17, 12},  // 142
    {"44iseki_l", 24, 17, 30},  // 143
    {"52atago_a", 18, 8, 18},  // 144
    {"52atago_b", 18, 4, 18},  // 145
    {"52atago_c", 30, 16, 16},  // 146
    {"52atago_d", 32, 28, 18},  // 147
    {"52atago_e", 16, 10, 48},  // 148
    {"52atago_f", 32, 12, 32},  // 149
    {"52atago_g", 32, 13, 32},  // 150
    {"52atago_h", 24, 20, 32},  // 151
    {"52atago_i", 20, 12, 42},  // 152
    {"52atago_j", 16, 64, 40},  // 153
    {"52atago_k", 32, 4, 22},  // 154
    {"52atago_l", 24, 80, 16},  // 155
    {"52atago_m", 24, 80, 4},  // 156
    {"52atago_n", 24, 80, 4},  // 157
    {"52atago_o", 24, 80, 16},  // 158
    {"50whmura_a", 67, 15, 52},  // 159
    {"50whmura_b", 24, 25, 32},  // 160
    {"50whmura_c", 16, 15, 16},  // 161
    {"50whmura_an", 64, 9, 48},  // 162
    {"53take_a", 16, 14, 16},  // 163
    {"53take_a2", 16, 14, 16},  // 164
    {"53take_b", 36, 14, 16},  // 165
    {"53take_c", 30, 19, 26},  // 166
    {"53take_c2", 36, 14, 16},  // 167
    {"53take_d", 16, 14, 32},  // 168
    {"53take_e", 40, 14, 26},  // 169
    {"53take_e2", 16, 14, 16},  // 170
    {"53take_f", 28, 22, 16},  // 171
    {"53take_g", 36, 22, 17},  // 172
    {"53take_g2", 24, 14, 16},  // 173
    {"53take_h", 16, 14, 32},  // 174
    {"53take_i", 16, 14, 16},  // 175
    {"53take_i2", 28, 22, 16},  // 176
    {"53take_j", 18, 22, 16},  // 177
    {"53take_k", 36, 22, 16},  // 178
    {"53take_k2", 16, 14, 16},  // 179
    {"53take_l", 16, 4, 12},  // 180
    {"53take_m", 100, 23, 16},  // 181
    {"53take_n", 16, 14, 16},  // 182
    {"53take_o", 18, 22, 24},  // 183
    {"53take_p", 16, 14, 16},  // 184
    {"54toride_a", 32, 17, 25},  // 185
    {"54toride_b", 48, 23, 34},  // 186
    {"54toride_c", 16, 17, 48},  // 187
    {"54toride_d", 38, 22, 24},  // 188
    {"54toride_e", 52, 17, 32},  // 189
    {"54toride_f", 32, 17, 8},  // 190
    {"54toride_g", 50, 17, 18},  // 191
    {"54toride_h", 32, 17, 21},  // 192
    {"54toride_i", 56, 17, 12},  // 193
    {"54toride_j", 23, 23, 5},  // 194
    {"54toride_k", 74, 18, 12},  // 195
    {"54toride_l", 16, 17, 12},  // 196
    {"54toride_m", 62, 21, 50},  // 197
    {"54toride_n", 23, 23, 5},  // 198
    {"54toride_o", 16, 17, 48},  // 199
    {"54toride_p", 16, 17, 12},  // 200
    {"54toride_q", 24, 17, 28},  // 201
    {"60usmura_a", 79, 16, 18},  // 202
    {"60usmura_an", 64, 9, 32},  // 203
    {"60usmura_b", 28, 12, 20},  // 204
    {"60usmura_c", 24, 10, 20},  // 205
    {"61okbokujo11", 30, 10, 30},  // 206
    {"61okbokujo12", 30, 6, 30},  // 207
    {"61okbokujo13", 30, 8, 30},  // 208
    {"61okbokujo14", 30, 6, 30},  // 209
    {"61okbokujo15", 30, 8, 30},  // 210
    {"61okbokujo21", 30, 6, 30},  // 211
    {"61okbokujo22", 30, 6, 30},  // 212
    {"61okbokujo23", 30, 6, 30},  // 213
    {"61okbokujo24", 30, 8, 30},  // 214
    {"61okbokujo25", 30, 6, 30},  // 215
    {"61okbokujo31", 30, 8, 30},  // 216
    {"61okbokujo32", 30, 6, 30},  // 217
    {"61okbokujo33", 30, 6, 30},  // 218
    {"61okbokujo34", 30, 6, 30},  // 219
    {"61okbokujo35", 30, 8, 30},  // 220
    {"61okbokujo41", 30, 6, 30},  // 221
    {"61okbokujo42", 30, 6, 30},  // 222
    {"61okbokujo43", 30, 6, 30},  // 223
    {"61okbokujo44", 30, 14, 30},  // 224
    {"61okbokujo45", 30, 6, 30},  // 225
    {"61okbokujo51", 30, 6, 30},  // 226
    {"61okbokujo52", 30, 6, 30},  // 227
    {"61okbokujo53", 30, 6, 30},  // 228
    {"61okbokujo54", 30, 6, 30},  // 229
    {"61okbokujo55", 30, 6, 30},  // 230
    {"62ressya_a", 80, 12, 8},  // 231
    {"62ressya_b", 76, 12, 8},  // 232
    {"62ressya_c", 76, 12, 8},  // 233
    {"62ressya_d", 76, 12, 8},  // 234
    {"62ressya_e", 47, 16, 8},  // 235
    {"62ressya_an", 107, 11, 11},  // 236
    {"62ressya_bn", 107, 11, 11},  // 237
    {"62ressya_cn", 107, 11, 11},  // 238
    {"62ressya_dn", 107, 11, 11},  // 239
    {"63oyama_a", 28, 12, 14},  // 240
    {"63oyama_b", 20, 3, 20},  // 241
    {"64yuenti_a", 20, 14, 20},  // 242
    {"64yuenti_b", 32, 3, 36},  // 243
    {"64yuenti_c", 16, 7, 20},  // 244
    {"64yuenti_ba1", 24, 15, 16},  // 245
    {"64yuenti_ba2", 48, 17, 13},  // 246
    {"64yuenti_ba3", 24, 32, 20},  // 247
    {"64yuenti_bb1", 48, 8, 12},  // 248
    {"64yuenti_bb2", 64, 7, 70},  // 249
    {"64yuenti_bc1", 16, 10, 48},  // 250
    {"64yuenti_bc2", 128, 24, 125},  // 251
    {"64yuenti_bd1", 16, 3, 48},  // 252
    {"64yuenti_bd2", 20, 9, 20},  // 253
    {"64yuenti_be1", 16, 10, 48},  // 254
    {"64yuenti_be2", 16, 3, 12},  // 255
    {"64yuenti_bf1", 48, 8, 12},  // 256
    {"64yuenti_bf2", 128, 32, 1},  // 257
    {"64yuenti_bf3", 128, 32, 1},  // 258
    {"64yuenti_bf4", 128, 32, 1},  // 259
    {"64yuenti_bg1", 24, 15, 16},  // 260
    {"64yuenti_bg2", 48, 17, 13},  // 261
    {"64yuenti_bg3", 56, 20, 16},  // 262
    {"64yuenti_br", 56, 20, 16},  // 263
    {"71tokei_a", 24, 80, 24},  // 264
    {"71tokei_b", 24, 80, 24},  // 265
    {"71tokei_c", 20, 80, 12},  // 266
    {"71tokei_d", 24, 80, 24},  // 267
    {"71tokei_d2", 20, 32, 12},  // 268
    {"71tokei_e", 24, 80, 24},  // 269
    {"71tokei_f", 16, 18, 16},  // 270
    {"71tokei_g", 24, 18, 24},  // 271
    {"72kumoue_a", 32, 22, 26},  // 272
    {"72kumoue_b", 80, 2, 20},  // 273
    {"72kumoue_c", 86, 2, 20},  // 274
    {"72kumoue_d", 80, 3, 20},  // 275
    {"72kumoue_e", 24, 2, 80},  // 276
    {"72kumoue_f", 24, 2, 64},  // 277
    {"72kumoue_g", 44, 2, 52},  // 278
    {"72kumoue_h", 30, 2, 67},  // 279
    {"72kumoue_i", 24, 80, 12},  // 280
    {"72kumoue_j", 80, 2, 80},  // 281
    {"72kumoue_k", 16, 4, 40},  // 282
    {"70kmmura_a", 90, 9, 50},  // 283
    {"70kmmura_an", 48, 9, 32},  // 284
    {"70kmmura_b", 32, 7, 32},  // 285
    {"73sinden_a", 16, 11, 40},  // 286
    {"73sinden_b", 32, 11, 24},  // 287
    {"73sinden_c", 24, 11, 16},  // 288
    {"73sinden_c2", 16, 12, 16},  // 289
    {"73sinden_d", 20, 17, 18},  // 290
    {"73sinden_e", 16, 11, 12},  // 291
    {"73sinden_e2", 16, 11, 40},  // 292
    {"73sinden_e3", 18, 11, 40},  // 293
    {"73sinden_f", 20, 11, 16},  // 294
    {"74rouya_a", 40, 12, 20},  // 295
    {"74rouya_a2", 25, 2, 16},  // 296
    {"74rouya_b", 50, 12, 12},  // 297
    {"74rouya_c", 50, 16, 12},  // 298
    {"74rouya_d", 30, 12, 16},  // 299
    {"74rouya_e", 37, 12, 12},  // 300
    {"74rouya_f", 24, 32, 12},  // 301
    {"74rouya_g", 16, 12, 30},  // 302
    {"74rouya_h", 28, 48, 12},  // 303
    {"74rouya_i", 16, 2, 30},  // 304
    {"74rouya_j", 40, 12, 20},  // 305
    {"74rouya_k", 32, 12, 12},  // 306
    {"74rouya_l", 40, 12, 12},  // 307
    {"74rouya_m", 16, 12, 24},  // 308
    {"74rouya_n", 54, 12, 12},  // 309
    {"74rouya_o", 16, 12, 36},  // 310
    {"74rouya_p", 26, 12, 26},  // 311
    {"74rouya_q", 16, 12, 16},  // 312
    {"74rouya_r", 16, 17, 12},  // 313
    {"75rouyam_a", 32, 12, 12},  // 314
    {"75rouyam_b", 16, 12, 24},  // 315
    {"75rouyam_c", 32, 12, 12},  // 316
    {"75rouyam_d", 16, 12, 24},  // 317
    {"75rouyam_e", 26, 12, 12},  // 318
    {"75rouyam_f", 40, 12, 20},  // 319
    {"75rouyam_g", 28, 48, 12},  // 320
    {"75rouyam_h", 26, 12, 12},  // 321
    {"75rouyam_i", 16, 12, 24},  // 322
    {"75rouyam_j", 26, 12, 26},  // 323
    {"80yogan_a", 24, 4, 36},  // 324
    {"80yogan_b", 36, 4, 36},  // 325
    {"80yogan_c", 24, 4, 68},  // 326
    {"80yogan_d", 32, 4, 72},  // 327
    {"80yogan_e", 24, 4, 68},  // 328
    {"80yogan_f", 24, 4, 68},  // 329
    {"80yogan_g", 24, 4, 68},  // 330
    {"80yogan_h", 32, 5, 52},  // 331
    {"80yogan_i", 16, 80, 12},  // 332
    {"80yogan_j", 16, 4, 64},  // 333
    {"80yogan_k", 16, 20, 52},  // 334
    {"81maojo_f1a", 17, 18, 16},  // 335
    {"81maojo_f1b", 11, 18, 48},  // 336
    {"81maojo_f1c", 23, 18, 16},  // 337
    {"81maojo_f1ca", 32, 18, 14},  // 338
    {"81maojo_f1ca2", 20, 48, 12},  // 339
    {"81maojo_f1cb", 32, 13, 64},  // 340
    {"81maojo_f1cb2", 17, 23, 16},  // 341
    {"81maojo_f1cb3", 17, 23, 16},  // 342
    {"81maojo_f1cb4", 17, 23, 16},  // 343
    {"81maojo_f1cb5", 17, 18, 12},  // 344
    {"81maojo_f1cb6", 17, 18, 12},  // 345
    {"81maojo_f1kai", 18, 38, 12},  // 346
    {"81maojo_f2a", 23, 18, 16},  // 347
    {"81maojo_f2b", 47, 18, 42},  // 348
    {"81maojo_f2b2", 29, 13, 38},  // 349
    {"81maojo_f2c", 20, 18, 21},  // 350
    {"81maojo_f2c2", 50, 13, 12},  // 351
    {"81maojo_f2c3", 92, 18, 12},  // 352
    {"81maojo_f2kai", 18, 38, 12},  // 353
    {"81maojo_f3a", 23, 18, 16},  // 354
    {"81maojo_f3b", 50, 18, 38},  // 355
    {"81maojo_f3b2", 125, 20, 12},  // 356
    {"81maojo_f3b3", 38, 18, 16},  // 357
    {"81maojo_f3b4", 56, 18, 16},  // 358
    {"81maojo_f3c", 29, 18, 30},  // 359
    {"81maojo_f3c2", 26, 13, 29},  // 360
    {"81maojo_f3c3", 17, 18, 12},  // 361
    {"81maojo_f3kai", 18, 38, 12},  // 362
    {"81maojo_f4a", 23, 18, 16},  // 363
    {"81maojo_f4b", 41, 13, 35},  // 364
    {"81maojo_f4b2", 26, 13, 18},  // 365
    {"81maojo_f4b3", 101, 4, 36},  // 366
    {"81maojo_f4c", 35, 3, 45},  // 367
    {"81maojo_f4c2", 35, 3, 45},  // 368
    {"81maojo_f4c3", 35, 3, 45},  // 369
    {"81maojo_f4kai", 18, 38, 12},  // 370
    {"81maojo_f5a", 23, 18, 16},  // 371
    {"81maojo_f5b", 128, 32, 1},  // 372
    {"81maojo_f5b2", 128, 32, 1},  // 373
    {"81maojo_f5b3", 128, 32, 1},  // 374
    {"81maojo_f5b4", 17, 13, 16},  // 375
    {"81maojo_f5c", 35, 18, 16},  // 376
    {"81maojo_f5c2", 84, 7, 48},  // 377
    {"81maojo_f5c3", 53, 18, 34},  // 378
    {"81maojo_f5c4", 16, 80, 12},  // 379
    {"81maojo_f5c5", 17, 13, 16},  // 380
    {"81maojo_f5kai", 18, 38, 12},  // 381
    {"81maojo_f6a", 8, 13, 52},  // 382
    {"81maojo_f6b", 56, 13, 12},  // 383
    {"81maojo_f6c", 8, 13, 52},  // 384
    {"81maojo_f6d", 56, 13, 12},  // 385
    {"81maojo_f6e", 8, 13, 52},  // 386
    {"81maojo_f6f", 56, 13, 12},  // 387
    {"81maojo_f6g", 8, 13, 52},  // 388
    {"81maojo_f6h", 56, 13, 12},  // 389
    {"81maojo_f6kai", 18, 38, 12},  // 390
    {"81maojo_f7a", 17, 18, 16},  // 391
    {"81maojo_f7b", 23, 13, 20},  // 392
    {"81maojo_f7kai", 18, 38, 12},  // 393
    {"81maojo_f8a", 23, 13, 20},  // 394
    {"81maojo_f8kai", 18, 38, 12},  // 395
    {"81maojo_f9a", 23, 13, 20},  // 396
    {"81maojo_f9kai", 18, 38, 12},  // 397
    {"81maojo_f10a", 17, 18, 60},  // 398
    {"81maojo_f10b", 23, 18, 32},  // 399
    {"zzz_maomv1", 18, 4, 16},  // 400
    {"zzz_maomv2", 18, 4, 16},  // 401
    {"zzz_maomv3", 18, 4, 16},  // 402
    {"zzz_uminonaka", 4, 4, 1},  // 403
    {"zzz_maomv4", 18, 4, 16},  // 404
    {"zzz_maomv5", 18, 4, 16},  // 405
    {"zzz_resmv1", 4, 4, 1},  // 406
    {"zzz_resmv2", 18, 12, 16},  // 407
    {"zzz_maomv6", 18, 4, 16},  // 408
    {"zzz_maomv7", 18, 4, 16},  // 409
    {"zzz_ending", 4, 4, 1},  // 410
    {"gameover", 4, 4, 1},  // 411
};

// The remaining fields are given for runs of consecutive maps; every map outside
// the runs keeps the default record.
struct MapRun {
  // An inclusive range of map ids, first through last, with one integer written into a field of
  // each map; first equal to last names a single map. Used for background pictures and camera
  // rows.
  int first, last;
  // Written unchanged into each map of the run; its meaning belongs to the field it goes into.
  int value;
};

// The same inclusive range as MapRun, carrying a colour as three channels. BuildMapInfoTable packs
// them with PackColor once per run before writing the result to fillColour.
struct ColourRun {
  int first, last;
  int r, g, b;
};

// Fill colours per run. Maps named by no run keep the default black set in BuildMapInfoTable: map
// 8 is in no run, so its fill stays PackColor(0, 0, 0), while maps 9 through 11 all take 200, 255,
// 255.
const ColourRun kFillColours[] = {
    {1, 1, 16, 225, 0},       {7, 7, 16, 225, 0},       {5, 5, 140, 180, 180},
    {6, 6, 200, 255, 255},    {9, 11, 200, 255, 255},   {117, 117, 200, 255, 255},
    {204, 239, 200, 255, 255}, {241, 243, 200, 255, 255}, {245, 245, 200, 255, 255},
    {248, 256, 200, 255, 255}, {260, 260, 200, 255, 255}, {262, 263, 200, 255, 255},
    {400, 402, 200, 255, 255}, {404, 404, 200, 255, 255}, {13, 17, 0, 0, 190},
    {19, 26, 0, 0, 190},      {27, 29, 0, 40, 40},      {372, 374, 0, 40, 40},
    {36, 44, 0, 32, 0},       {61, 68, 48, 24, 0},      {69, 70, 244, 168, 85},
    {72, 80, 244, 168, 85},   {81, 98, 40, 40, 0},      {99, 110, 0, 0, 40},
    {130, 143, 0, 0, 40},     {111, 113, 125, 203, 241}, {118, 129, 125, 203, 241},
    {114, 116, 128, 255, 255}, {159, 161, 128, 255, 255}, {202, 202, 128, 255, 255},
    {272, 294, 128, 255, 255}, {303, 303, 128, 255, 255}, {320, 320, 128, 255, 255},
    {406, 406, 128, 255, 255}, {144, 158, 255, 255, 255}, {163, 184, 32, 80, 0},
    {185, 201, 40, 40, 40},   {240, 240, 40, 40, 40},   {295, 295, 40, 40, 40},
    {297, 302, 40, 40, 40},   {305, 319, 40, 40, 40},   {321, 323, 40, 40, 40},
    {244, 244, 40, 0, 0},     {246, 246, 30, 30, 30},   {261, 261, 30, 30, 30},
    {247, 247, 80, 80, 80},   {257, 259, 156, 255, 247}, {264, 265, 20, 0, 0},
    {267, 267, 20, 0, 0},     {269, 271, 20, 0, 0},     {324, 331, 80, 40, 0},
    {335, 365, 40, 0, 40},    {367, 371, 40, 0, 40},    {375, 399, 40, 0, 40},
    {366, 366, 20, 0, 20},    {403, 403, 0, 70, 255},   {405, 405, 0, 60, 60},
    {408, 408, 0, 60, 60},    {409, 409, 240, 240, 240}, {411, 411, 255, 255, 128},
};

// Background picture numbers per run, passed on as they stand. Every other map keeps the default
// record's value.
const MapRun kBackgroundPictures[] = {
    {27, 29, 1}, {108, 109, 8}, {117, 117, 2}, {129, 129, 2},
    {144, 158, 4}, {231, 239, 9}, {372, 374, 10},
};

// The music of each run of maps; every other map has none.
struct MusicRun {
  // An inclusive range of map ids.
  int first, last;
  // The track written to bgm for every map of the range.
  MusicTrack track;
};

// Runs are not in id order, and one track may have several runs. kBgmCastleTown covers 1..3, 5..7,
// 9..11, 204 and 240..242, while map 4 between them takes kBgmTunnel. Maps in no run, such as 0 or
// 117, keep the default record's bgm.
const MusicRun kMusic[] = {
    {1, 3, kBgmCastleTown},
    {5, 7, kBgmCastleTown},
    {9, 11, kBgmCastleTown},
    {204, 204, kBgmCastleTown},
    {240, 242, kBgmCastleTown},
    {4, 4, kBgmTunnel},
    {8, 8, kBgmTunnel},
    {12, 12, kBgmTunnel},
    {99, 110, kBgmTunnel},
    {286, 294, kBgmTunnel},
    {13, 16, kBgmSnowRoad},
    {17, 20, kBgmFirstVillage},
    {21, 26, kBgmRoaringMountain},
    {27, 29, kBgmGraveyard},
    {30, 34, kBgmNoisyVillage},
    {35, 60, kBgmLostForest},
    {295, 323, kBgmLostForest},
    {61, 68, kBgmMine},
    {206, 230, kBgmMine},
    {69, 71, kBgmSandTown},
    {72, 81, kBgmDesert},
    {82, 98, kBgmPyramid},
    {111, 116, kBgmSouthVillage},
    {118, 129, kBgmBeach},
    {130, 143, kBgmRuins},
    {144, 158, kBgmMountain},
    {163, 184, kBgmMountain},
    {159, 162, kBgmChiritoteTown},
    {185, 201, kBgmFort},
    {202, 203, kBgmNikko},
    {205, 205, kBgmNikko},
    {231, 239, kBgmTrain},
    {243, 256, kBgmAmusementPark},
    {260, 263, kBgmAmusementPark},
    {257, 259, kBgmAthletics},
    {264, 271, kBgmClockTower},
    {272, 282, kBgmSky},
    {283, 285, kBgmSkyTown},
    {324, 333, kBgmLavaCave},
    {335, 398, kBgmDemonCastle},
};

// Water settings for one map, with no ranges: the row of the surface and two kind numbers, copied
// into the record's fields of the same names.
struct WaterRow {
  // By the rule stated with WaterSurfaceY in map.h, a map of water kind 1 has its surface at
  // waterRow times 16 pixels. Map 101 with row 7 gives 112, and map 104 with row 18 gives 288.
  // Kind 2 maps such as 131 get the fixed 1280 instead.
  int map, waterRow, waterKind, waterColourKind;
};

// Each entry picks its record by map id directly, not through ForEachMapOfRun, so a map appears
// here at most once per line and gets all three values from that line.
const WaterRow kWater[] = {
    {100, 0, 1, 1},  {101, 7, 1, 1},  {104, 18, 1, 1}, {106, 6, 1, 1},  {131, 10, 2, 0},
    {132, 6, 2, 0},  {133, 15, 2, 0}, {134, 23, 2, 0}, {135, 42, 2, 0}, {136, 4, 2, 0},
    {137, 1, 2, 0},  {138, 15, 2, 0}, {139, 69, 2, 0}, {140, 10, 1, 0}, {141, 9, 1, 0},
    {142, 18, 1, 0}, {143, 11, 1, 0}, {197, 14, 1, 0}, {351, 0, 1, 1},  {352, 11, 1, 0},
    {376, 10, 1, 3}, {377, 0, 1, 3},  {378, 10, 1, 3}, {379, 0, 1, 3},  {385, 0, 1, 1},
};

// An inclusive range of map ids used where being listed is the whole value: every map of each span
// gets a flag set to 1.
struct MapSpan {
  int first, last;
};

// The space above row 0 is solid on these maps.
const MapSpan kTopSolid[] = {
    {8, 8}, {100, 100}, {106, 106}, {195, 195}, {236, 239},
    {249, 249}, {351, 351}, {377, 377}, {379, 379}, {385, 385},
};

// These maps keep their parsed room in a saved-map slot between visits.
const MapSpan kKeepParsed[] = {
    {1, 2},     {17, 18},   {30, 30},   {34, 34},   {70, 71},   {76, 76},   {114, 116},
    {159, 159}, {162, 162}, {202, 203}, {251, 251}, {264, 267}, {269, 269}, {283, 284},
    {378, 378},
};

// Camera row per run. The rows are grouped by value rather than by map id: 11 appears for maps 2,
// 13..15, 18 and more, and 21 for the four ranges 27..29, 108..109, 257..259 and 372..374. Maps
// named by no run keep the default cameraRow.
const MapRun kCameraRows[] = {
    {2, 2, 11},    {13, 15, 11},  {18, 18, 11},  {34, 34, 11},  {38, 38, 11},
    {42, 42, 11},  {62, 62, 11},  {71, 71, 11},  {116, 116, 11}, {203, 203, 11},
    {236, 239, 11}, {284, 284, 11}, {291, 291, 11}, {383, 383, 11}, {385, 385, 11},
    {387, 387, 11}, {389, 389, 11}, {5, 5, 10},   {9, 9, 10},    {49, 49, 10},
    {52, 52, 10},  {57, 57, 10},  {59, 59, 10},  {84, 84, 10},  {88, 88, 10},
    {162, 162, 10}, {16, 16, 12}, {298, 298, 12}, {300, 300, 12}, {307, 307, 12},
    {318, 318, 12}, {321, 321, 12}, {20, 20, 4},  {180, 180, 4}, {255, 255, 4},
    {27, 29, 21},  {108, 109, 21}, {257, 259, 21}, {372, 374, 21}, {36, 36, 5},
    {40, 40, 5},   {43, 43, 5},   {45, 45, 5},   {61, 61, 5},   {67, 68, 5},
    {41, 41, 1},   {69, 69, 7},   {72, 75, 0},   {77, 80, 0},   {129, 129, 0},
    {122, 122, 13}, {137, 137, 16}, {142, 142, 18}, {195, 195, 18}, {160, 160, 6},
    {272, 272, 6}, {193, 193, 17}, {196, 196, 17}, {200, 200, 17}, {224, 224, 2},
    {248, 248, 8}, {256, 256, 8}, {344, 345, 19},
};

// Save-point cells, counted from 1.
struct SavePoint {
  // A map id and the save point's cell along x, y and z, stored unchanged in the record's
  // savePointX, savePointY and savePointZ.
  int map, x, y, z;
};

// One save point per listed map, written straight into that map's record by id. Map 1's point, for
// example, is stored as column 43, row 12, level 57.
const SavePoint kSavePoints[] = {
    {1, 43, 12, 57},  {17, 4, 11, 22},  {25, 8, 1, 13},   {30, 9, 19, 29},  {43, 5, 2, 7},
    {59, 5, 7, 8},    {67, 3, 2, 9},    {70, 44, 7, 8},   {97, 7, 8, 12},   {111, 6, 6, 10},
    {128, 12, 13, 14}, {142, 4, 15, 11}, {159, 63, 11, 21}, {182, 5, 12, 11}, {200, 4, 15, 11},
    {202, 77, 15, 8}, {235, 8, 4, 7},   {242, 6, 12, 10}, {270, 5, 16, 13}, {283, 50, 8, 13},
    {291, 5, 9, 11},  {295, 14, 10, 19}, {333, 5, 1, 12}, {391, 9, 16, 9},
};

// Screens built as maps: their blocks are never drawn.
const int kUndrawnMaps[] = {0, 117, 403, 406, 410, 411};

// Applies a callback to a closed range of maps. First 13 and last 17 visit maps 13, 14, 15, 16 and
// 17; a run whose last is below its first visits nothing.
template <typename Apply>
void ForEachMapOfRun(int first, int last, Apply apply) {
  // Only ids that MapInTable accepts reach apply. The callback gets a reference into
  // g_mapInfoTable, so its write lands in the table itself.
  for (int map = first; map <= last; ++map)
    if (MapInTable(map)) apply(g_mapInfoTable[map]);
}

}  // namespace

// Rebuilds the whole table from the constant tables above. Every record is overwritten with the
// default first, so calling this again gives the same table whatever it held before.
void BuildMapInfoTable() {
  // Starts from a default-constructed record, with only the fill colour changed, to black. Every
  // other field keeps MapInfoRecord's own default for maps that no table names.
  MapInfoRecord defaults;
  defaults.fillColour = PackColor(0, 0, 0);
  // Every record of g_mapInfoTable is reset through AssignMapInfo before any table is applied.
  for (MapInfoRecord& record : g_mapInfoTable) AssignMapInfo(record, defaults);

  // Name and size come from kMapRooms by position, so entry n of that table must describe map n.
  for (int map = 0; map < kMapCount; ++map) {
    MapInfoRecord& record = g_mapInfoTable[map];
    record.roomName = kMapRooms[map].roomName;
    record.sizeX = kMapRooms[map].sizeX;
    record.sizeY = kMapRooms[map].sizeY;
    record.sizeZ = kMapRooms[map].sizeZ;
  }
  // Tables are walked front to back, so if two runs of one table covered the same map, the later
  // run's value would remain.
  for (const ColourRun& run : kFillColours) {
    // Packed once per run and shared by every map of it. Run 13..17 with 0, 0, 190 gives maps 13
    // to 17 the same packed colour.
    const int colour = PackColor(run.r, run.g, run.b);
    ForEachMapOfRun(run.first, run.last, [&](MapInfoRecord& r) { r.fillColour = colour; });
  }
  // Run 144..158, for example, writes background picture 4 to each of those fifteen maps.
  for (const MapRun& run : kBackgroundPictures)
    ForEachMapOfRun(run.first, run.last, [&](MapInfoRecord& r) { r.backgroundPicture = run.value; });
  // Each run overwrites bgm for its maps; map 205 gets kBgmNikko from its own one-map run.
  for (const MusicRun& run : kMusic)
    ForEachMapOfRun(run.first, run.last, [&](MapInfoRecord& r) { r.bgm = run.track; });
  // The three water fields are set together from one entry, so a listed map never mixes values
  // from different rows.
  for (const WaterRow& water : kWater) {
    // Picked by map id directly, without a range loop.
    MapInfoRecord& r = g_mapInfoTable[water.map];
    r.waterRow = water.waterRow;
    r.waterKind = water.waterKind;
    r.waterColourKind = water.waterColourKind;
  }
  // topSolid is only ever set to 1 here, never cleared; span 236..239 flags four maps at once, and
  // every other map keeps the default value.
  for (const MapSpan& span : kTopSolid)
    ForEachMapOfRun(span.first, span.last, [](MapInfoRecord& r) { r.topSolid = 1; });
  // Sets keepParsed on each map of each span; span 114..116 flags maps 114, 115 and 116.
  for (const MapSpan& span : kKeepParsed)
    ForEachMapOfRun(span.first, span.last, [](MapInfoRecord& r) { r.keepParsed = 1; });
  // Values pass through unchanged; maps 27..29 all get 21.
  for (const MapRun& run : kCameraRows)
    ForEachMapOfRun(run.first, run.last, [&](MapInfoRecord& r) { r.cameraRow = run.value; });
  // Each entry overwrites all three save-point coordinates of its map; maps not listed keep the
  // defaults.
  for (const SavePoint& point : kSavePoints) {
    MapInfoRecord& r = g_mapInfoTable[point.map];
    r.savePointX = point.x;
    r.savePointY = point.y;
    r.savePointZ = point.z;
  }
  // This is the last step, so drawBlocks 0 holds for these maps. DrawStrip in map_draw.cpp returns
  // before drawing any block when the current map's drawBlocks is 0.
  for (int map : kUndrawnMaps) g_mapInfoTable[map].drawBlocks = 0;
}

// Copies every field of source into destination by plain assignment. BuildMapInfoTable uses it to
// reset each record to the defaults before filling it in.
void AssignMapInfo(MapInfoRecord& destination, const MapInfoRecord& source) {
  destination = source;
}
