// Pictures over the scene: C_imageView shows the picture a story event asks
// for through g_eventPictureId, for as long as the event wants it.
#pragma once
#include "core/obj.h"

extern int g_eventPictureId;  // 0 none

class C_imageView : public C_chara {
 public:
  C_imageView();  // shows g_eventPictureId
  void Update() override;
  void Draw() override;

  int pictureId;
  int counterA = 0;
  int counterB = 0;  // also an alpha or a colour, by picture
  int counterC = 0;
  int counterD = 0;
  int pictureState = 0;
  int memberCell0 = 0, memberCell1 = 0, memberCell3 = 0;  // the party of picture 2
  int flag = 0;
  double scaleOrX = 0;
  double bobOrY = 0;

 private:
  void DrawParty();
};
