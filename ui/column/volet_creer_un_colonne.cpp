/*
 * Hands the column pane one interface through which it reads sizes and the font name, whichever
 * object answers. The page in the current main window answers when it offers that interface,
 * otherwise a shared fallback does. The fallback stores nothing: each reading starts again from
 * the current symbology number, so a change of symbology shows at the next call.
 */
#include "ui/column/volet_creer_un_colonne.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/create/etat_taille.hpp"
#include "ui/create/tables_codage.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

namespace veldarix {
namespace {

// The create-one pane as it starts: the sizes of its families and its legend row, for the current
// symbology (its font name from the pane in place when that one names it).
class creer_un_au_depart final : public volet_creer_un_colonne {
  public:
    QString texte_corps() const override {
        return bibliotheque::str_format(corps_reel(), 2, QStringLiteral("="));
    }
    double corps_reel() const override {
        const auto [etat, numero] = depart();
        return creer_un::corps_reel(etat, creer_un::famille_de(numero, false)).en_points();
    }
    QString tf_police() const override {
        const shell::w_main* fenetre = shell::w_main::courante();
        // Looked up by the pane's own type, not by the interface, so a pane that the interface
        // lookup does not find can still give its font name.
        if (const auto* creer =
                fenetre ? fenetre->page_de<shell::volet_creer_un>(shell::contenu::creer_un) : nullptr)
            return creer->tf_police();
        const auto [etat, numero] = depart();
        const auto ligne = creer_un::ligne_legende_retenue(creer_un::liste_legende_du_codage(numero, false),
                                                           etat.indice_legende);
        return creer_un::nom_police_courante(
            numero, false, creer_un::corps_nominal(etat, creer_un::famille_de(numero, false)), ligne);
    }
    void definir_tf_entree_text(const QString&) override {}

  private:
    static std::pair<creer_un::etat_taille, std::int64_t> depart() {
        const std::int64_t numero = transcription_partage::numero_codage_appli;
        creer_un::etat_taille etat;
        // Has to run before any size is read from the state.
        creer_un::repare_corps_importes(etat, numero, false);
        return {etat, numero};
    }
};

} // namespace

volet_creer_un_colonne& creer_un_pour_colonne() {
    static creer_un_au_depart au_depart;
    const shell::w_main* fenetre = shell::w_main::courante();
    // Looked up at each call: ask again instead of keeping the reference, since the answer may
    // change from the fallback to the pane.
    auto* volet = fenetre ? fenetre->page_de<volet_creer_un_colonne>(shell::contenu::creer_un) : nullptr;
    return volet ? *volet : au_depart;
}

} // namespace veldarix
