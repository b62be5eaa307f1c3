// An actor source that writes a facing, the cells' sizes and the frame's width
// by number in every form the facing and cell check reads.
void Planted(C_kikuo& p, int column, int level) {
  if (p.facing == 4) p.facing = 0;
  p.x = column * 32.0 - 16;
  p.z = 24.0 * level;
  if (p.x > g_cameraX + 512) p.y = row * 16.0;
}
