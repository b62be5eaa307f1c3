// The bullet kinds of the final boss's last form, rows of the bullet table:
// 32 circles the party twice, its guard following the side it is on; 33
// floats above a member and drops onto it; 34 is pushed back, rises off the
// view, falls onto the middle of the party and runs off, giving its ailment.
#pragma once

class C_beTama;

void SetUpCirclingShot(C_beTama& b);
void FlyCirclingShot(C_beTama& b);
void SetUpDropFromAbove(C_beTama& b);
void FlyDropFromAbove(C_beTama& b);
void SetUpAilmentShot(C_beTama& b);
void FlyAilmentShot(C_beTama& b);
