/*
 * Forwards each call of the messages interface to the dialog that w_alerte::instance() returns,
 * and hands the answers back as they come. The dialog is fetched again at every call, so the class
 * keeps no pointer to it and has no state of its own to maintain.
 */
#include "ui/common/messages_alerte.hpp"

#include "ui/common/w_alerte.hpp"

namespace veldarix {

void messages_alerte::message(const QString& texte, const QString& clef, std::int64_t nb_bips) {
    w_alerte::instance().message(texte, clef, nb_bips);
}

bool messages_alerte::proposition_ok_annuler(const QString& texte, bool defaut, const QString& clef,
                                             std::int64_t nb_bips) {
    return w_alerte::instance().proposition_ok_annuler(texte, defaut, clef, nb_bips);
}

bool messages_alerte::proposition_oui_non(const QString& texte, bool defaut, const QString& clef,
                                          std::int64_t nb_bips) {
    return w_alerte::instance().proposition_oui_non(texte, defaut, clef, nb_bips);
}

QString messages_alerte::proposition_multi_boutons(const QString& texte, const QString& legende1,
                                                   const QString& legende2, const QString& legende3,
                                                   const QString& clef) {
    // The answer is a text rather than a yes or no, and the captions must keep their order on the
    // way through.
    return w_alerte::instance().proposition_multi_boutons(texte, legende1, legende2, legende3, clef);
}

QString messages_alerte::proposition_bouton_lien(const QString& texte, const QString& bouton,
                                                 const QString& lien, const QString& clef) {
    return w_alerte::instance().proposition_bouton_lien(texte, bouton, lien, clef);
}

void messages_alerte::bip(std::int64_t n) {
    w_alerte::instance().bip(n);
}

bool messages_alerte::alerte_affichee() const {
    // affichee() is compared with zero, so any positive value counts as an alert on screen.
    return w_alerte::instance().affichee() > 0;
}

} // namespace veldarix
