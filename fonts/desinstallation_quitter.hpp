#pragma once
// The quit policy of the automatic font pane: uninstall every barcode font, or every one but the
// current font, behind the font progress window, which then stays on screen for at least five seconds.
// This is the window's logic; the window itself is the interface's (interface_fenetre_polices).

#include "fonts/rapport_polices.hpp"
#include "fonts/statut_polices.hpp"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace veldarix::polices_fonctions {

class interface_fenetre_polices;

// The uninstallation reports to the window: its bar moves, nothing else is shown.
class desinstallation_quitter : private rapport_polices {
  public:
    explicit desinstallation_quitter(interface_fenetre_polices& fenetre) : fenetre_(fenetre) {}

    // The batch: parallel names and statuses (3 to 6) and the counts of each install folder.
    QStringList t_noms;
    std::vector<enum_polices_statut> t_statuts;
    std::int64_t nb_ordi = 0;
    std::int64_t nb_util = 0;
    std::int64_t nb_util_Veldarix = 0;
    std::int64_t nb_ordi_Veldarix = 0;

    void desinstalle_tout(bool garder_police_courante);
    void affiche_et_desinstalle_ou_non(const QString& message);
    void raz();

    // The minimum display: a deadline five seconds from now, and a wait for it before hiding.
    void initie_tempo();
    void cache_apres_tempo();
    bool tempo_en_cours() const { return tempo_.has_value(); }

    // The message label: the heading, an empty line, then the message.
    static QString texte_label(const QString& message);
    static QString message_quitter();

    // Tests shorten the minimum display and the step of the wait (5 s and 500 ms).
    void definit_durees(std::chrono::milliseconds minimum, std::chrono::milliseconds pas);

  private:
    interface_progression* barre() override;

    interface_fenetre_polices& fenetre_;
    std::optional<std::chrono::steady_clock::time_point> tempo_;
    std::chrono::milliseconds minimum_{5000};
    std::chrono::milliseconds pas_{500};
};

} // namespace veldarix::polices_fonctions
