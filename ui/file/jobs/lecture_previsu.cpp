#include "ui/file/jobs/lecture_previsu.hpp"

#include "ui/file/jobs/messages_travaux.hpp"
#include "ui/file/jobs/travail_transcription.hpp"

#include <algorithm>
#include <chrono>

namespace veldarix {

namespace {
// The rows read reach the window at this pace at most: often enough to look continuous, seldom enough
// that the main thread spends its time on the user.
constexpr auto intervalle_reveil = std::chrono::milliseconds(15);

// The records of a page read again on the main thread, by a reader of its own opened with the preview:
// it reads the same file even if its name goes to another file meanwhile.
lignes_previsu::relecture relecture_de(const parametres_previsu& parametres) {
    struct relecteur {
        std::uint64_t fin = 0;
        std::unique_ptr<ArrayInputStream> lecteur;
    };
    auto r = std::make_shared<relecteur>();
    r->lecteur = std::make_unique<ArrayInputStream>(
        parametres.fichier, parametres.codage, parametres.delimiteur, 0, [r = r.get()](const QString&) {
            // A long record the user let through is read whole again; past the page, the file changed.
            return r->lecteur->point_de_reprise().position <= r->fin ? QStringLiteral("Poursuivre")
                                                                     : QStringLiteral("Annuler");
        });
    return [r](const lignes_previsu::reprise& debut, std::int64_t nb_lignes, std::uint64_t fin,
               const std::function<void(const QStringList&)>& ligne) {
        ArrayInputStream& lecteur = *r->lecteur;
        r->fin = fin;
        if (!lecteur.reprend(debut))
            return;
        // The reading thread's loop, for as many records.
        for (std::int64_t i = 0; i < nb_lignes && !lecteur.eof(); ++i) {
            const QStringList champs = lecteur.ReadArray_ListBox();
            if (lecteur.erreur() || lecteur.arret_operateur())
                return;
            ligne(champs);
        }
    };
}
} // namespace

bool lecture_previsu::ouvre(const parametres_previsu& parametres) {
    recommence();
    {
        std::lock_guard verrou(verrou_);
        a_prelever_.vide();
    }
    fin_ = static_cast<int>(fin_previsu::en_cours);
    nb_colonnes_ = 1;
    quantite_restreinte_ = false;
    lues_.vide();
    lues_.relit_par(relecture_de(parametres));
    lecteur_ = std::make_unique<ArrayInputStream>(parametres.fichier, parametres.codage,
                                                  parametres.delimiteur, 0, [this](const QString& question) {
                                                      // The rows read so far show under the question.
                                                      livre();
                                                      jauge_.affiche_annuler_poursuivre(question);
                                                      return jauge_.reponse();
                                                  });
    return !lecteur_->erreur();
}

QString lecture_previsu::encodage_lu() const {
    return lecteur_ ? lecteur_->Encoding() : QString();
}

void lecture_previsu::livre() {
    std::lock_guard verrou(verrou_);
    a_prelever_.ajoute(std::move(lues_));
}

void lecture_previsu::preleve(lignes_previsu& lignes) {
    std::lock_guard verrou(verrou_);
    lignes.ajoute(std::move(a_prelever_));
}

void lecture_previsu::ecourter() {
    arrete(fin_previsu::ecourtee);
}

void lecture_previsu::annuler() {
    arrete(fin_previsu::annulee);
}

void lecture_previsu::arrete(fin_previsu fin) {
    fin_ = static_cast<int>(fin);
    jauge_.arret_premature_demande = true;
}

void lecture_previsu::deroule() {
    using horloge = std::chrono::steady_clock;
    ArrayInputStream& lecteur = *lecteur_;
    jauge_.maximum = 100;                  // the gauge shows the share of the file's bytes read
    auto prochain_reveil = horloge::now(); // the first row shows at once
    std::int64_t colonnes = 1;
    while (!jauge_.arret_premature_demande && !lecteur.eof() && !lecteur.erreur()) {
        const ArrayInputStream::reprise debut = lecteur.point_de_reprise();
        const QStringList champs = lecteur.ReadArray_ListBox();
        // A failed read gives no row; a record cut short by the user at the long-record question is not
        // shown either: the rows offered are those a transcription of as many records writes whole.
        if (lecteur.erreur() || lecteur.arret_operateur())
            break;
        colonnes = std::max<std::int64_t>(colonnes, champs.size());
        lues_.ajoute(champs, debut);
        nb_colonnes_ = colonnes;
        jauge_.valeur = lecteur.Percent();
        if (const auto maintenant = horloge::now(); maintenant >= prochain_reveil) {
            livre();
            jauge_.execute_ou_non_timer_graphique(1, false);
            prochain_reveil = maintenant + intervalle_reveil;
        }
    }
    livre();
    lecteur.Close();
    if (lecteur.erreur()) {
        if (!quitte())
            jauge_.affiche_ok(texte_exception());
        fin_ = static_cast<int>(fin_previsu::erreur_lecture);
        return;
    }
    int attendue = static_cast<int>(fin_previsu::en_cours);
    if (jauge_.arret_premature_demande || lecteur.arret_operateur()) {
        // Stopped by the user: at the long-record question it counts as "Arrêter l'importation", and the
        // gauge keeps the share read before the record cut short.
        jauge_.arret_premature_demande = true;
        quantite_restreinte_ = true;
        fin_.compare_exchange_strong(attendue, static_cast<int>(fin_previsu::ecourtee));
    } else {
        // The user's last word, given after the end of the file was reached, stands.
        fin_.compare_exchange_strong(attendue, static_cast<int>(fin_previsu::complete));
    }
}

void lecture_previsu::abandonne() {
    if (lecteur_)
        lecteur_->Close();
    fin_ = static_cast<int>(fin_previsu::erreur_lecture);
}

QString lecture_previsu::texte_exception() const {
    return travail_transcription::rapport_initie() + messages_travaux::erreur_lecture;
}

} // namespace veldarix
