// Start-up: the application, its icon, the main window, the event loop.
#include "app/start_up.h"

int main(int argc, char* argv[]) { return oscivant::RunApplication(argc, argv); }
