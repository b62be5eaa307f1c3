// Drawing helpers the battle screen and the instruction pages share.
#pragma once

// A centred picture at a screen point, transparent; angle in radians.
void DrawBattlePicture(double x, double y, int handle, double scale = 1.0, double angle = 0.0);
