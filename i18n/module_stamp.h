// What every private module's entry begins with (private_module.h checks
// it), so that a module of another build or of another interface is refused
// before anything in it is called. Header only: the modules link nothing of
// the loader.
#pragma once

namespace oscivant {

struct ModuleStamp {
  int interfaceRevision;
  const char* version;  // OSCIVANT_VERSION of the build that made it
};

}  // namespace oscivant
