#pragma once
// What the font engine needs from outside: where the resources lie, the key of the font library, and
// how it reaches the user. Each has a default so that the engine works alone (and silently); the
// application sets them at start-up, tests inject their own.

#include <QString>

#include <functional>

namespace veldarix {
class interface_messages;
}

namespace veldarix::polices_fonctions {

// The key with which the supplied "library_A.bin" was encrypted (four words, 33 characters).
QString cle_bibliotheque_defaut();

// The key setting: an empty value restores the built-in key.
QString cle_bibliotheque();
void definit_cle_bibliotheque(const QString& cle);

// The resources folder: the injected one, else <executable>/../share/veldarix when it exists, else
// the build tree's resources folder.
QString dossier_ressources();
void definit_dossier_ressources(const QString& dossier);

// The alerts of the engine (not owned); none shows nothing.
veldarix::interface_messages* interface_messages_polices();
void definit_interface_messages_polices(veldarix::interface_messages* interface);

// Opens a web address in the browser (the interface installs it); unset, nothing opens.
using ouvreur_adresse = std::function<void(const QString& adresse)>;
void ouvre_adresse(const QString& adresse);
void definit_ouvreur_adresse(ouvreur_adresse ouvreur);

} // namespace veldarix::polices_fonctions
