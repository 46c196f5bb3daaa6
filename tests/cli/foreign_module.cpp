// Stand-ins for what oscivant-chart may find where its drawing module
// belongs: a module of another release (its entry carries another version),
// or, built with OSCIVANT_NO_ENTRY, a shared object that is no module.
#include "cli/chart_pictures.h"

#ifdef OSCIVANT_NO_ENTRY
extern "C" __attribute__((visibility("default"))) const int oscivant_unrelated_object = 1;
#else
extern "C" __attribute__((visibility("default")))
const oscivant::cli::DrawingModuleEntry oscivant_chart_drawing_entry{
    {oscivant::cli::kDrawingInterfaceRevision, "0.0.0-another-release"}, nullptr};
#endif
