#include "ui/shell/fenetres_lancement_shell.hpp"

#include "ui/common/w_alerte.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

namespace veldarix::shell {

bool fenetres_lancement_shell::lance_toutes_fonctions(const QString& titre_alerte,
                                                      const QString& texte_alerte) {
    application_fenetree* application = application_fenetree::instance();
    if (application == nullptr) {
        return false;
    }
    if (application_ != nullptr) {
        application->fi_lecture_lancement = std::exchange(application_->fi_lecture_lancement, QString());
    }
    application->lancement_toutes_fonctions_en_tempo_apropos();
    if (!texte_alerte.isEmpty()) {
        w_alerte::instance().proposition_multi_boutons_titre(titre_alerte, texte_alerte, QStringLiteral("OK"),
                                                             QString(), QString());
    }
    return true;
}

} // namespace veldarix::shell
