// The mine cart the field player boards for a rail ride. It never moves by
// itself: the ride hides it, and shows it again when the ride ends.
#pragma once
#include "core/obj.h"

// cartState values the ride writes.
enum TorokoState {
  TorokoReady = 0,
  TorokoBoarded = 10,   // the player got in: hide
  TorokoHidden = 20,
  TorokoCrashed = 30,   // the ride crashed: show again after two seconds
  TorokoWaiting = 40,
  TorokoShow = 50,      // show again at once (the ride moved the cart first)
};

class C_toroko : public C_chara {
 public:
  // cartType is the heading the cart faces, numbered as the ride's headings.
  C_toroko(int cartType, double x, double y, double z);
  void Update() override;
  // The cart's picture for its heading.
  int CartImage() const;

  int cartType = 0;
  int cartState = TorokoReady;
  int cartCounter = 0;
};
