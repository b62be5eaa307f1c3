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
void SetUpGear(C_efect& e);
void SetUpTuhin(C_efect& e);
void SetUpCarouselHorse(C_efect& e);
void SetUpMaojohRing(C_efect& e);
void SetUpMaojohPacer(C_efect& e);
void SetUpFigure(C_efect& e);
// Growth, x and y speeds, decay and scale from the five real parameters: the
// decoration's smoke and kEfectDust, its play-mode twin.
void SetUpSmoke(C_efect& e);
void SetUpSindan(C_efect& e);

// Behaviours.
void PlayFountainWater(C_efect& e);
void Bob(C_efect& e);
void PlayNabeho(C_efect& e);
void EventNabeho(C_efect& e);
void PlayKmhun(C_efect& e);
void EventKmhun(C_efect& e);
void PlayGear(C_efect& e);
void PlaySendoor(C_efect& e);
void PlayWaterFlow(C_efect& e);
void PlaySplash(C_efect& e);
void PlayKurapika(C_efect& e);
void PlayTrainScenery(C_efect& e);
void EventTrainScenery(C_efect& e);
void PlayTurningWheelBig(C_efect& e);
void PlayTurningWheel(C_efect& e);
void PlayCarouselHorse(C_efect& e);
void TurnMaojohRing(C_efect& e);
void SwayMaojohPacer(C_efect& e);
void PlaySendoork(C_efect& e);
void PlayFigure(C_efect& e);
void EventPuffingFigure(C_efect& e);
void EventDecorationSmoke(C_efect& e);
void EventEvkd018Figure(C_efect& e);
void AnimateSindan(C_efect& e);
void PlayMaonote(C_efect& e);
void EventMaonote(C_efect& e);

}  // namespace efect_decorations
