/*
 * Puts font files in the install folders, then waits until fontconfig lists the fonts. An order
 * passes through installe_polices_selon_tableaux, which checks the folders, places the files and
 * compares the names with the active list. Names still missing are left to a timer that looks
 * again a limited number of times, and both routes finish in
 * installe_polices_selon_tableaux_termine. One shared state holds the counts, the names awaited
 * and the receiver, so only one verification can be pending at a time.
 */
#include "fonts/installation_polices.hpp"

#include "fonts/bibliotheque_polices.hpp"
#include "fonts/dossiers_polices.hpp"
#include "fonts/hote_polices.hpp"
#include "fonts/polices_actives.hpp"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <memory>

namespace veldarix::polices_fonctions {

namespace {

// Counts the re-arms after the first start. The first firing sees 0 and the eleventh sees 10, so
// at 500 ms a search that finds nothing ends after about 5.5 s.
constexpr int re_armements_maximum = 10;

struct moteur {
    etat_installation etat;
    int periode = 500;
    std::unique_ptr<QTimer> timer;
};

moteur& m() {
    static moteur e;
    return e;
}

// One timer for the whole run: stopping it from its own action never destroys it while it runs.
QTimer& timer() {
    auto& t = m().timer;
    if (!t) {
        t = std::make_unique<QTimer>();
        // Single shot: each check decides for itself whether another follows, and no firing can
        // come while one is still being handled.
        t->setSingleShot(true);
        QObject::connect(t.get(), &QTimer::timeout, [] { installe_polices_selon_tableaux_timer_mac(); });
    }
    return *t;
}

void avance_barre(rapport_polices& rapport, double pas) {
    // The bar is optional; without one the progress is simply not shown.
    if (auto* barre = rapport.barre())
        barre->definir_valeur(barre->valeur() + pas);
}

// Moves the names now active from the list to check to the successes; answers how many moved.
std::int64_t regarde() {
    auto& e = m().etat;
    std::int64_t trouvees = 0;
    // Runs from the end so that removeAt does not shift the entries still to be visited.
    for (qsizetype i = e.ipst_t_noms_a_verifier.size() - 1; i >= 0; --i)
        if (t_noms_polices_actives().contains(e.ipst_t_noms_a_verifier[i])) {
            e.ipst_t_noms_a_verifier.removeAt(i);
            // Successes and errors move by one together, so their sum stays the number of fonts
            // asked for.
            ++e.ipst_nb_succes, --e.ipst_nb_erreurs, ++trouvees;
        }
    return trouvees;
}

void arrete_verification() {
    // The flag goes down as well as the timer: a check called directly then returns at once.
    m().etat.verification_en_attente = false;
    if (m().timer)
        m().timer->stop();
}

// Puts the font's file in place: a sound file of that name is used as it stands, anything else there
// (empty, broken, another font) is replaced from the library. Answers whether a font file is there.
bool place_fichier(const QString& nom, const QString& fichier, mode_t permissions,
                   connexion_polices& bibliotheque) {
    if (QFileInfo::exists(fichier) && fichier_police_valide(fichier, nom))
        return true;
    // Set whether or not the extraction succeeds, so the next refresh of the active fonts reloads
    // the configuration. A sound file already in place returns above and leaves the flag alone.
    configuration_a_reconstruire();
    return database_polices_extraire(nom, bibliotheque, fichier, permissions);
}

// An order given up before anything was installed still ends as every order does: whoever disabled
// its controls for it gets them back. The reason, when the receiver shows one, has been told already.
void abandonne(rapport_polices& rapport) {
    if (rapport.diffuse_police())
        hote().maj_depuis(mot_maj::police);
    rapport.termine();
}

} // namespace

const etat_installation& installation_en_cours() {
    return m().etat;
}

// Takes effect the next time the timer is started; a wait already running keeps its period.
void definit_periode_verification(int millisecondes) {
    m().periode = millisecondes;
}

void installe_police(const QString& nom, enum_polices_statut statut, rapport_polices& rapport) {
    installe_polices(QStringList{nom}, statut, rapport);
}

void installe_polices(const QStringList& noms, enum_polices_statut statut, rapport_polices& rapport) {
    const std::int64_t n = noms.size();
    // All the names share one status, so one of the four counts is n and the others are 0, and
    // only that status's folder is checked.
    installe_polices_selon_tableaux(noms, std::vector<enum_polices_statut>(noms.size(), statut),
                                    statut == statut_ordinateur ? n : 0, statut == statut_utilisateur ? n : 0,
                                    statut == statut_ordinateur_veldarix ? n : 0,
                                    statut == statut_utilisateur_veldarix ? n : 0, rapport);
}

void installe_polices_selon_tableaux(const QStringList& noms, const std::vector<enum_polices_statut>& statuts,
                                     std::int64_t nb_ordi, std::int64_t nb_util,
                                     std::int64_t nb_ordi_veldarix, std::int64_t nb_util_veldarix,
                                     rapport_polices& rapport) {
    interface_messages* alertes = rapport.alertes();
    const std::pair<enum_polices_statut, std::int64_t> comptes[] = {
        {statut_ordinateur, nb_ordi},
        {statut_utilisateur, nb_util},
        {statut_ordinateur_veldarix, nb_ordi_veldarix},
        {statut_utilisateur_veldarix, nb_util_veldarix}};
    // Every folder needed is checked before the library is opened or a file written: one that is
    // unavailable gives up the whole order, not just its own fonts.
    for (const auto& [statut, compte] : comptes)
        if (compte > 0 && fi_dossier_polices_installation(statut, true, alertes).isEmpty())
            return abandonne(rapport);
    const auto bibliotheque = database_polices_ouvrir(false, alertes);
    if (!bibliotheque)
        return abandonne(rapport);

    for (qsizetype i = 0; i < noms.size(); ++i) {
        // A status list shorter than the names is completed with the user folder.
        const enum_polices_statut statut = i < qsizetype(statuts.size()) ? statuts[i] : statut_utilisateur;
        const QString dossier = dossier_du_statut(statut);
        if (dossier.isEmpty())
            continue;
        const QString fichier = QDir(dossier).filePath(noms[i] + ".ttf");
        // A font that cannot be placed does not stop the others. It shows up later as an error if
        // fontconfig does not list it.
        if (!place_fichier(noms[i], fichier, permissions_police_installee(statut), *bibliotheque))
            continue;
        hote().ajoute_police_application(fichier);
        avance_barre(rapport, 1);
    }
    bibliotheque->fermer();
    // Must follow the copies and come before the comparisons below, which read the active list; it
    // also gives a verification still pending its last look at fresh data.
    maj_t_polices_actives();

    auto& e = m().etat;
    // A verification still pending ends here, with its own counts and its own end step, before this
    // installation takes the shared state: nobody is left with disabled controls or foreign counts.
    if (e.verification_en_attente) {
        regarde();
        arrete_verification();
        // Runs before the counts are overwritten below, because the closing message reads them
        // from the shared state.
        installe_polices_selon_tableaux_termine(*e.timer_polices_mac_rapport);
    }
    e.ipst_t_noms_a_verifier.clear();
    if (alertes != nullptr && !noms.isEmpty())
        e.ipst_nom_police = noms.first();
    e.ipst_nb_erreurs = 0;
    // Success is judged by the active list, not by the copy: a font already active from another
    // folder counts as installed even if its file could not be placed here.
    for (const QString& nom : noms)
        if (!t_noms_polices_actives().contains(nom)) {
            ++e.ipst_nb_erreurs;
            e.ipst_t_noms_a_verifier << nom;
        }
    e.ipst_nb_succes = noms.size() - e.ipst_nb_erreurs;
    if (e.ipst_nb_erreurs == 0) {
        installe_polices_selon_tableaux_termine(rapport);
        return;
    }
    e.timer_polices_mac_nb_declenchements = 0;
    // Only the address is kept, so the receiver must stay alive while the timer is pending.
    e.timer_polices_mac_rapport = &rapport;
    e.verification_en_attente = true;
    timer().start(m().periode);
}

void installe_polices_selon_tableaux_timer_mac() {
    auto& e = m().etat;
    if (!e.verification_en_attente)
        return;
    // The active list is refreshed first; regarde only reads it.
    maj_t_polices_actives();
    const std::int64_t trouvees = regarde();
    // Ends when nothing is missing or the re-arms are used up; names still awaited then stay
    // counted as errors.
    if (e.ipst_nb_erreurs == 0 || e.timer_polices_mac_nb_declenchements >= re_armements_maximum) {
        arrete_verification();
        installe_polices_selon_tableaux_termine(*e.timer_polices_mac_rapport);
        return;
    }
    avance_barre(*e.timer_polices_mac_rapport, double(trouvees));
    ++e.timer_polices_mac_nb_declenchements;
    timer().start(m().periode);
}

void installe_polices_selon_tableaux_termine(rapport_polices& rapport) {
    if (rapport.diffuse_police())
        hote().maj_depuis(mot_maj::police);
    rapport.termine();
    // The receiver is still used after termine(), so it must not be destroyed from within that
    // call.
    if (interface_messages* alertes = rapport.alertes())
        installe_polices_selon_tableaux_message(*alertes);
}

// Errors decide first. 0 and 1 give the one-font sentence alone, 1 and 2 add "Seule 1 police sur
// 3", 4 and 1 add "Seules 4 polices sur 5". Without errors, nom is used only when succes is 1.
QString texte_message_installation(std::int64_t succes, std::int64_t erreurs, const QString& nom) {
    const QString plusieurs =
        QStringLiteral(u"Une erreur semble être survenue pendant l'installation de plusieurs polices !");
    const std::int64_t total = succes + erreurs;
    if (erreurs > 0) {
        if (succes == 0)
            return erreurs == 1
                       ? QStringLiteral(
                             u"Une erreur semble être survenue pendant l'installation d'une police !")
                       : plusieurs;
        if (succes == 1)
            return plusieurs +
                   QStringLiteral(u"\n\nSeule 1 police sur %1 semble avoir été installée\u00a0!").arg(total);
        return plusieurs + QStringLiteral(u"\n\nSeules %1 polices sur %2 semblent avoir été installées !")
                               .arg(succes)
                               .arg(total);
    }
    // Nothing installed and nothing failed, as for an empty list: the empty text makes the caller
    // show no message.
    if (succes <= 0)
        return {};
    const QString milieu =
        succes == 1
            ? QStringLiteral(u"la police \n\n    ") + nom +
                  QStringLiteral(u"\n\ndans le logiciel où vous souhaitez la")
            : QStringLiteral(u"les polices nouvellement installées dans le logiciel où vous souhaitez les");
    return QStringLiteral(u"Installation réalisée\u00a0!\n\nSi vous ne voyez pas apparaître ") + milieu +
           QStringLiteral(u" visualiser, quittez ce logiciel (et non pas Veldarix\u00a0!) puis relancez-le.");
}

void installe_polices_selon_tableaux_message(interface_messages& alertes) {
    const auto& e = m().etat;
    const QString texte = texte_message_installation(e.ipst_nb_succes, e.ipst_nb_erreurs, e.ipst_nom_police);
    if (!texte.isEmpty())
        alertes.message(texte, QStringLiteral("install_font"), 0);
}

} // namespace veldarix::polices_fonctions
