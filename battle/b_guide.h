// C_bGuide ("bGuide"): the on-screen guide of a timed-button mini game: button
// prompts, meters, needles, cursors, arrows, the stopwatch, cut-ins and the
// escape roulette. A member's routine makes it with a guide type and itself as
// owner and never touches it again; the guide reads the owner every frame and
// ends itself as soon as the owner has left the state or step it belongs to.
// It never changes the game state.
#pragma once
#include "core/obj.h"

class C_bPlayer;

class C_bGuide : public C_chara {
 public:
  C_bGuide(int guideType, C_bPlayer* owner);
  void Update() override;
  void Draw() override;

  // Small steps the types share.
  void BlinkButton();          // the button prompt between cells 21 and 22
  void StepButtonBlink(int period);
  void StepRandomArrow();
  void StepPulse();
  void StepBob();
  // Small draws (world points go through the camera).
  void DrawAtWorld(int handle, double wx, double wy, double wz, int alpha = 255,
                   double angleDeg = 0);
  void DrawAtScreen(int handle, double sx, double sy, int alpha = 255, double angleDeg = 0);
  void DrawButtonPrompt(double wx, double wy, double wz);
  void DrawArrow(double wx, double wy, double wz);
  void DrawPulse(double wx, double wy, double wz);
  // The bobbing cursor at x and height bobY - y.
  void DrawBobCursor(double wx, double wy);
  // A meter bar of height pixels standing at screen (m, y + 48).
  void DrawMeterBar(double m, double screenY, int height);

  int guideType = 0;
  int meterColour;             // red
  int lastArrow = -1;
  int arrowDirection = 0;
  int arrowTimer = 0;
  int arrowCell = 84;
  int pulseTimer = 0;
  int pulseCell = 137;
  int pulseStep = 0;
  double anchorX = 0, anchorY = 0, anchorZ = 0;
  double bobY = 0;
  double bobBase = 0;
  int bobPhase = 0;            // degrees
  int blinkTimer = 0;
  int blinkOn = 0;
  int pictureIndex = 0;
  double tackleBobY = 0;
  int tacklePhase = 0;
  int buttonPicture;           // cell 21 of 敵小
  int buttonTimer = 0, buttonPhase = 0;
  int powerHundreds = 0, powerTens = 0;
  double scrollA = 0, scrollB = 0;
  int ringCentreX = 256, ringCentreY = 192;
  ObjRef<C_bPlayer> owner;     // cast to the type's class where it is read
};
