/*
 * Uninstalls the collected barcode fonts behind a progress window kept up for a minimum time.
 * desinstalle_tout fills the parallel lists and counts, may take the current font out, then hands
 * over to affiche_et_desinstalle_ou_non, which sizes the bar and runs the uninstallation engine
 * with this object as receiver. The final wait sleeps on the calling thread, so the call returns
 * once the window is hidden.
 */
#include "fonts/desinstallation_quitter.hpp"

#include "fonts/desinstallation_polices.hpp"
#include "fonts/dossiers_polices.hpp"
#include "fonts/familles_polices.hpp"
#include "fonts/fenetre_polices.hpp"
#include "fonts/hote_polices.hpp"

#include <thread>

namespace veldarix::polices_fonctions {

void desinstallation_quitter::raz() {
    t_noms.clear();
    t_statuts.clear();
    nb_ordi = nb_util = nb_util_Veldarix = nb_ordi_Veldarix = 0;
}

QString desinstallation_quitter::message_quitter() {
    return QStringLiteral(
        u"Conformément au choix réalisé dans "
        u"l'onglet\u00a0«\u00a0Gérer\u00a0les\u00a0polices\u00a0code-barres\u00a0"
        u"automatiquement\u00a0», des polices code-barres sont en cours de désinstallation. "
        u"Merci de patienter\u00a0!");
}

QString desinstallation_quitter::texte_label(const QString& message) {
    return QStringLiteral(u"Opération en cours sur polices code-barres\u00a0!\n\n") + message;
}

void desinstallation_quitter::desinstalle_tout(bool garder_police_courante) {
    raz();
    ajoute_polices_aux_tableaux(t_noms, t_statuts, nb_ordi, nb_util, nb_ordi_Veldarix, nb_util_Veldarix, -1);
    if (garder_police_courante) {
        const qsizetype i = t_noms.indexOf(hote().police_courante());
        if (i >= 0) {
            t_noms.removeAt(i);
            // The status is read before its erasure below and picks the count to lower, so that
            // the counts keep matching both lists.
            switch (t_statuts[size_t(i)]) {
            case statut_ordinateur:
                --nb_ordi;
                break;
            case statut_utilisateur:
                --nb_util;
                break;
            case statut_ordinateur_veldarix:
                --nb_ordi_Veldarix;
                break;
            case statut_utilisateur_veldarix:
                --nb_util_Veldarix;
                break;
            default:
                break;
            }
            t_statuts.erase(t_statuts.begin() + i);
        }
    }
    affiche_et_desinstalle_ou_non(message_quitter());
}

void desinstallation_quitter::affiche_et_desinstalle_ou_non(const QString& message) {
    const std::int64_t cote_ordinateur = nb_ordi + nb_ordi_Veldarix;
    const std::int64_t cote_utilisateur = nb_util + nb_util_Veldarix;
    if (cote_ordinateur + cote_utilisateur <= 0)
        return;
    // The engine steps the bar once per name, so the maximum is the batch size. With 2 computer
    // and 3 user fonts, level 4 gives 5 and a lower level gives 3; computer fonts alone without
    // the right return with no window shown.
    if (droits_polices() == 4 || cote_ordinateur == 0)
        fenetre_.definir_maximum(double(cote_ordinateur + cote_utilisateur));
    else if (cote_utilisateur > 0) {
        // The computer side cannot be emptied with user rights; the collector left it out of the batch.
        nb_ordi = nb_ordi_Veldarix = 0;
        fenetre_.definir_maximum(double(cote_utilisateur));
    } else
        return;
    fenetre_.definir_valeur(0);
    // Started before the work, so the uninstallation counts towards the minimum: with 5 s, 2 s of
    // work leave about 3 s to wait, 7 s none.
    initie_tempo();
    fenetre_.affiche_texte(texte_label(message));
    fenetre_.montrer_amodale(1);
    desinstalle_polices_selon_tableaux(t_noms, t_statuts, nb_ordi, nb_util, *this);
    if (tempo_)
        cache_apres_tempo();
}

interface_progression* desinstallation_quitter::barre() {
    return &fenetre_;
}

void desinstallation_quitter::initie_tempo() {
    tempo_ = std::chrono::steady_clock::now() + minimum_;
}

void desinstallation_quitter::cache_apres_tempo() {
    // The deadline is checked between sleeps, so the window can outlast it by up to about one
    // step.
    while (tempo_ && std::chrono::steady_clock::now() < *tempo_)
        std::this_thread::sleep_for(pas_);
    fenetre_.cacher();
    tempo_.reset();
}

void desinstallation_quitter::definit_durees(std::chrono::milliseconds minimum,
                                             std::chrono::milliseconds pas) {
    minimum_ = minimum;
    pas_ = pas;
}

} // namespace veldarix::polices_fonctions
