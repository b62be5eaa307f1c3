// The portable entry point: the game itself starts in WinMain, which gives -1
// when the platform cannot start.
int WinMain();

int main() { return WinMain() == 0 ? 0 : 1; }
