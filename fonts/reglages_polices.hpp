#pragma once
// What the font engine needs from outside: where the resources lie, the key of the font library, and
// the few ways it talks to the user. Each has a default so that the engine works alone; the
// application replaces them at start-up, tests inject their own.

#include <QString>

#include <functional>

namespace polices_fonctions {

// The key with which the supplied "library_A.bin" was encrypted (four words, 33 characters).
QString cle_bibliotheque_defaut();

// The key setting: an empty value restores the built-in key.
QString cle_bibliotheque();
void definit_cle_bibliotheque(const QString& cle);

// The resources folder: the injected one, else <executable>/../share/veldarix when it exists, else
// the build tree's resources folder. An empty result means that no folder can be obtained.
QString dossier_ressources();
void definit_dossier_ressources(const QString& dossier);

// How the engine reaches the user. Unset members do nothing (and a question answers "").
struct interface_utilisateur {
    // Alert with one push button and one link; answers the caption of the chosen control.
    std::function<QString(const QString& texte, const QString& bouton, const QString& lien,
                          const QString& cle)>
        proposition_bouton_lien;
    std::function<void(const QString& texte)> message;
    // Opens a page of the product web site (the caller adds nothing but the page).
    std::function<void(const QString& page)> lance_html_racine_site;
    // Developer trace: shown only when asked or in a debug build.
    std::function<void(const QString& texte, bool montrer)> msgdebug;
};

const interface_utilisateur& interface_polices();
void definit_interface_polices(interface_utilisateur interface);

} // namespace polices_fonctions
