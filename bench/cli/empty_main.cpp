// The floor for oscivant-chart's start-up: a C++ program that does nothing,
// built with the same compiler, flags and standard library.
int main() { return 0; }
