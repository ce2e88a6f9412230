/*
 * Keeps two process-wide settings, the library key and the resources folder, behind one mutex;
 * while a stored value is empty, each read falls back to the default.
 */
#include "fonts/reglages_polices.hpp"

#include "foundation/emplacement_programme.hpp"

#include <mutex>

namespace veldarix::polices_fonctions {

namespace {

struct reglages {
    std::mutex garde;
    QString cle;
    QString dossier;
};

reglages& etat() {
    static reglages r;
    return r;
}

} // namespace

QString cle_bibliotheque_defaut() {
    return QStringLiteral(u"Veldarix gardien police numérique");
}

QString cle_bibliotheque() {
    std::lock_guard verrou(etat().garde);
    // The default is fetched with the lock held, so cle_bibliotheque_defaut must not take garde:
    // std::mutex isn't recursive.
    return etat().cle.isEmpty() ? cle_bibliotheque_defaut() : etat().cle;
}

void definit_cle_bibliotheque(const QString& cle) {
    std::lock_guard verrou(etat().garde);
    etat().cle = cle;
}

QString dossier_ressources() {
    {
        // The lock ends with this block, before the default path is worked out.
        std::lock_guard verrou(etat().garde);
        if (!etat().dossier.isEmpty())
            return etat().dossier;
    }
    return bibliotheque::chemin_programme(QStringLiteral("../share/veldarix"));
}

void definit_dossier_ressources(const QString& dossier) {
    std::lock_guard verrou(etat().garde);
    etat().dossier = dossier;
}

} // namespace veldarix::polices_fonctions
