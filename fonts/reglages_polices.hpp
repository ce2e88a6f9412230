#pragma once
// What the font engine needs from outside: where the resources lie and the key of the font library.
// Each has a default so that the engine works alone; tests inject their own.

#include <QString>

namespace veldarix::polices_fonctions {

// The key with which the supplied "library_A.bin" was encrypted (four words, 33 characters).
QString cle_bibliotheque_defaut();

// The key setting: an empty value restores the built-in key.
QString cle_bibliotheque();
void definit_cle_bibliotheque(const QString& cle);

// The resources folder: the injected one, else <executable>/../share/veldarix, in the build tree
// (build/app/veldarix, build/share/veldarix) as installed; empty when the executable is unknown.
QString dossier_ressources();
void definit_dossier_ressources(const QString& dossier);

} // namespace veldarix::polices_fonctions
