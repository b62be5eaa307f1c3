// Stand-in until the field map owns the reveal form's flag: a weak definition
// that the map's own definition replaces at link time.
extern unsigned char g_revealMode;
__attribute__((weak)) unsigned char g_revealMode = 0;
