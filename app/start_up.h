// The program's start-up, in one place for main() and the start-up benchmark,
// so that what is measured is what runs.
#pragma once

#include <functional>

class QWidget;

namespace oscivant {

// What the application carries for the whole session: the name of its
// desktop entry and the icon "MAINICON". Windows without an icon of their own,
// the main window among them, show the application's.
void InitialiseApplication();

// The whole start-up: the application object, InitialiseApplication, the main
// window, then the event loop until the application ends; returns its status.
// `beforeShow`, if given, sees the built window just before it is shown.
// Without a display, says so and returns 1 instead.
int RunApplication(int& argc, char** argv,
                   const std::function<void(QWidget&)>& beforeShow = nullptr);

}  // namespace oscivant
