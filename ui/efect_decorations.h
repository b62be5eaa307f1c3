// The behaviours of the map decorations among the effect kinds: scenery that
// the room files place (statues, signs, machines, water wheels, flags,
// background layers, figures). The rows that use them are in efect_kinds.cpp.
#pragma once

class C_efect;

extern unsigned char g_revealMode;  // the field player's reveal form shows hidden things

namespace efect_decorations {

// Looks.
void KeepY(C_efect& e);             // rate = y, the line a bob swings about
void SnapToRow(C_efect& e);         // stands on the top of the cell row it was placed in
void BackgroundKey11200(C_efect& e);
void BackgroundKey11300(C_efect& e);
void BackgroundKey11400(C_efect& e);
void SetUp111(C_efect& e);
void SetUp118(C_efect& e);
void SetUp128(C_efect& e);
void SetUp134(C_efect& e);
void SetUp135(C_efect& e);
void SetUp137(C_efect& e);
void SetUp148(C_efect& e);
void SetUp163(C_efect& e);

// Behaviours.
void Play30(C_efect& e);
void Bob(C_efect& e);
void Play39(C_efect& e);
void Event39(C_efect& e);
void Play75(C_efect& e);
void Event75(C_efect& e);
void Play111(C_efect& e);
void Play112(C_efect& e);
void Play113(C_efect& e);
void Play114(C_efect& e);
void Play117(C_efect& e);
void Play119(C_efect& e);
void Event119(C_efect& e);
void Play120(C_efect& e);
void Play121(C_efect& e);
void Play128(C_efect& e);
void Turn134(C_efect& e);
void Sway135(C_efect& e);
void Play136(C_efect& e);
void Play137(C_efect& e);
void Event147(C_efect& e);
void Event148(C_efect& e);
void Event149(C_efect& e);
void Animate163(C_efect& e);
void Play169(C_efect& e);
void Event169(C_efect& e);

}  // namespace efect_decorations
