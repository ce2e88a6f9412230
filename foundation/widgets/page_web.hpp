#pragma once
// The desktop's own way of opening an address: the default browser for a web page, the file manager
// for a folder (QDesktopServices, never a shell). The windowed program installs it as the opener.

#include "foundation/site_web.hpp"

namespace veldarix::bibliotheque {

ouvreur_adresse ouvreur_bureau();

} // namespace veldarix::bibliotheque
