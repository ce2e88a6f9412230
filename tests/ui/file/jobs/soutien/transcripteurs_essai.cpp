/*
 * Ready-made transcribers are set up through their public fields, with no options pane involved.
 * The trap variant goes through the real transcription except for the data it was given, where it
 * fails on purpose.
 */
#include "transcripteurs_essai.hpp"

#include <algorithm>
#include <stdexcept>

namespace veldarix::test {

std::unique_ptr<classe_objet_transcripteur> code_39(bool caractere_controle) {
    auto t = std::make_unique<classe_objet_transcripteur>();
    t->init_numero_codage = 3;
    t->init_nb_car_controle = caractere_controle ? 1 : 0;
    t->chaine_speciale = U"*";
    return t;
}

std::unique_ptr<classe_objet_transcripteur> ean_13() {
    auto t = std::make_unique<classe_objet_transcripteur>();
    t->init_numero_codage = 1;
    return t;
}

transcripteur_piege::transcripteur_piege(std::vector<std::u32string> pieges, effet e)
    : pieges_(std::move(pieges)), effet_(e) {
    init_numero_codage = 3;
    chaine_speciale = U"*";
}

bool transcripteur_piege::transcrit(const texte& donnee) {
    // The whole datum must match: with the trap "HELLO WORLD", "HELLO" is transcribed normally.
    if (std::find(pieges_.begin(), pieges_.end(), donnee.car) == pieges_.end())
        return classe_objet_transcripteur::transcrit(donnee);
    if (effet_ == effet::exception)
        throw std::runtime_error("piège");
    // What the transcriber leaves after a refused datum.
    retour_chaine_resultat = U"Erreur : présence d'un caractère invalide";
    // Cleared so that a refused record cannot carry the strings of the datum before it.
    retour_chaine_reelle.clear();
    retour_chaine_checksum.clear();
    retour_chaine_legende.clear();
    retour_emplacement_erreur = 1;
    return false;
}

} // namespace veldarix::test
