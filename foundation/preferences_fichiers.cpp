/*
 * Moves the settings between the participants and the files, by way of the one shared dictionary.
 * An export empties the dictionary, runs the pass that fills it, then writes it out; an import
 * empties it, reads the file into it, then runs the pass that applies the values. Keys of an
 * earlier pass would mix with the new ones if the emptying were left out.
 */
#include "foundation/preferences_fichiers.hpp"

#include "foundation/interface_messages.hpp"
#include "foundation/preferences_dictionnaire.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "foundation/preferences_liaisons.hpp"
#include "foundation/preferences_textes.hpp"
#include "foundation/preferences_xml.hpp"

#include <QFile>

namespace veldarix::preferences {

namespace {

using enum contexte_parametres;
using enum direction_parametres;

void nouveau_dictionnaire() {
    dictionnaire_parametres = dictionnaire();
}

} // namespace

void import_export_parametres(contexte_parametres contexte, direction_parametres direction) {
    if (direction == importe)
        nb_preferences_fi_etat_exportees = 0;
    for (const auto& participant : liaisons().participants)
        participant(contexte, direction);
}

bool importe_preferences() {
    const auto fichier = fi_preferences(mode_preferences::importe);
    if (!fichier)
        return false;
    nouveau_dictionnaire();
    // A file with 0 entries stops here just as a negative result does, before any participant
    // runs, so the settings stay as they are.
    if (importe_xml_depuis_fichier(*fichier) <= 0)
        return false;
    import_export_parametres(init, importe);
    return true;
}

void exporte_preferences() {
    const auto fichier = fi_preferences(mode_preferences::exporte);
    if (!fichier)
        return;
    nouveau_dictionnaire();
    import_export_parametres(init, exporte);
    exporte_xml(*fichier);
}

void detruit_preferences() {
    const auto fichier = fi_preferences(mode_preferences::detruit);
    if (!fichier)
        return;
    QFile::remove(*fichier);
    // The file's absence decides, not the result of remove: a file that something else deleted
    // meanwhile raises no message.
    if (QFile::exists(*fichier))
        messages().message(textes::erreur_destruction_preferences, {}, 0);
}

void exporte_fichier_etat() {
    // The state of the moment of the request, before any dialog.
    nouveau_dictionnaire();
    import_export_parametres(etat, exporte);
    const auto& choisit = liaisons().choisit_fichier_a_enregistrer;
    // With no dialog installed the result is nullopt, as when the user cancels.
    const auto fichier = choisit ? choisit(QStringLiteral("etat")) : std::nullopt;
    if (!fichier)
        return;
    messages().message(exporte_xml(*fichier) ? textes::etat_enregistre : textes::erreur_ecriture_etat, {}, 0);
}

void choisit_importe_fichier_etat() {
    const auto& choisit = liaisons().choisit_fichier_a_lire;
    const auto fichier = choisit ? choisit(textes::invite_fichier_etat) : std::nullopt;
    if (fichier)
        importe_fichier_etat(*fichier);
}

bool importe_fichier_etat(const QString& fichier) {
    // This count must come before the read: the export pass uses the same dictionary and would
    // replace the entries just read.
    if (nb_preferences_fi_etat_exportables == 0) {
        nouveau_dictionnaire();
        import_export_parametres(etat, exporte);
        nb_preferences_fi_etat_exportables = static_cast<std::int64_t>(dictionnaire_parametres.size());
    }
    nouveau_dictionnaire();
    const std::int64_t entrees = importe_xml_depuis_fichier(fichier);
    if (entrees < 0) {
        messages().message(textes::etat_etranger, {}, 0);
        return false;
    }
    // 47 entries are refused and 48 go on. Both refusals come before the pass, so they change no
    // setting.
    if (entrees < nb_minimal_entrees_etat) {
        messages().message(textes::etat_endommage, {}, 0);
        return false;
    }
    import_export_parametres(etat, importe);
    if (liaisons().maj_depuis)
        liaisons().maj_depuis(mot_maj::etat);
    // The counts are compared once the pass has ended: with 60 exportable keys, 59 applied give
    // etat_partiel and 60 give etat_total.
    messages().message(nb_preferences_fi_etat_exportees < nb_preferences_fi_etat_exportables
                           ? textes::etat_partiel
                           : textes::etat_total,
                       {}, 0);
    return true;
}

} // namespace veldarix::preferences
